#pragma once

#include "strategies/search/any_shape/board.h"

namespace search::any_shape {

// The smallest completion of a propagated board in cell order, found with a SAT solver; true
// leaves it in `board`, false means the board has no completion.
bool SatSmallestCompletion(Board& board, const Layout& layout);

// The number of completions of a propagated board, counted up to `limit` with the same SAT
// encoding: after each model, a clause that excludes it.
long SatCountCompletions(const Board& board, const Layout& layout, long limit);

}  // namespace search::any_shape
