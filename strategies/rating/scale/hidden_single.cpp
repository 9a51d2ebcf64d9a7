#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// The first hidden single in units first .. last - 1.
bool HiddenSingleIn(const Board& board, const Units& units, int first, int last, int rating,
                    Step& step) {
    for (int unit = first; unit < last; ++unit) {
        for (NumberSet lacking = units.all & ~board.placed[unit]; lacking != 0;
             lacking = ClearLowBit(lacking)) {
            const SlotSet places = PlacesIn(board, units, unit, LowBit(lacking));
            if (HasOneBit(places)) {
                const int cell = units.unitCells[unit][LowNumber(places) - 1];
                const int number = LowNumber(lacking);
                step = Step{rating, "Hidden Single", {cell}, {number}, {{cell, number}}, {}};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool FindHiddenSingle(const Position& position, int ceiling, Step& step) {
    const Units& units = position.units;
    if (ceiling > 12 &&
        HiddenSingleIn(position.board, units, 2 * units.size, 3 * units.size, 12, step)) {
        return true;
    }
    return ceiling > 15 && HiddenSingleIn(position.board, units, 0, 2 * units.size, 15, step);
}

}  // namespace rating::scale
