#include "grid/checks.h"

#include <array>

#include "grid/block_size.h"
#include "grid/grid.h"

namespace {

// Seen flags of one unit check: entry k stands for the number k + 1.
using SeenFlags = std::array<bool, kMaxSize>;

// Records one cell value; false for an empty cell or a value above size, which fail the unit.
bool See(SeenFlags& seen, int size, int value) {
    if (value <= 0 || value > size) {
        return false;
    }
    seen[value - 1] = true;
    return true;
}

// With only values 1 .. size seen, a missing number means that another occurs twice.
bool NoneMissing(const SeenFlags& seen, int size) {
    for (int k = 0; k < size; ++k) {
        if (!seen[k]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CheckFilled(const int* puzzle, int size) {
    for (int cell = 0; cell < size * size; ++cell) {
        if (puzzle[cell] <= 0) {
            return false;
        }
    }
    return true;
}

bool CheckRow(const int* puzzle, int size, int row) {
    SeenFlags seen{};
    for (int c = 0; c < size; ++c) {
        if (!See(seen, size, puzzle[row * size + c])) {
            return false;
        }
    }
    return NoneMissing(seen, size);
}

bool CheckCol(const int* puzzle, int size, int col) {
    SeenFlags seen{};
    for (int r = 0; r < size; ++r) {
        if (!See(seen, size, puzzle[r * size + col])) {
            return false;
        }
    }
    return NoneMissing(seen, size);
}

bool CheckBlock(const int* puzzle, int size, int bx, int by) {
    SeenFlags seen{};
    for (int i = 0; i < s_blockSizeY; ++i) {
        for (int j = 0; j < s_blockSizeX; ++j) {
            if (!See(seen, size, puzzle[BlockCellIndex(size, bx, by, i, j)])) {
                return false;
            }
        }
    }
    return NoneMissing(seen, size);
}

bool CheckPuzzle(const int* puzzle, int size) {
    for (int i = 0; i < size; ++i) {
        if (!CheckRow(puzzle, size, i) || !CheckCol(puzzle, size, i)) {
            return false;
        }
    }
    for (int by = 0; by < s_blockSizeX; ++by) {
        for (int bx = 0; bx < s_blockSizeY; ++bx) {
            if (!CheckBlock(puzzle, size, bx, by)) {
                return false;
            }
        }
    }
    return true;
}
