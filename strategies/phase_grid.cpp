#include "strategies/phase_grid.h"

#include <algorithm>

PhaseGrid::PhaseGrid(int* puzzle, int size)
    : puzzle_(puzzle), size_(size), blockX_(s_blockSizeX), blockY_(s_blockSizeY) {
    for (int c = 0; c < size; ++c) {
        blockColumn_[c] = c / blockX_;
    }
    Count();
}

void PhaseGrid::Place(int r, int c, int block, int number) {
    puzzle_[r * size_ + c] = number;
    const Mask bit = NumberBit(number);
    row_[r] |= bit;
    col_[c] |= bit;
    block_[block] |= bit;
    emptyInRow_[r] &= ~(Mask{1} << c);
    emptyInCol_[c] &= ~(Mask{1} << r);
    --emptyInBlock_[block];
    // The peers have lost a candidate.
    unsure_[r] = ~Mask{0};
    for (int i = 0; i < size_; ++i) {
        unsure_[i] |= Mask{1} << c;
    }
    const int top = (r / blockY_) * blockY_;
    const Mask blockColumns = AllNumbers(blockX_) << (blockColumn_[c] * blockX_);
    for (int i = top; i < top + blockY_; ++i) {
        unsure_[i] |= blockColumns;
    }
    // Every number lost a place in this block, and this number its places in the row and the
    // column; the blocks along a row follow each other, those down a column lie BlockHeight()
    // apart.
    notSolePlaced_[block] = 0;
    const int firstBlock = FirstBlockOfRow(r);
    for (int b = firstBlock; b < firstBlock + blockY_; ++b) {
        notSolePlaced_[b] &= ~bit;
    }
    for (int b = blockColumn_[c]; b < size_; b += blockY_) {
        notSolePlaced_[b] &= ~bit;
    }
}

// Without a branch per cell: the mix of empty and filled cells, and of values in and out of
// range, makes such branches unpredictable.
void PhaseGrid::Count() {
    col_ = {};
    block_ = {};
    emptyInCol_ = {};
    emptyInBlock_ = {};
    unsure_.fill(~Mask{0});
    notSolePlaced_ = {};
    for (int r = 0; r < size_; ++r) {
        const int rowStart = r * size_;
        Mask numbers = 0;
        Mask empty = 0;
        // A block's share of the row is gathered before it is added to the block.
        for (int c = 0, block = FirstBlockOfRow(r); c < size_; ++block) {
            Mask blockNumbers = 0;
            int blockEmpty = 0;
            for (const int end = std::min(c + blockX_, size_); c < end; ++c) {
                const int value = puzzle_[rowStart + c];
                const Mask isEmpty = value <= 0 ? 1 : 0;
                // Only the numbers 1 .. size count; the unsigned difference sends the rest past it.
                const unsigned index = static_cast<unsigned>(value) - 1U;
                const Mask bit = index < static_cast<unsigned>(size_) ? Mask{1} << index : 0;
                blockNumbers |= bit;
                col_[c] |= bit;
                empty |= isEmpty << c;
                emptyInCol_[c] |= isEmpty << r;
                blockEmpty += static_cast<int>(isEmpty);
            }
            numbers |= blockNumbers;
            block_[block] |= blockNumbers;
            emptyInBlock_[block] += blockEmpty;
        }
        row_[r] = numbers;
        emptyInRow_[r] = empty;
    }
}
