// A naked subset with a pseudo-cell: two cells of a unit of which one at least takes one of
// `extras` act together as one cell holding those numbers. With k other cells of the unit that
// hold k + 1 numbers in all, they form a naked subset whose numbers leave the unit's other
// cells. The unique rectangles and loops of type 3 and the bivalue universal grave of type 3
// conclude so.
#pragma once

#include <vector>

#include "strategies/layout.h"
#include "strategies/rating/board.h"
#include "strategies/rating/scale/step.h"

namespace rating::scale {

struct PseudoSubset {
    std::vector<int> cells;  // the k other cells
    std::vector<Candidate> eliminations;
};

// The first such subset in `unit` with the pseudo-cell of `a` and `b`, smallest k first (1 to
// 3), that removes a candidate; false when there is none.
bool FindPseudoSubset(const Board& board, const Layout& layout, int unit, int a, int b,
                      NumberSet extras, PseudoSubset& subset);

}  // namespace rating::scale
