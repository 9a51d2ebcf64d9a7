#include "strategies/first_pass.h"

#include <cstdio>

#include "strategies/unit_masks.h"

bool FirstPass(int* puzzle, int size, bool& error) {
    // Updated at every placement, so each cell sees the numbers placed before it in the sweep.
    UnitMasks masks = ReadUnitMasks(puzzle, size);
    int placed = 0;
    ForEachCell(size, [&](int r, int c, int block) {
        int& cell = puzzle[r * size + c];
        if (cell > 0) {
            return;
        }
        const Mask candidates = CellCandidates(masks, size, r, c, block);
        if (candidates == 0) {
            std::printf("Cell has no possible values %d,%d\n", c, r);
            error = true;
        } else if (HasOneBit(candidates)) {
            cell = LowNumber(candidates);
            AddToUnitMasks(masks, r, c, block, cell);
            ++placed;
        }
    });
    return placed > 0;
}
