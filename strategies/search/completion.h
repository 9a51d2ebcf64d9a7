// The depth-first search for the first completion of a propagated board in cell order.
#pragma once

#include "strategies/search/board.h"

namespace search {

enum class Outcome { kFound, kNone, kGaveUp };

// The first completion in cell order: the one whose numbers for the open cells, taken in cell
// index order, are smallest. It branches on the first open cell at or after `from` (every cell
// before it must be placed), trying its candidates in ascending order, and propagates after
// every choice; since propagation removes only numbers that no completion of the branch holds,
// the branches meet the completions in the same order as without it. kFound leaves the
// completion in `board`, kNone leaves `board` in no particular state. Every branch costs one
// unit of `budget`; kGaveUp when it has run out.
Outcome FindFirstCompletion(Board& board, const Layout& layout, int from, long& budget);

}  // namespace search
