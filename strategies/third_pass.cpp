#include "strategies/third_pass.h"

#include <array>

#include "grid/unit_queries.h"

namespace {

// The cell indices of one unit, in its scan order.
using UnitCells = std::array<int, kMaxSize>;

UnitCells RowCells(int size, int r) {
    UnitCells cells{};
    for (int c = 0; c < size; ++c) {
        cells[c] = r * size + c;
    }
    return cells;
}

UnitCells ColCells(int size, int c) {
    UnitCells cells{};
    for (int r = 0; r < size; ++r) {
        cells[r] = r * size + c;
    }
    return cells;
}

UnitCells BlockCells(int size, int bx, int by) {
    UnitCells cells{};
    int n = 0;
    for (int i = 0; i < s_blockSizeY; ++i) {
        for (int j = 0; j < s_blockSizeX; ++j) {
            cells[n++] = BlockCellIndex(size, bx, by, i, j);
        }
    }
    return cells;
}

// The unit's only empty cell, or -1 when it has none or several (the scan stops at the second).
int SoleEmptyCell(const int* puzzle, int size, const UnitCells& cells) {
    int empty = -1;
    for (int n = 0; n < size; ++n) {
        if (puzzle[cells[n]] <= 0) {
            if (empty >= 0) {
                return -1;
            }
            empty = cells[n];
        }
    }
    return empty;
}

// Fills the unit's last empty cell with the smallest number that `isInUnit` does not find.
template <typename IsInUnit>
bool FillLastEmptyCell(int* puzzle, int size, const UnitCells& cells, IsInUnit isInUnit) {
    const int empty = SoleEmptyCell(puzzle, size, cells);
    if (empty < 0) {
        return false;
    }
    // A unit with one empty cell holds at most size - 1 numbers, so one is always missing.
    for (int number = 1; number <= size; ++number) {
        if (!isInUnit(number)) {
            puzzle[empty] = number;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ThirdPass(int* puzzle, int size) {
    bool changed = false;
    for (int r = 0; r < size; ++r) {
        changed |= FillLastEmptyCell(puzzle, size, RowCells(size, r),
                                     [&](int n) { return IsNumInRow(puzzle, size, r, n); });
    }
    for (int c = 0; c < size; ++c) {
        changed |= FillLastEmptyCell(puzzle, size, ColCells(size, c),
                                     [&](int n) { return IsNumInCol(puzzle, size, c, n); });
    }
    for (int by = 0; by < s_blockSizeX; ++by) {
        for (int bx = 0; bx < s_blockSizeY; ++bx) {
            changed |= FillLastEmptyCell(puzzle, size, BlockCells(size, bx, by), [&](int n) {
                return IsNumInBlock(puzzle, size, bx, by, n);
            });
        }
    }
    return changed;
}
