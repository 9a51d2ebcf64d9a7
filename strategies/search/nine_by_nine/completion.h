// The smallest completion of a 9 x 9 grid with 3 x 3 blocks, on the board of that shape.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/search/board_types.h"

namespace search::nine_by_nine {

// The smallest valid completion of a grid whose filled cells hold numbers 1 .. 9 (empty cells
// <= 0): kFound with the numbers of all 81 cells in `numbers`, kNone, or kGaveUp when the
// branches of `budget` did not settle it. A number that repeats in a unit gives kNone: loading
// fails on it as on any contradiction.
Outcome CompleteGrid(const int* puzzle, long budget, std::array<std::uint8_t, 81>& numbers);

// The number of valid completions of a 9 x 9 grid with 3 x 3 blocks (empty cells <= 0), counted
// up to `limit` (at least 1) on the cells with the fewest candidates: 0 when a filled cell holds
// a value above 9, a number repeats in a unit or there is no completion; -1 when `budget`
// branches did not settle it, or, with `refill` above 0, when `refill` branches in a row after
// a completion met no other (branching.h, CountBudget). Like the search, it keeps no state that
// another thread could see.
long CountGridCompletions(const int* puzzle, long limit, long budget, long refill = 0);

}  // namespace search::nine_by_nine
