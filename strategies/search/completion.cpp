#include "strategies/search/completion.h"

namespace search {
namespace {

// An open cell with the fewest candidates; the first one met with two, which no open cell can
// beat once propagation has placed every single candidate.
int FewestCandidatesCell(const Board& board, const Layout& layout) {
    int best = -1;
    int bestCount = kMaxSize + 1;
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] != 0) {
            continue;
        }
        const int count = CountBits(board.candidates[cell]);
        if (count < bestCount) {
            best = cell;
            bestCount = count;
            if (count <= 2) {
                break;
            }
        }
    }
    return best;
}

}  // namespace

Outcome FindCompletion(Board& board, const Layout& layout, long& budget) {
    if (board.open == 0) {
        return Outcome::kFound;
    }
    const int cell = FewestCandidatesCell(board, layout);
    Mask left = board.candidates[cell];
    Board trial;
    while (left != 0) {
        const Mask bit = LowBit(left);
        if (--budget < 0) {
            return Outcome::kGaveUp;
        }
        CopyBoard(trial, board, layout);
        if (Restrict(trial, layout, cell, bit)) {
            const Outcome outcome = FindCompletion(trial, layout, budget);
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
            return FindCompletion(board, layout, budget);
        }
        left = board.candidates[cell] & ~(bit - 1);
    }
    return Outcome::kNone;
}

Outcome FindSmallestCompletion(Board& board, const Layout& layout, long& budget) {
    Board witness;
    CopyBoard(witness, board, layout);
    Outcome outcome = FindCompletion(witness, layout, budget);
    if (outcome != Outcome::kFound) {
        return outcome;
    }
    Board trial;
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] != 0) {
            continue;  // placed, or forced by the cells settled before it
        }
        for (;;) {
            const Mask smaller = board.candidates[cell] & (NumberBit(witness.value[cell]) - 1);
            if (smaller == 0) {
                break;
            }
            CopyBoard(trial, board, layout);
            outcome = Restrict(trial, layout, cell, smaller) ? FindCompletion(trial, layout, budget)
                                                             : Outcome::kNone;
            if (outcome == Outcome::kGaveUp) {
                return outcome;
            }
            if (outcome == Outcome::kNone) {
                break;
            }
            CopyBoard(witness, trial, layout);
        }
        // The witness completes the board, so its number is still a candidate here.
        if (!Restrict(board, layout, cell, NumberBit(witness.value[cell]))) {
            return Outcome::kNone;
        }
    }
    return Outcome::kFound;
}

}  // namespace search
