#include "strategies/phase_grid.h"

PhaseGrid::PhaseGrid(int* puzzle, int size)
    : puzzle_(puzzle), size_(size), blockX_(s_blockSizeX), blockY_(s_blockSizeY) {
    for (int c = 0; c < size; ++c) {
        blockColumn_[c] = c / blockX_;
    }
    Count();
}

// Without a branch per cell: the mix of empty and filled cells, and of values in and out of
// range, makes such branches unpredictable.
void PhaseGrid::Count() {
    col_ = {};
    block_ = {};
    emptyInCol_ = {};
    emptyInBlock_ = {};
    for (int r = 0; r < size_; ++r) {
        const int* cells = puzzle_ + r * size_;
        const int firstBlock = FirstBlockOfRow(r);
        Mask numbers = 0;
        Mask empty = 0;
        for (int c = 0; c < size_; ++c) {
            const int value = cells[c];
            const Mask isEmpty = value <= 0 ? 1 : 0;
            // Only the numbers 1 .. size count; the unsigned difference sends the rest past it.
            const unsigned index = static_cast<unsigned>(value) - 1U;
            const Mask bit = index < static_cast<unsigned>(size_) ? Mask{1} << index : 0;
            const int block = firstBlock + blockColumn_[c];
            numbers |= bit;
            col_[c] |= bit;
            block_[block] |= bit;
            empty |= isEmpty << c;
            emptyInCol_[c] |= isEmpty << r;
            emptyInBlock_[block] += static_cast<int>(isEmpty);
        }
        row_[r] = numbers;
        emptyInRow_[r] = empty;
    }
}
