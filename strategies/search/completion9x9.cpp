#include "strategies/search/completion9x9.h"

#include <bit>

namespace search::nine {

Outcome FindFirstCompletion(Board& board, long& budget) {
    for (;;) {
        const int cell = FirstOpenCell(board);
        if (cell == 81) {
            return Outcome::kFound;
        }
        // Propagation leaves every open cell two candidates or more; each failed number is
        // dropped here until the cell is placed or has none left.
        do {
            const int k = std::countr_zero(CandidatesOf(board, cell));
            if (--budget < 0) {
                return Outcome::kGaveUp;
            }
            Board trial = board;
            if (Place(trial, cell, k)) {
                const Outcome outcome = FindFirstCompletion(trial, budget);
                if (outcome == Outcome::kFound) {
                    board = trial;
                }
                if (outcome != Outcome::kNone) {
                    return outcome;
                }
            }
            // No completion holds this number here: drop it, which may force other numbers.
            if (!Drop(board, cell, k)) {
                return Outcome::kNone;
            }
        } while (Has(board.open, cell));
    }
}

Outcome SmallestCompletion(const int* puzzle, long budget, std::array<std::uint8_t, 81>& numbers) {
    Board board;
    if (!LoadBoard(board, puzzle)) {
        return Outcome::kNone;
    }
    if (FirstOpenCell(board) != 81 && !ApplyLockedCandidates(board)) {
        return Outcome::kNone;
    }
    const Outcome outcome = FindFirstCompletion(board, budget);
    if (outcome == Outcome::kFound) {
        for (int cell = 0; cell < 81; ++cell) {
            numbers[cell] =
                static_cast<std::uint8_t>(std::countr_zero(CandidatesOf(board, cell)) + 1);
        }
    }
    return outcome;
}

}  // namespace search::nine
