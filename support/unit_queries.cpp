/*
 * Each Get function starts with every number marked available and clears the entry of each value
 * it meets, and GetValidNumbers combines the three results for one cell. The IsNum functions walk
 * the same cells but stop at the first match. The block queries read the shared s_blockSizeX and
 * s_blockSizeY, so the block shape must be set to suit `size` before they are called.
 */
#include "support/unit_queries.h"

#include "grid/block_size.h"

namespace {

Flags AllAvailable(int size) {
    Flags flags{};
    for (int k = 0; k < size; ++k) {
        flags[k] = 1;
    }
    return flags;
}

void MarkPresent(Flags& flags, int size, int value) {
    // The test keeps the index within 0 to size - 1. A value met twice just clears the same entry
    // again.
    if (value > 0 && value <= size) {
        flags[value - 1] = 0;
    }
}

}  // namespace

Flags GetRowNumbers(const int* puzzle, int size, int row) {
    Flags flags = AllAvailable(size);
    for (int c = 0; c < size; ++c) {
        MarkPresent(flags, size, puzzle[row * size + c]);
    }
    return flags;
}

Flags GetColNumbers(const int* puzzle, int size, int col) {
    Flags flags = AllAvailable(size);
    for (int r = 0; r < size; ++r) {
        MarkPresent(flags, size, puzzle[r * size + col]);
    }
    return flags;
}

Flags GetBlockNumbers(const int* puzzle, int size, int bx, int by) {
    Flags flags = AllAvailable(size);
    for (int i = 0; i < s_blockSizeY; ++i) {
        for (int j = 0; j < s_blockSizeX; ++j) {
            MarkPresent(flags, size, puzzle[BlockCellIndex(size, bx, by, i, j)]);
        }
    }
    return flags;
}

bool IsNumInRow(const int* puzzle, int size, int row, int number) {
    for (int c = 0; c < size; ++c) {
        if (puzzle[row * size + c] == number) {
            return true;
        }
    }
    return false;
}

bool IsNumInCol(const int* puzzle, int size, int col, int number) {
    for (int r = 0; r < size; ++r) {
        if (puzzle[r * size + col] == number) {
            return true;
        }
    }
    return false;
}

bool IsNumInBlock(const int* puzzle, int size, int bx, int by, int number) {
    for (int i = 0; i < s_blockSizeY; ++i) {
        for (int j = 0; j < s_blockSizeX; ++j) {
            if (puzzle[BlockCellIndex(size, bx, by, i, j)] == number) {
                return true;
            }
        }
    }
    return false;
}

Flags GetValidNumbers(const int* puzzle, int size, int cell) {
    Flags candidates{};
    if (puzzle[cell] > 0) {
        return candidates;
    }
    const int r = cell / size;
    const int c = cell % size;
    const Flags row = GetRowNumbers(puzzle, size, r);
    const Flags col = GetColNumbers(puzzle, size, c);
    // Blocks are numbered by block, not by cell: with size 6 and blocks 3 wide and 2 tall, cell 25
    // is row 4, column 1, so bx is 0 and by is 2.
    const Flags block = GetBlockNumbers(puzzle, size, c / s_blockSizeX, r / s_blockSizeY);
    for (int k = 0; k < size; ++k) {
        // The sum is 3 only if all three units lack k + 1.
        candidates[k] = (row[k] + col[k] + block[k] == 3) ? 1 : 0;
    }
    return candidates;
}
