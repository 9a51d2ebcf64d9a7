#include "strategies/first_pass.h"

#include <cstdio>

#include "strategies/unit_masks.h"

bool FirstPass(int* puzzle, int size, bool& error) {
    // Updated at every placement, so each cell sees the numbers placed before it in the sweep.
    const UnitMasks& masks = UnitMasksOf(puzzle, size);
    int placed = 0;
    ForEachCell(size, [&](int r, int c, int block) {
        if (puzzle[r * size + c] > 0) {
            return;
        }
        const Mask candidates = CellCandidates(masks, size, r, c, block);
        if (candidates == 0) {
            std::printf("Cell has no possible values %d,%d\n", c, r);
            error = true;
        } else if (HasOneBit(candidates)) {
            PlaceNumber(puzzle, size, r, c, block, LowNumber(candidates));
            ++placed;
        }
    });
    return placed > 0;
}
