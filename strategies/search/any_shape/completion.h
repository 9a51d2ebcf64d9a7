// The smallest completion of a grid of any shape, on the board of any shape.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/search/any_shape/board.h"

namespace search::any_shape {

// The smallest valid completion of a grid whose filled cells hold numbers 1 .. size that repeat
// in no unit: true with the numbers of all cells in `numbers`, false when there is none. The own
// search may try `budget` branches (in cell order, as branching.h says); then the SAT solver
// settles the grid from the propagated board.
bool CompleteGrid(const int* puzzle, const Layout& layout, long budget,
                  std::array<std::uint8_t, kMaxCells>& numbers);

}  // namespace search::any_shape
