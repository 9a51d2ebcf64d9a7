/*
 * Both searches report one single and leave the board unchanged. The naked one reads a ready bit
 * set of cells; the hidden one counts candidates in the units still marked in `unseen`, and
 * unmarks those that yield nothing.
 */
#include <bit>

#include "strategies/rating/techniques.h"

namespace rating {

namespace {

// The first cell of the set of single-candidate cells, or -1.
int FirstSingle(const Board& board) {
    for (int word = 0; word < kMaxCells / 64; ++word) {
        if (board.singles[word] != 0) {
            // Bit 3 of word 1 is cell 67.
            return word * 64 + std::countr_zero(board.singles[word]);
        }
    }
    return -1;
}

}  // namespace

Found FindNakedSingle(const Board& board, Single& single) {
    if (board.emptied) {
        return Found::kContradiction;
    }
    const int cell = FirstSingle(board);
    if (cell < 0) {
        return Found::kNothing;
    }
    single = {cell, LowNumber(board.candidates[cell])};
    return Found::kProgress;
}

Found FindHiddenSingle(const Board& board, const Layout& layout, Unseen& unseen, Single& single) {
    // Walks a copy of the marks, lowest unit first, so clearing one below does not disturb the
    // loop.
    for (std::uint64_t left = unseen.hiddenSingleUnits; left != 0; left &= left - 1) {
        const int unit = std::countr_zero(left);
        const auto& cells = layout.unitCells[unit];
        NumberSet once = 0;
        NumberSet twice = 0;
        CandidatesOnceAndTwice(board, layout, unit, once, twice);
        const NumberSet lacking = layout.all & ~board.placed[unit];
        // `once` holds numbers seen at least once, so a lacking number outside it has no cell
        // left.
        if ((lacking & ~once) != 0) {
            return Found::kContradiction;
        }
        const NumberSet singles = once & ~twice;
        if (singles == 0) {
            // A unit that gives a single stays marked, as it may hold another.
            unseen.hiddenSingleUnits &= ~(std::uint64_t{1} << unit);
            continue;
        }
        const NumberSet bit = LowBit(singles);
        for (int slot = 0; slot < layout.size; ++slot) {
            if ((board.candidates[cells[slot]] & bit) != 0) {
                single = {cells[slot], LowNumber(bit)};
                return Found::kProgress;
            }
        }
    }
    return Found::kNothing;
}

}  // namespace rating
