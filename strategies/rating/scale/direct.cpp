/*
 * Tests a technique's eliminations without applying them: the cells about to lose the number are
 * passed over while its places are counted in their units. The masks rest on units being numbered
 * rows first, then columns, then blocks: with size 9, bits 0 to 8, 9 to 17 and 18 to 26.
 */
#include "strategies/rating/scale/direct.h"

#include <algorithm>

namespace rating::scale {

bool HiddenSingleAfter(const Board& board, const Layout& layout, const std::uint8_t* removed,
                       int count, int number, std::uint64_t among, Candidate& placement) {
    const NumberSet bit = NumberBit(number);
    const auto isRemoved = [&](int cell) {
        return std::find(removed, removed + count, cell) != removed + count;
    };
    for (int i = 0; i < count; ++i) {
        for (const int unit : layout.cellUnits[removed[i]]) {
            if ((among >> unit & 1U) == 0) {
                continue;
            }
            int left = 0;
            int last = -1;
            // A second place already rules the unit out, so the scan stops there; last counts only
            // when left ends at 1.
            for (int slot = 0; slot < layout.size && left < 2; ++slot) {
                const int cell = layout.unitCells[unit][slot];
                if ((board.candidates[cell] & bit) != 0 && !isRemoved(cell)) {
                    ++left;
                    last = cell;
                }
            }
            if (left == 1) {
                placement = {last, number};
                return true;
            }
        }
    }
    return false;
}

}  // namespace rating::scale

namespace rating::scale {

std::uint64_t RowUnits(const Layout& layout) {
    return (std::uint64_t{1} << layout.size) - 1;
}

std::uint64_t ColumnUnits(const Layout& layout) {
    return RowUnits(layout) << layout.size;
}

std::uint64_t BlockUnits(const Layout& layout) {
    return RowUnits(layout) << (2 * layout.size);
}

}  // namespace rating::scale
