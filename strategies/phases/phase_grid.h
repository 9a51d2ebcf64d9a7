// The grid as the three phases see it: the cells together with the numbers present in every row,
// column and block and the empty cells of every row, all as bit sets, with notes that let the
// phases pass by what cannot have changed since they last looked.
//
// The sets answer exactly what the availability and membership queries answer (only the numbers
// 1 .. size count; empty cells and larger values do not). They stay true because, while this
// object lives, its Place is the only way to write a cell: whatever writes the cells otherwise
// (the search) runs before or after its life, and a new PhaseGrid counts the sets afresh. The
// notes are taken only by the two phases that read them, whose tests compare them with phases
// that keep none.
#pragma once

#include <array>
#include <cassert>

#include "grid/grid.h"
#include "strategies/bits.h"

class TextOutput;

class PhaseGrid {
  public:
    // Counts the sets of the grid as it stands, with the block shape s_blockSizeX x
    // s_blockSizeY.
    PhaseGrid(int* puzzle, int size);
    PhaseGrid(const PhaseGrid&) = delete;
    PhaseGrid& operator=(const PhaseGrid&) = delete;
    ~PhaseGrid() = default;

    [[nodiscard]] int Size() const { return size_; }
    [[nodiscard]] int BlockWidth() const { return blockX_; }
    [[nodiscard]] int BlockHeight() const { return blockY_; }

    // Blocks are numbered by * BlockHeight() + bx, the order in which the phases visit them.
    [[nodiscard]] int BlockOf(int r, int c) const { return firstBlockOfRow_[r] + blockColumn_[c]; }
    // The first block of the block row that holds row r, (r / BlockHeight()) * BlockHeight().
    [[nodiscard]] int FirstBlockOfRow(int r) const { return firstBlockOfRow_[r]; }
    // The block column of column c, c / BlockWidth().
    [[nodiscard]] int BlockColumn(int c) const { return blockColumn_[c]; }

    [[nodiscard]] NumberSet RowNumbers(int r) const { return row_[r]; }
    [[nodiscard]] NumberSet ColNumbers(int c) const { return col_[c]; }
    [[nodiscard]] NumberSet BlockNumbers(int block) const { return block_[block]; }
    // The empty cells of row r as a set of its columns.
    [[nodiscard]] SlotSet EmptyInRow(int r) const { return emptyInRow_[r]; }
    // True when no cell is empty.
    [[nodiscard]] bool Filled() const;
    // True when the sets of numbers and of empty cells are those of the cells as they stand,
    // which debug builds check after every placement; the notes are held to phases that keep
    // none by the tests.
    [[nodiscard]] bool SetsMatchCells() const;

    // The candidates of the empty cell (r, c) of block `block`: the numbers 1 .. size absent from
    // its row, column and block.
    [[nodiscard]] NumberSet Candidates(int r, int c, int block) const {
        return allNumbers_ & ~(row_[r] | col_[c] | block_[block]);
    }

    // Notes are taken only from the call of KeepNotes on. Every placement then has to forget the
    // notes about its peers, which pays only where the phases come back to a grid that has
    // changed little, as they do once phase 1 has stalled.
    void KeepNotes() { notes_ = ~std::uint32_t{0}; }

    // The empty cells of row r that may have fewer than two candidates: all of them, except those
    // noted with two or more since a number was last placed among their peers. A cell loses
    // candidates only when a peer is filled, so a search for cells with one candidate can pass
    // the others by.
    [[nodiscard]] SlotSet MayHaveOneCandidate(int r) const { return unsure_[r] & emptyInRow_[r]; }

    // Numbers noted as not having a single place in block `block`. A number's places in a
    // block shrink only when a cell of the block is filled or the number is placed in a row or
    // column that crosses the block, which forgets the note.
    [[nodiscard]] NumberSet NotSinglePlaced(int block) const { return notSinglePlaced_[block]; }

    // Writes `number` into the empty cell (r, c). A filled cell, or a number outside 1 .. size,
    // leaves the grid as it is.
    void Place(int r, int c, int number) {
        const SlotSet column = SlotSet{1} << c;
        if ((emptyInRow_[r] & column) == 0 || number < 1 || number > size_) {
            return;
        }
        puzzle_[r * size_ + c] = number;
        const NumberSet bit = NumberBit(number);
        const int block = BlockOf(r, c);
        row_[r] |= bit;
        col_[c] |= bit;
        block_[block] |= bit;
        emptyInRow_[r] &= ~column;
        if (notes_ != 0) {
            ForgetNotesAround(r, c, block, bit);
        }
        assert(SetsMatchCells());
    }

  private:
    friend bool FillSingleCandidates(PhaseGrid& grid, bool& error, TextOutput& out);
    friend bool FillSinglePlaces(PhaseGrid& grid);

    // Notes that the empty cells `columns` of row r have two or more candidates as the grid
    // stands.
    void NoteSeveralCandidates(int r, SlotSet columns) { unsure_[r] &= ~(columns & notes_); }
    // Notes that the numbers `numbers` have no single place in block `block`.
    void NoteNotSinglePlaced(int block, NumberSet numbers) {
        notSinglePlaced_[block] |= numbers & notes_;
    }

    void Load();
    template <int kSize, int kBlockWidth>
    void LoadCells();
    void ForgetNotesAround(int r, int c, int block, NumberSet bit);

    int* puzzle_;
    int size_;
    int blockX_;
    int blockY_;
    NumberSet allNumbers_;
    std::array<NumberSet, kMaxSize> row_{};
    std::array<NumberSet, kMaxSize> col_{};
    std::array<NumberSet, kMaxSize> block_{};
    std::array<SlotSet, kMaxSize> emptyInRow_{};
    std::array<SlotSet, kMaxSize> unsure_{};  // per row, as a set of columns
    std::array<NumberSet, kMaxSize> notSinglePlaced_{};
    std::uint32_t notes_ = 0;  // all ones once notes are kept, for sets of either kind
    std::array<int, kMaxSize> blockColumn_{};
    std::array<int, kMaxSize> firstBlockOfRow_{};
};
