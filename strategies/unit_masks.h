// The numbers present in every row, column and block, as bit sets that the phases keep up to
// date while they place numbers. They answer exactly what the availability and membership
// queries answer: only the numbers 1 .. size count, empty cells and larger values do not.
#pragma once

#include <array>

#include "grid/grid.h"
#include "strategies/bits.h"

struct UnitMasks {
    std::array<Mask, kMaxSize> row{};
    std::array<Mask, kMaxSize> col{};
    std::array<Mask, kMaxSize>
        block{};  // block row by and block column bx at by * s_blockSizeY + bx
    // The empty columns of each row: the phases visit only those cells, instead of testing
    // every cell with a branch that the mix of filled and empty cells makes unpredictable.
    std::array<Mask, kMaxSize> empty{};
    std::array<int, kMaxSize> blockColumn{};  // c / s_blockSizeX
};

// Calls visit(r, c, block) for every cell in row-major order. The block advances every
// s_blockSizeX columns and is counted rather than divided for.
template <typename Visit>
void ForEachCell(int size, Visit visit) {
    for (int r = 0; r < size; ++r) {
        int block = (r / s_blockSizeY) * s_blockSizeY;
        for (int c = 0, inBlock = 0; c < size; ++c, ++inBlock) {
            if (inBlock == s_blockSizeX) {
                inBlock = 0;
                ++block;
            }
            visit(r, c, block);
        }
    }
}

// The unit bit sets of the grid as it stands. They are kept from the previous call, with the
// numbers written through PlaceNumber since, and computed afresh whenever the grid differs from
// the one they were kept for (any cell changed elsewhere, another size or block shape).
const UnitMasks& UnitMasksOf(const int* puzzle, int size);

// Writes `number` into the empty cell (r, c) of block `block` and records it in the bit sets of
// UnitMasksOf, which must have been asked for this grid.
void PlaceNumber(int* puzzle, int size, int r, int c, int block, int number);

// Records a number of the cell (r, c) of block `block`.
inline void AddToUnitMasks(UnitMasks& masks, int r, int c, int block, int number) {
    const Mask bit = NumberBit(number);
    masks.row[r] |= bit;
    masks.col[c] |= bit;
    masks.block[block] |= bit;
}

// The candidates of an empty cell (r, c) of block `block`: the numbers absent from its row,
// column and block.
inline Mask CellCandidates(const UnitMasks& masks, int size, int r, int c, int block) {
    return AllNumbers(size) & ~(masks.row[r] | masks.col[c] | masks.block[block]);
}
