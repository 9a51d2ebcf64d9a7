#pragma once

#include "strategies/search/any_shape/board.h"

namespace search::any_shape {

// The smallest completion of a propagated board in cell order, found with a SAT solver; true
// leaves it in `board`, false means the board has no completion.
bool SatSmallestCompletion(Board& board, const Layout& layout);

}  // namespace search::any_shape
