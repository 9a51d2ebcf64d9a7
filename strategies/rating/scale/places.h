// What the techniques below chains ask of a board: where a number can go in a unit, and which
// cells see each other.
#pragma once

#include "strategies/rating/board.h"
#include "strategies/rating/units.h"

namespace rating::scale {

// The slots of `unit` whose cells still have `number` as a candidate.
inline SlotSet PlacesIn(const Board& board, const Units& units, int unit, NumberSet number) {
    SlotSet places = 0;
    const auto& cells = units.unitCells[unit];
    for (int slot = 0; slot < units.size; ++slot) {
        if ((board.candidates[cells[slot]] & number) != 0) {
            places |= SlotSet{1} << slot;
        }
    }
    return places;
}

// Two different cells sharing a row, a column or a block.
inline bool Sees(const Units& units, int a, int b) {
    return a != b && (units.unitBits[a] & units.unitBits[b]) != 0;
}

// The numbers of a set, lowest first, appended to `numbers`.
template <class Numbers>
void AppendNumbers(NumberSet set, Numbers& numbers) {
    for (; set != 0; set = ClearLowBit(set)) {
        numbers.push_back(LowNumber(set));
    }
}

}  // namespace rating::scale
