// The search's board for 9 x 9 grids with 3 x 3 blocks: for every number the set of cells that can
// hold it, one bit per cell, so that a few word operations handle all cells at once.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/bits.h"
#include "strategies/search/board_types.h"
#include "strategies/search/nine_by_nine/cell_set.h"

namespace search::nine_by_nine {

// Small enough to copy at every branch.
struct Board {
    // places[k]: the open cells that can still hold the number k + 1, and the placed cells that
    // hold it; a placed cell is in the set of its own number only, and no other cell is in any.
    std::array<CellSet, 9> places;
    CellSet open;  // cells still without a number
    // Per open cell its number of candidates, bit-sliced: bit i of the count is in count[i]. The
    // bits of placed cells mean nothing: read them only through `open`.
    std::array<CellSet, 4> count;
    // Bit k: the places of number k + 1 changed since they were last searched for single places.
    std::uint32_t changedForSingles;
    // Bit k: the places of number k + 1 changed since they were last searched for locked
    // candidates.
    std::uint32_t changedForLocked;
    // Boards with fewer open cells than this skip the look for locked candidates.
    int lockedFrom;
};
// Every branch copies it: a board that grows makes every branch dearer.
static_assert(sizeof(Board) == 240);

// Sets up the board of a grid whose placed numbers are in 1 .. 9 (empty cells <= 0), and applies
// what they force. False when a number repeats in a unit or that leaves no completion.
bool LoadBoard(Board& board, const int* puzzle);

// Gives an open cell one of its candidates, or takes one from it, and applies what that forces: a
// cell down to one candidate, or a number down to one place in a unit, gets that number; and on
// boards with at least `lockedFrom` open cells, where a number's places in a block all lie in one
// row or column, no other cell of that line can hold it, and the other way round. Only numbers
// that no completion of the board can hold are removed, so the completions stay the same. False
// when the board has no completion left.
bool Place(Board& board, int cell, int k);
bool Drop(Board& board, int cell, int k);

// From now on the board and its copies look for no locked candidates: propagation still applies
// the singles, so the completions are the same, with more branches and less work per branch.
void LeaveOutLockedCandidates(Board& board);

// The first open cell in index order, kNoCell when every cell is placed.
int FirstOpenCell(const Board& board);

// The first open cell with two candidates, else the first open cell; kNoCell when every cell is
// placed.
int FirstCellWithTwoCandidates(const Board& board);

// The number of open cells with two candidates.
int CellsWithTwoCandidates(const Board& board);

// Where the count branches, cell kNoCell when every cell is placed: an open cell with the fewest
// candidates, among those the first with the most open peers (for cells with two, weighed with
// the most such peers sharing a number with it), and all its numbers. When no open
// cell is down to two candidates on a board with few cells placed but a number has two places
// left in a unit, that number in the first of the two, which is a choice of two as well (see
// board.cpp for which).
Branch CountBranch(const Board& board);

// The numbers an open cell can hold, or the placed cell's own number: bit k for k + 1.
NumberSet CandidatesOf(const Board& board, int cell);

}  // namespace search::nine_by_nine
