// The cell-order search on the board of a 9 x 9 grid with 3 x 3 blocks.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/search/board9x9.h"
#include "strategies/search/completion.h"

namespace search::nine {

// The first completion in cell order of a propagated board, found the way the search of any
// size finds it (completion.h): branch on the first open cell, its candidates in ascending order,
// and after a failed number drop it from the cell on this board. kFound leaves the completion in
// `board`. Every branch costs one unit of `budget`; kGaveUp when it has run out.
Outcome FindFirstCompletion(Board& board, long& budget);

// The smallest valid completion of a grid whose filled cells hold numbers 1 .. 9 that repeat in
// no unit: kFound with the numbers of all 81 cells in `numbers`, kNone, or kGaveUp when the
// branches of `budget` did not settle it.
Outcome SmallestCompletion(const int* puzzle, long budget, std::array<std::uint8_t, 81>& numbers);

}  // namespace search::nine
