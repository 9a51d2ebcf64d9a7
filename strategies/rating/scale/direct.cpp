#include "strategies/rating/scale/direct.h"

#include "strategies/rating/scale/places.h"

namespace rating::scale {

bool HiddenSingleAfter(const Board& board, const Units& units,
                       const std::vector<Candidate>& eliminations, std::uint64_t among,
                       Candidate& placement) {
    for (const Candidate& removed : eliminations) {
        const NumberSet bit = NumberBit(removed.number);
        for (const int unit : units.cellUnits[removed.cell]) {
            if ((among >> unit & 1U) == 0) {
                continue;
            }
            SlotSet places = PlacesIn(board, units, unit, bit);
            for (const Candidate& other : eliminations) {
                if (other.number != removed.number) {
                    continue;
                }
                for (int slot = 0; slot < units.size; ++slot) {
                    if (units.unitCells[unit][slot] == other.cell) {
                        places &= ~(SlotSet{1} << slot);
                    }
                }
            }
            if (HasOneBit(places)) {
                placement = {units.unitCells[unit][LowNumber(places) - 1], removed.number};
                return true;
            }
        }
    }
    return false;
}

}  // namespace rating::scale

namespace rating::scale {

std::uint64_t RowUnits(const Units& units) {
    return (std::uint64_t{1} << units.size) - 1;
}

std::uint64_t ColumnUnits(const Units& units) {
    return RowUnits(units) << units.size;
}

std::uint64_t BlockUnits(const Units& units) {
    return RowUnits(units) << (2 * units.size);
}

}  // namespace rating::scale
