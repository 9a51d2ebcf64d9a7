#include "strategies/phases/phase_grid.h"

#include "grid/block_size.h"

PhaseGrid::PhaseGrid(int* puzzle, int size)
    : puzzle_(puzzle),
      size_(size),
      blockX_(s_blockSizeX),
      blockY_(s_blockSizeY),
      allNumbers_(AllNumbers(size)) {
    for (int i = 0; i < size; ++i) {
        blockColumn_[i] = i / blockX_;
        firstBlockOfRow_[i] = (i / blockY_) * blockY_;
    }
    Load();
}

bool PhaseGrid::Filled() const {
    SlotSet empty = 0;
    for (int r = 0; r < size_; ++r) {
        empty |= emptyInRow_[r];
    }
    return empty == 0;
}

bool PhaseGrid::SetsMatchCells() const {
    std::array<NumberSet, kMaxSize> row{};
    std::array<NumberSet, kMaxSize> col{};
    std::array<NumberSet, kMaxSize> block{};
    std::array<SlotSet, kMaxSize> empty{};
    for (int r = 0; r < size_; ++r) {
        for (int c = 0; c < size_; ++c) {
            const int value = puzzle_[r * size_ + c];
            if (value <= 0) {
                empty[r] |= SlotSet{1} << c;
            } else if (value <= size_) {
                row[r] |= NumberBit(value);
                col[c] |= NumberBit(value);
                block[BlockOf(r, c)] |= NumberBit(value);
            }
        }
    }
    return row == row_ && col == col_ && block == block_ && empty == emptyInRow_;
}

void PhaseGrid::ForgetNotesAround(int r, int c, int block, NumberSet bit) {
    // The peers have lost a candidate. Rows past the size are never read, so the column is
    // marked in all of them.
    for (SlotSet& unsure : unsure_) {
        unsure |= SlotSet{1} << c;
    }
    unsure_[r] = ~SlotSet{0};
    const int top = FirstBlockOfRow(r);  // also the band's first row
    const SlotSet blockColumns = FirstSlots(blockX_) << (blockColumn_[c] * blockX_);
    for (int i = top; i < top + blockY_; ++i) {
        unsure_[i] |= blockColumns;
    }
    // Every number lost a place in this block, and this number its places in the row and the
    // column; the blocks along a row follow each other, those down a column lie BlockHeight()
    // apart.
    notSinglePlaced_[block] = 0;
    for (int b = top; b < top + blockY_; ++b) {
        notSinglePlaced_[b] &= ~bit;
    }
    for (int b = blockColumn_[c]; b < size_; b += blockY_) {
        notSinglePlaced_[b] &= ~bit;
    }
}

void PhaseGrid::Load() {
    col_ = {};
    block_ = {};
    unsure_.fill(~SlotSet{0});
    notSinglePlaced_ = {};
    // Every 9 x 9 grid has 3 x 3 blocks; with the shape known to the compiler the cells of a
    // row are counted without a loop.
    if (size_ == 9 && blockX_ == 3 && blockY_ == 3) {
        LoadCells<9, 3>();
    } else {
        LoadCells<0, 0>();
    }
}

// Without a branch per cell: the mix of empty and filled cells, and of values in and out of
// range, makes such branches unpredictable.
template <int kSize, int kBlockWidth>
void PhaseGrid::LoadCells() {
    const int size = kSize != 0 ? kSize : size_;
    for (int r = 0; r < size; ++r) {
        const int rowStart = r * size;
        const int firstBlock = FirstBlockOfRow(r);
        NumberSet numbers = 0;
        SlotSet empty = 0;
        for (int c = 0; c < size; ++c) {
            const int value = puzzle_[rowStart + c];
            // Only the numbers 1 .. size count; the unsigned difference sends the rest past it.
            const unsigned index = static_cast<unsigned>(value) - 1U;
            const NumberSet bit = index < static_cast<unsigned>(size) ? NumberSet{1} << index : 0;
            numbers |= bit;
            col_[c] |= bit;
            block_[firstBlock + (kBlockWidth != 0 ? c / kBlockWidth : blockColumn_[c])] |= bit;
            empty |= (value <= 0 ? SlotSet{1} : SlotSet{0}) << c;
        }
        row_[r] = numbers;
        emptyInRow_[r] = empty;
    }
}
