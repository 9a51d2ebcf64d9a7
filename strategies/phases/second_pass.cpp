#include "strategies/phases/second_pass.h"

#include <array>

#include "strategies/phases/phase_grid.h"

namespace {

// The numbers with a single place among `count` cells that can take `candidates`.
NumberSet SinglePlaced(const std::array<NumberSet, kMaxSize>& candidates, int count) {
    NumberSet once = 0;
    NumberSet twice = 0;
    for (int n = 0; n < count; ++n) {
        twice |= once & candidates[n];
        once |= candidates[n];
    }
    return once & ~twice;
}

// Scans the numbers of block (bx, by) in ascending order. A number's possible places are the
// block's empty cells whose row and column both lack it. Writing a number fills one cell and
// adds only that number to its units, so the candidates taken when the block is reached stay
// right for every later number; only the filled cell drops out of their places. `unplaced`
// receives the numbers left without a single place when the scan ends.
bool FillSinglePlacesInBlock(PhaseGrid& grid, int bx, int by, NumberSet& unplaced) {
    const int width = grid.BlockWidth();
    const int height = grid.BlockHeight();
    const int block = by * height + bx;
    // The numbers not yet scanned and not in the block.
    NumberSet numbers = AllNumbers(grid.Size()) & ~grid.BlockNumbers(block);
    unplaced = 0;
    if ((numbers & ~grid.NotSinglePlaced(block)) == 0) {
        return false;
    }
    const int top = by * height;
    const int left = bx * width;
    // The open cells of the block, each with the numbers it can take and its place in the
    // block (row-major); their order does not matter, a single place being the only one.
    std::array<NumberSet, kMaxSize> candidates;
    std::array<int, kMaxSize> slots;
    int open = 0;
    NumberSet once = 0;
    NumberSet twice = 0;
    const SlotSet blockColumns = FirstSlots(width);
    for (int i = 0; i < height; ++i) {
        const NumberSet rowNumbers = numbers & ~grid.RowNumbers(top + i);
        for (SlotSet cols = (grid.EmptyInRow(top + i) >> left) & blockColumns; cols != 0;
             cols = ClearLowBit(cols)) {
            const int j = LowNumber(cols) - 1;
            const NumberSet m = rowNumbers & ~grid.ColNumbers(left + j);
            candidates[open] = m;
            slots[open] = i * width + j;
            ++open;
            twice |= once & m;
            once |= m;
        }
    }
    bool changed = false;
    for (NumberSet single = once & ~twice; single != 0; single = SinglePlaced(candidates, open)) {
        const int number = LowNumber(single);
        const NumberSet bit = NumberBit(number);
        int n = 0;
        while ((candidates[n] & bit) == 0) {
            ++n;
        }
        const int slot = slots[n];
        grid.Place(top + slot / width, left + slot % width, number);
        changed = true;
        // The filled cell drops out, and the numbers up to this one have been scanned, with no
        // single place at the time.
        --open;
        candidates[n] = candidates[open];
        slots[n] = slots[open];
        numbers &= ~((bit << 1) - 1);
        for (int k = 0; k < open; ++k) {
            candidates[k] &= numbers;
        }
    }
    unplaced = numbers;
    return changed;
}

}  // namespace

bool SecondPass(int* puzzle, int size) {
    PhaseGrid grid(puzzle, size);
    return FillSinglePlaces(grid);
}

bool FillSinglePlaces(PhaseGrid& grid) {
    bool changed = false;
    for (int by = 0; by < grid.BlockWidth(); ++by) {
        for (int bx = 0; bx < grid.BlockHeight(); ++bx) {
            NumberSet unplaced = 0;
            changed |= FillSinglePlacesInBlock(grid, bx, by, unplaced);
            grid.NoteNotSinglePlaced(by * grid.BlockHeight() + bx, unplaced);
        }
    }
    return changed;
}
