/*
 * Finds the smallest completion in cell order by trying the candidates of the first open cell from
 * lowest to highest, each on a copy of the board, and recursing past that cell with one `budget`
 * shared by all levels.
 */
#include "strategies/search/completion.h"

namespace search {

Outcome FindFirstCompletion(Board& board, const Layout& layout, int from, long& budget) {
    int cell = from;
    while (cell < layout.cells && board.value[cell] != 0) {
        ++cell;
    }
    if (cell == layout.cells) {
        return Outcome::kFound;
    }
    Mask left = board.candidates[cell];
    Board trial;
    while (left != 0) {
        const Mask bit = LowBit(left);
        if (--budget < 0) {
            return Outcome::kGaveUp;
        }
        // Restrict changes its board even when it fails, so the try needs a copy.
        CopyBoard(trial, board, layout);
        if (Restrict(trial, layout, cell, bit)) {
            const Outcome outcome = FindFirstCompletion(trial, layout, cell + 1, budget);
            if (outcome == Outcome::kFound) {
                CopyBoard(board, trial, layout);
            }
            if (outcome != Outcome::kNone) {
                return outcome;
            }
        }
        // No completion holds this number here: drop it, which may force other numbers.
        if (!Restrict(board, layout, cell, ~bit)) {
            return Outcome::kNone;
        }
        if (board.value[cell] != 0) {
            return FindFirstCompletion(board, layout, cell + 1, budget);
        }
        // Read again, since the drop may have removed more than `bit`.
        left = board.candidates[cell];
    }
    return Outcome::kNone;
}

}  // namespace search
