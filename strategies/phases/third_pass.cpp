#include "strategies/phases/third_pass.h"

#include "strategies/phases/phase_grid.h"

namespace {

// Writes into the empty cell (r, c) the smallest number 1 .. size that its unit, holding
// `present`, lacks. A unit with one empty cell holds at most size - 1 numbers, so one is always
// missing.
bool PlaceSmallestMissing(PhaseGrid& grid, int r, int c, NumberSet present) {
    const NumberSet missing = AllNumbers(grid.Size()) & ~present;
    if (missing == 0) {
        return false;
    }
    grid.Place(r, c, LowNumber(missing));
    return true;
}

bool FillRows(PhaseGrid& grid) {
    bool changed = false;
    for (int r = 0; r < grid.Size(); ++r) {
        const SlotSet empty = grid.EmptyInRow(r);
        if (HasOneBit(empty)) {
            const int c = LowNumber(empty) - 1;
            changed |= PlaceSmallestMissing(grid, r, c, grid.RowNumbers(r));
        }
    }
    return changed;
}

bool FillColumns(PhaseGrid& grid) {
    // The columns with exactly one empty cell, counted over the rows (seen once, seen twice).
    // Filling a column's cell changes no other column's count.
    SlotSet once = 0;
    SlotSet twice = 0;
    for (int r = 0; r < grid.Size(); ++r) {
        twice |= once & grid.EmptyInRow(r);
        once |= grid.EmptyInRow(r);
    }
    bool changed = false;
    for (SlotSet columns = once & ~twice; columns != 0; columns = ClearLowBit(columns)) {
        const int c = LowNumber(columns) - 1;
        for (int r = 0; r < grid.Size(); ++r) {
            if ((grid.EmptyInRow(r) & (SlotSet{1} << c)) != 0) {
                changed |= PlaceSmallestMissing(grid, r, c, grid.ColNumbers(c));
                break;
            }
        }
    }
    return changed;
}

// The block (bx, by) with its one empty cell, if it has exactly one.
bool FillBlock(PhaseGrid& grid, int bx, int by) {
    const int width = grid.BlockWidth();
    const int top = by * grid.BlockHeight();
    const int left = bx * width;
    int emptyRow = -1;
    SlotSet emptyColumns = 0;
    for (int r = top; r < top + grid.BlockHeight(); ++r) {
        const SlotSet empty = (grid.EmptyInRow(r) >> left) & FirstSlots(width);
        if (empty == 0) {
            continue;
        }
        if (emptyRow >= 0 || !HasOneBit(empty)) {
            return false;  // a second empty cell
        }
        emptyRow = r;
        emptyColumns = empty;
    }
    if (emptyRow < 0) {
        return false;
    }
    const int block = by * grid.BlockHeight() + bx;
    return PlaceSmallestMissing(grid, emptyRow, left + LowNumber(emptyColumns) - 1,
                                grid.BlockNumbers(block));
}

}  // namespace

bool ThirdPass(int* puzzle, int size) {
    PhaseGrid grid(puzzle, size);
    return FillLastEmptyCells(grid);
}

bool FillLastEmptyCells(PhaseGrid& grid) {
    // The stages in this order: a cell filled for its row can leave its column or its block
    // with one empty cell, which the later stage fills in the same call.
    bool changed = FillRows(grid);
    changed |= FillColumns(grid);
    for (int by = 0; by < grid.BlockWidth(); ++by) {
        for (int bx = 0; bx < grid.BlockHeight(); ++bx) {
            changed |= FillBlock(grid, bx, by);
        }
    }
    return changed;
}
