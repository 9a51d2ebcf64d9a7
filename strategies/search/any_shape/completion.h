// The smallest completion of a grid of any shape, on the board of any shape.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/search/any_shape/board.h"
#include "strategies/search/any_shape/sat_completion.h"

namespace search::any_shape {

// The smallest valid completion of a grid (cells <= 0 empty): true with the numbers of all cells
// in `numbers`, false when there is none, as when filled cells conflict (LoadBoard). The own
// search may try `budget` branches (in cell order, as branching.h says); then the SAT solver
// settles the grid from the propagated board.
bool CompleteGrid(const int* puzzle, const Layout& layout, long budget,
                  std::array<std::uint8_t, kMaxCells>& numbers);

// The number of valid completions of such a grid, counted up to `limit` (at least 1): 0 too when
// filled cells conflict. The own
// count may make `budget` branches in a row without meeting a completion (branching.h,
// CountBudget); then the SAT solver counts from the loaded board.
long CountGridCompletions(const int* puzzle, const Layout& layout, long limit, long budget);

// The number of completions of such a grid in which every cell holds one of its `candidates`
// (bit k for the number k + 1), such as a player's pencil marks, counted as above: 0 when a
// filled cell's number is not among its own. The SAT solver may meet `conflicts` conflicts for
// each completion (kAnyConflicts: any number); -1 when it meets more.
long CountCompletionsAmong(const int* puzzle, const NumberSet* candidates, const Layout& layout,
                           long limit, long budget, int conflicts);

// Whether such a grid has a completion in which its empty `cell` holds a number other than
// `number`: the count to one of the loaded board without that number there, with the same
// budget and the SAT solver after it.
bool HasCompletionAvoiding(const int* puzzle, const Layout& layout, int cell, int number,
                           long budget);

}  // namespace search::any_shape
