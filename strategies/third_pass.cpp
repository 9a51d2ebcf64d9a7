#include "strategies/third_pass.h"

#include "strategies/phase_grid.h"

namespace {

// Writes into the empty cell (r, c) the smallest number 1 .. size that its unit, holding
// `present`, lacks. A unit with one empty cell holds at most size - 1 numbers, so one is always
// missing.
bool PlaceSmallestMissing(PhaseGrid& grid, int r, int c, int block, Mask present) {
    const Mask missing = AllNumbers(grid.Size()) & ~present;
    if (missing == 0) {
        return false;
    }
    grid.Place(r, c, block, LowNumber(missing));
    return true;
}

bool FillRows(PhaseGrid& grid) {
    bool changed = false;
    for (int r = 0; r < grid.Size(); ++r) {
        const Mask empty = grid.EmptyInRow(r);
        if (HasOneBit(empty)) {
            const int c = LowNumber(empty) - 1;
            changed |= PlaceSmallestMissing(grid, r, c, grid.BlockOf(r, c), grid.RowNumbers(r));
        }
    }
    return changed;
}

bool FillColumns(PhaseGrid& grid) {
    bool changed = false;
    for (int c = 0; c < grid.Size(); ++c) {
        const Mask empty = grid.EmptyInCol(c);
        if (HasOneBit(empty)) {
            const int r = LowNumber(empty) - 1;
            changed |= PlaceSmallestMissing(grid, r, c, grid.BlockOf(r, c), grid.ColNumbers(c));
        }
    }
    return changed;
}

// The block (bx, by) with its one empty cell, if it has exactly one.
bool FillBlock(PhaseGrid& grid, int bx, int by) {
    const int block = by * grid.BlockHeight() + bx;
    if (grid.EmptyCountInBlock(block) != 1) {
        return false;
    }
    const int width = grid.BlockWidth();
    const int left = bx * width;
    const int top = by * grid.BlockHeight();
    for (int r = top; r < top + grid.BlockHeight(); ++r) {
        const Mask empty = (grid.EmptyInRow(r) >> left) & AllNumbers(width);
        if (empty != 0) {
            return PlaceSmallestMissing(grid, r, left + LowNumber(empty) - 1, block,
                                        grid.BlockNumbers(block));
        }
    }
    return false;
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
