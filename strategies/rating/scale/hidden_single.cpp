/*
 * Finds a number with one place left in a unit, trying blocks at rating 12 before rows and columns
 * at 15. Where the position keeps notes, Open masks out units already searched in vain, and each
 * further unit without a single is noted in turn.
 */
#include <bit>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/direct.h"
#include "strategies/rating/scale/fruitless.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// The first hidden single in `units` (bit u for unit u).
bool HiddenSingleIn(const Position& position, std::uint64_t units, int rating, Step& step) {
    const Board& board = position.board;
    const Layout& layout = position.layout;
    for (std::uint64_t left = Open(position, UnitSeeker::kHiddenSingle, units); left != 0;
         left &= left - 1) {
        const int unit = std::countr_zero(left);
        const auto& cells = layout.unitCells[unit];
        NumberSet once = 0;
        NumberSet twice = 0;
        CandidatesOnceAndTwice(board, layout, unit, once, twice);
        const NumberSet singles = once & ~twice;
        if (singles == 0) {
            FoundNothing(position, UnitSeeker::kHiddenSingle, unit);
            continue;
        }
        // Where a unit has several singles the lowest number wins, and the scan below then looks
        // for the one cell that holds it.
        const int number = LowNumber(singles);
        for (int slot = 0; slot < layout.size; ++slot) {
            const int cell = cells[slot];
            if ((board.candidates[cell] & LowBit(singles)) != 0) {
                SingleStep(rating, "Hidden Single", cell, number, step);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool FindHiddenSingle(const Position& position, int ceiling, Step& step) {
    const Layout& layout = position.layout;
    const std::uint64_t blocks = BlockUnits(layout);
    // A step must rate below the ceiling, so a ceiling of 13 to 15 searches the blocks alone.
    if (ceiling > 12 && HiddenSingleIn(position, blocks, 12, step)) {
        return true;
    }
    return ceiling > 15 && HiddenSingleIn(position, layout.allUnits & ~blocks, 15, step);
}

}  // namespace rating::scale
