#include "strategies/rating/scale/count_board.h"

#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// Places what the naked and hidden singles force; false on a contradiction.
bool Propagate(Board& board, const Units& units) {
    for (bool progress = true; progress && board.open > 0;) {
        progress = false;
        for (int cell = 0; cell < units.cells; ++cell) {
            if (board.value[cell] != 0) {
                continue;
            }
            if (board.candidates[cell] == 0) {
                return false;
            }
            if (HasOneBit(board.candidates[cell])) {
                Place(board, units, cell, LowNumber(board.candidates[cell]));
                progress = true;
            }
        }
        for (int unit = 0; unit < 3 * units.size; ++unit) {
            for (NumberSet lacking = units.all & ~board.placed[unit]; lacking != 0;
                 lacking = ClearLowBit(lacking)) {
                const SlotSet places = PlacesIn(board, units, unit, LowBit(lacking));
                if (places == 0) {
                    return false;
                }
                const int cell = units.unitCells[unit][LowNumber(places) - 1];
                if (HasOneBit(places) && board.value[cell] == 0) {
                    Place(board, units, cell, LowNumber(lacking));
                    progress = true;
                }
            }
        }
    }
    return true;
}

long Count(Board board, const Units& units, long limit, long& budget) {
    if (!Propagate(board, units)) {
        return 0;
    }
    if (board.open == 0) {
        return 1;
    }
    if (--budget < 0) {
        return -1;
    }
    int branch = -1;
    for (int cell = 0; cell < units.cells; ++cell) {
        if (board.value[cell] == 0 && (branch < 0 || CountBits(board.candidates[cell]) <
                                                         CountBits(board.candidates[branch]))) {
            branch = cell;
        }
    }
    long found = 0;
    for (NumberSet left = board.candidates[branch]; left != 0 && found < limit;
         left = ClearLowBit(left)) {
        Board next = board;
        Place(next, units, branch, LowNumber(left));
        const long count = Count(next, units, limit - found, budget);
        if (count < 0) {
            return -1;
        }
        found += count;
    }
    return found;
}

}  // namespace

long CountBoardSolutions(const Board& board, const Units& units, long limit) {
    long budget = kCountBudget;
    return Count(board, units, limit, budget);
}

}  // namespace rating::scale
