// The smallest completion of a 9 x 9 grid with 3 x 3 blocks, on the board of that shape.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/search/branching.h"

namespace search::nine {

// The smallest valid completion of a grid whose filled cells hold numbers 1 .. 9 that repeat in
// no unit: kFound with the numbers of all 81 cells in `numbers`, kNone, or kGaveUp when the
// branches of `budget` did not settle it.
Outcome CompleteGrid(const int* puzzle, long budget, std::array<std::uint8_t, 81>& numbers);

}  // namespace search::nine
