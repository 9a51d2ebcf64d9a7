#include "strategies/unit_masks.h"

UnitMasks ReadUnitMasks(const int* puzzle, int size) {
    UnitMasks masks;
    ForEachCell(size, [&](int r, int c, int block) {
        const int value = puzzle[r * size + c];
        if (value > 0 && value <= size) {
            AddToUnitMasks(masks, r, c, block, value);
        }
    });
    return masks;
}
