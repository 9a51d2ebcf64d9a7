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
};

inline int BlockOfCell(int r, int c) {
    return (r / s_blockSizeY) * s_blockSizeY + c / s_blockSizeX;
}

UnitMasks ReadUnitMasks(const int* puzzle, int size);

// Records a number just written into the empty cell (r, c).
void AddToUnitMasks(UnitMasks& masks, int r, int c, int number);

// The candidates of an empty cell (r, c): the numbers absent from its row, column and block.
inline Mask CellCandidates(const UnitMasks& masks, int size, int r, int c) {
    return AllNumbers(size) & ~(masks.row[r] | masks.col[c] | masks.block[BlockOfCell(r, c)]);
}
