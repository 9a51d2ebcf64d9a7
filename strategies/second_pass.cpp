#include "strategies/second_pass.h"

#include <array>

#include "strategies/phase_grid.h"

namespace {

// Scans the numbers of block (bx, by) in ascending order. A number's possible places are the
// block's empty cells whose row and column both lack it. Writing a number fills one cell and
// adds only that number to its units, so the candidates taken when the block is reached stay
// right for every later number; only the filled cell drops out of their places.
bool FillSolePlacesInBlock(PhaseGrid& grid, int bx, int by) {
    const int width = grid.BlockWidth();
    const int height = grid.BlockHeight();
    const int block = by * height + bx;
    // The numbers not yet scanned and not in the block.
    Mask numbers = AllNumbers(grid.Size()) & ~grid.BlockNumbers(block);
    if (numbers == 0) {
        return false;
    }
    const int top = by * height;
    const int left = bx * width;
    std::array<Mask, kMaxSize> candidates{};
    Mask open = 0;
    const Mask blockColumns = AllNumbers(width);
    for (int i = 0; i < height; ++i) {
        for (Mask cols = (grid.EmptyInRow(top + i) >> left) & blockColumns; cols != 0;
             cols = ClearLowBit(cols)) {
            const int j = LowNumber(cols) - 1;
            const int slot = i * width + j;
            open |= Mask{1} << slot;
            candidates[slot] = ~(grid.RowNumbers(top + i) | grid.ColNumbers(left + j));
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
        grid.Place(top + slot / width, left + slot % width, block, number);
        open &= ~LowBit(slots);
        // The numbers below have been scanned, with no single place at the time.
        numbers &= ~((bit << 1) - 1);
        changed = true;
    }
    return changed;
}

}  // namespace

bool SecondPass(int* puzzle, int size) {
    PhaseGrid grid(puzzle, size);
    return FillSolePlaces(grid);
}

bool FillSolePlaces(PhaseGrid& grid) {
    bool changed = false;
    for (int by = 0; by < grid.BlockWidth(); ++by) {
        for (int bx = 0; bx < grid.BlockHeight(); ++bx) {
            changed |= FillSolePlacesInBlock(grid, bx, by);
        }
    }
    return changed;
}
