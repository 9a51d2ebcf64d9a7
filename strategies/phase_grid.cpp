#include "strategies/phase_grid.h"

PhaseGrid::PhaseGrid(int* puzzle, int size)
    : puzzle_(puzzle), size_(size), blockX_(s_blockSizeX), blockY_(s_blockSizeY) {
    for (int c = 0; c < size; ++c) {
        blockColumn_[c] = c / blockX_;
    }
    Count();
}

void PhaseGrid::Count() {
    row_ = {};
    col_ = {};
    block_ = {};
    emptyInRow_ = {};
    emptyInCol_ = {};
    for (int r = 0; r < size_; ++r) {
        const int firstBlock = FirstBlockOfRow(r);
        for (int c = 0; c < size_; ++c) {
            const int value = puzzle_[r * size_ + c];
            if (value <= 0) {
                emptyInRow_[r] |= Mask{1} << c;
                emptyInCol_[c] |= Mask{1} << r;
            } else if (value <= size_) {
                const Mask bit = NumberBit(value);
                row_[r] |= bit;
                col_[c] |= bit;
                block_[firstBlock + blockColumn_[c]] |= bit;
            }
        }
    }
}
