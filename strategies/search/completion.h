// Depth-first searches for completions of a propagated board.
#pragma once

#include "strategies/search/board.h"

namespace search {

enum class Outcome { kFound, kNone, kGaveUp };

// Looks for any completion, branching on an open cell with the fewest candidates. kFound leaves
// the completion in `board`. Every branch tried costs one unit of `budget`; kGaveUp when it has
// run out, with `board` in no particular state.
Outcome FindCompletion(Board& board, const Layout& layout, long& budget);

// The smallest completion in cell order: the numbers of the open cells, taken in cell index
// order, compared lexicographically. It takes any completion as a witness, then settles the
// cells in index order: while some completion has a smaller number in the cell than the
// witness, that completion becomes the witness; then the cell keeps the witness's number.
// kFound leaves the smallest completion in `board`; budget as for FindCompletion.
Outcome FindSmallestCompletion(Board& board, const Layout& layout, long& budget);

}  // namespace search
