// The next step from a puzzle or from a player's pencil marks, as a hint gives it: the same
// answer for sudoku-batch --hint and for the library.
#pragma once

#include <vector>

#include "strategies/bits.h"
#include "strategies/layout.h"
#include "strategies/rating/board.h"
#include "strategies/rating/scale/scale_rater.h"
#include "strategies/rating/scale/step.h"

namespace rating::scale {

enum class HintResult {
    kStep,      // the next step, the lowest-rated one
    kSolved,    // every cell holds its number: no step is left
    kBeyond,    // no technique finds a step
    kNone,      // no solution fits
    kMultiple,  // several do
    kTooHard,   // pencil marks whose solutions the count gave up on
};

// What the programs and the library say of kTooHard.
inline constexpr const char* kTooHardText =
    "too hard to tell whether one solution fits these pencil marks";

// The board of a player's pencil marks, `candidates[cell]` for every cell: a cell with one
// candidate is filled with it, which takes it from its peers' candidates; every other cell is
// open with its own.
void LoadCandidates(Board& board, const Layout& layout, const NumberSet* candidates);

// The next step from the puzzle (cells <= 0 empty) into `steps`, which it leaves empty unless
// the result is kStep. Never kTooHard.
HintResult HintOfPuzzle(const ScaleRater& rater, const int* puzzle, std::vector<Step>& steps);

// The next step from the pencil marks, as LoadCandidates reads them, into `steps` likewise.
HintResult HintOfCandidates(const ScaleRater& rater, const NumberSet* candidates,
                            std::vector<Step>& steps);

}  // namespace rating::scale
