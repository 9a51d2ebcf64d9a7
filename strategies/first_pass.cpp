#include "strategies/first_pass.h"

#include <cstdio>

#include "strategies/unit_masks.h"

bool FirstPass(int* puzzle, int size, bool& error) {
    // Updated at every placement, so each cell sees the numbers placed before it in the sweep.
    const UnitMasks& masks = UnitMasksOf(puzzle, size);
    int placed = 0;
    // The empty cells in row-major order; placing a number fills only the cell being visited.
    for (int r = 0; r < size; ++r) {
        const int blockRow = (r / s_blockSizeY) * s_blockSizeY;
        for (Mask open = masks.empty[r]; open != 0; open = ClearLowBit(open)) {
            const int c = LowNumber(open) - 1;
            const int block = blockRow + masks.blockColumn[c];
            const Mask candidates = CellCandidates(masks, size, r, c, block);
            if (candidates == 0) {
                std::printf("Cell has no possible values %d,%d\n", c, r);
                error = true;
            } else if (HasOneBit(candidates)) {
                PlaceNumber(puzzle, size, r, c, block, LowNumber(candidates));
                ++placed;
            }
        }
    }
    return placed > 0;
}
