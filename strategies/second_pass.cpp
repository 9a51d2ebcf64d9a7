#include "strategies/second_pass.h"

#include <array>

#include "strategies/unit_masks.h"

namespace {

// Scans the numbers of block (bx, by) in ascending order. A number's possible places are the
// block's empty cells whose row and column both lack it. Writing a number fills one cell and
// adds only that number to its units, so the candidates taken when the block is reached stay
// right for every later number; only the filled cell drops out of their places.
bool FillSolePlaces(int* puzzle, int size, const UnitMasks& masks, int bx, int by) {
    const int block = by * s_blockSizeY + bx;
    Mask numbers = AllNumbers(size) & ~masks.block[block];  // not yet scanned and not in the block
    if (numbers == 0) {
        return false;
    }
    const int top = by * s_blockSizeY;
    const int left = bx * s_blockSizeX;
    std::array<Mask, kMaxSize> candidates{};
    Mask open = 0;
    const Mask blockWidth = AllNumbers(s_blockSizeX);
    for (int i = 0; i < s_blockSizeY; ++i) {
        for (Mask cols = (masks.empty[top + i] >> left) & blockWidth; cols != 0;
             cols = ClearLowBit(cols)) {
            const int j = LowNumber(cols) - 1;
            const int slot = i * s_blockSizeX + j;
            open |= Mask{1} << slot;
            candidates[slot] = ~(masks.row[top + i] | masks.col[left + j]);
        }
    }
    bool changed = false;
    while (numbers != 0 && open != 0) {
        // The numbers with exactly one place among the open cells.
        Mask once = 0;
        Mask twice = 0;
        for (Mask slots = open; slots != 0; slots = ClearLowBit(slots)) {
            const Mask m = candidates[LowNumber(slots) - 1] & numbers;
            twice |= once & m;
            once |= m;
        }
        const Mask sole = once & ~twice;
        if (sole == 0) {
            break;
        }
        const Mask bit = LowBit(sole);
        const int number = LowNumber(bit);
        Mask slots = open;
        while ((candidates[LowNumber(slots) - 1] & bit) == 0) {
            slots = ClearLowBit(slots);
        }
        const int slot = LowNumber(slots) - 1;
        const int r = top + slot / s_blockSizeX;
        const int c = left + slot % s_blockSizeX;
        PlaceNumber(puzzle, size, r, c, block, number);
        open &= ~LowBit(slots);
        // The numbers below have been scanned, with no single place at the time.
        numbers &= ~((bit << 1) - 1);
        changed = true;
    }
    return changed;
}

}  // namespace

bool SecondPass(int* puzzle, int size) {
    const UnitMasks& masks = UnitMasksOf(puzzle, size);
    bool changed = false;
    for (int by = 0; by < s_blockSizeX; ++by) {
        for (int bx = 0; bx < s_blockSizeY; ++bx) {
            changed |= FillSolePlaces(puzzle, size, masks, bx, by);
        }
    }
    return changed;
}
