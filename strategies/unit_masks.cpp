#include "strategies/unit_masks.h"

UnitMasks ReadUnitMasks(const int* puzzle, int size) {
    UnitMasks masks;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int value = puzzle[r * size + c];
            if (value > 0 && value <= size) {
                AddToUnitMasks(masks, r, c, value);
            }
        }
    }
    return masks;
}

void AddToUnitMasks(UnitMasks& masks, int r, int c, int number) {
    const Mask bit = NumberBit(number);
    masks.row[r] |= bit;
    masks.col[c] |= bit;
    masks.block[BlockOfCell(r, c)] |= bit;
}
