/*
 * Counts solutions by depth-first search: Count first lets Propagate fill every forced cell, then
 * branches on an open cell and recurses on a copy of the board for each of its candidates. The
 * budget is one counter shared by reference through the whole recursion, so running out anywhere
 * sends -1 straight up and drops what was found so far.
 */
#include "strategies/rating/scale/count_board.h"

#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// Places what the naked and hidden singles force; false on a contradiction.
bool Propagate(Board& board, const Layout& layout) {
    for (bool progress = true; progress && board.open > 0;) {
        progress = false;
        for (int cell = 0; cell < layout.cells; ++cell) {
            if (board.value[cell] != 0) {
                continue;
            }
            if (board.candidates[cell] == 0) {
                return false;
            }
            if (HasOneBit(board.candidates[cell])) {
                Place(board, layout, cell, LowNumber(board.candidates[cell]));
                progress = true;
            }
        }
        for (int unit = 0; unit < 3 * layout.size; ++unit) {
            // The set is taken before any placement in this unit, and each number is checked
            // against the board as it stands by then.
            for (NumberSet lacking = layout.all & ~board.placed[unit]; lacking != 0;
                 lacking = ClearLowBit(lacking)) {
                const SlotSet places = PlacesIn(board, layout, unit, LowBit(lacking));
                if (places == 0) {
                    return false;
                }
                const int cell = layout.unitCells[unit][LowNumber(places) - 1];
                if (HasOneBit(places) && board.value[cell] == 0) {
                    Place(board, layout, cell, LowNumber(lacking));
                    progress = true;
                }
            }
        }
    }
    return true;
}

long Count(Board board, const Layout& layout, long limit, long& budget) {
    if (!Propagate(board, layout)) {
        return 0;
    }
    if (board.open == 0) {
        return 1;
    }
    // Only branch points cost budget; a board that propagation alone settles costs nothing. From
    // 200000, the 200001st branch point gives up.
    if (--budget < 0) {
        return -1;
    }
    int branch = -1;
    // Propagate has left at least two candidates in each open cell. Fewest first keeps the tree
    // narrow, and ties go to the lowest cell.
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] == 0 && (branch < 0 || CountBits(board.candidates[cell]) <
                                                         CountBits(board.candidates[branch]))) {
            branch = cell;
        }
    }
    long found = 0;
    for (NumberSet left = board.candidates[branch]; left != 0 && found < limit;
         left = ClearLowBit(left)) {
        Board next = board;
        Place(next, layout, branch, LowNumber(left));
        // The limit shrinks by what is already found: with limit 2 and one solution counted, the
        // next branch stops at its first.
        const long count = Count(next, layout, limit - found, budget);
        if (count < 0) {
            return -1;
        }
        found += count;
    }
    return found;
}

}  // namespace

long CountBoardSolutions(const Board& board, const Layout& layout, long limit) {
    long budget = kCountBudget;
    return Count(board, layout, limit, budget);
}

}  // namespace rating::scale
