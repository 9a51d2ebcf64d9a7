/*
 * Fills the one open cell of a unit that lacks a single number. Each unit not noted as barren is
 * tested in turn, blocks first, and the first that passes gives the step; the others are noted so
 * that later calls can pass them by.
 */
#include <bit>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/direct.h"
#include "strategies/rating/scale/fruitless.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// The last value of `unit`, when it has one open cell left.
bool LastValueIn(const Board& board, const Layout& layout, int unit, Step& step) {
    // With size 9 and 1 to 8 placed, only 9 is lacking.
    const NumberSet lacking = layout.all & ~board.placed[unit];
    if (!HasOneBit(lacking)) {
        return false;
    }
    int open = -1;
    int count = 0;
    for (int slot = 0; slot < layout.size && count < 2; ++slot) {
        const int cell = layout.unitCells[unit][slot];
        if (board.value[cell] == 0) {
            open = cell;
            ++count;
        }
    }
    // One lacking number does not prove that one cell is open, or that the cell still allows the
    // number, so both are checked before the step is made.
    if (count != 1 || (board.candidates[open] & lacking) == 0) {
        return false;
    }
    SingleStep(10, "Last Value", open, LowNumber(lacking), step);
    return true;
}

}  // namespace

bool FindLastValue(const Position& position, int ceiling, Step& step) {
    const Board& board = position.board;
    const Layout& layout = position.layout;
    if (ceiling <= 10) {
        return false;
    }
    // Blocks first, then rows and columns: the order the eye takes.
    const std::uint64_t blocks = BlockUnits(layout);
    for (const std::uint64_t kind : {blocks, layout.allUnits & ~blocks}) {
        for (std::uint64_t left = Open(position, UnitSeeker::kLastValue, kind); left != 0;
             left &= left - 1) {
            const int unit = std::countr_zero(left);
            if (LastValueIn(board, layout, unit, step)) {
                return true;
            }
            FoundNothing(position, UnitSeeker::kLastValue, unit);
        }
    }
    return false;
}

}  // namespace rating::scale
