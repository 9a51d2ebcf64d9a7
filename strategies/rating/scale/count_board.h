// How many solutions a board of candidates has, such as a player's pencil marks: the numbers
// placed, and every open cell's number among its candidates.
#pragma once

#include "strategies/layout.h"
#include "strategies/rating/board.h"

namespace rating::scale {

// Branch points the count may take before it gives up: far more than any 9 x 9 board needs,
// and few enough that no board holds a thread for long.
inline constexpr long kCountBudget = 200000;

// The solutions of the board counted up to `limit`: min(solutions, limit), or -1 when the count
// took more than kCountBudget branch points.
long CountBoardSolutions(const Board& board, const Layout& layout, long limit);

}  // namespace rating::scale
