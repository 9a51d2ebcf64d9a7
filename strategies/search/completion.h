// The searches on the board of any shape.
#pragma once

#include "strategies/search/board.h"
#include "strategies/search/branching.h"

namespace search {

// The smallest completion of a propagated board, found as branching.h says. kFound leaves it in
// `board`, kNone leaves `board` in no particular state; kGaveUp when `budget` branches did not
// settle it.
Outcome SmallestCompletion(Board& board, const Layout& layout, long budget);

}  // namespace search
