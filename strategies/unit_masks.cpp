#include "strategies/unit_masks.h"

UnitMasks ReadUnitMasks(const int* puzzle, int size) {
    UnitMasks masks;
    for (int r = 0; r < size; ++r) {
        // The block advances every s_blockSizeX columns; counted rather than divided.
        int block = (r / s_blockSizeY) * s_blockSizeY;
        for (int c = 0, inBlock = 0; c < size; ++c, ++inBlock) {
            if (inBlock == s_blockSizeX) {
                inBlock = 0;
                ++block;
            }
            const int value = puzzle[r * size + c];
            if (value > 0 && value <= size) {
                AddToUnitMasks(masks, r, c, block, value);
            }
        }
    }
    return masks;
}
