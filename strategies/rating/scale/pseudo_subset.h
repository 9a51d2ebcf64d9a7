// Subsets with a pseudo-cell: two cells of a unit of which one at least takes one of `extras`
// act together as one cell. Naked: with k other cells of the unit that hold k + 1 numbers in
// all with `extras`, they form a naked subset whose numbers leave the unit's other cells.
// Hidden: where the two see each other and hold the numbers `pair` besides their extras (as in
// a deadly pattern), at most one of them takes a number of `pair`; k other cells that hold, with
// them, every place in the unit of `pair` and of k - 1 numbers more take those k + 1 numbers and
// lose their other candidates. The unique rectangles and loops of type 3 and the bivalue
// universal grave of type 3 conclude so.
#pragma once

#include <vector>

#include "strategies/layout.h"
#include "strategies/rating/board.h"
#include "strategies/rating/scale/step.h"

namespace rating::scale {

struct PseudoSubset {
    std::vector<int> cells;  // the k other cells
    std::vector<Candidate> eliminations;
    bool hidden = false;
};

// The first naked subset in `unit` with the pseudo-cell of `a` and `b`, smallest k first (1 to
// 3), that removes a candidate; false when there is none.
bool FindPseudoSubset(const Board& board, const Layout& layout, int unit, int a, int b,
                      NumberSet extras, PseudoSubset& subset);

// Every subset in `unit` with the pseudo-cell of `a` and `b` that removes a candidate, k = 1 to
// 3: for each k the naked ones, then the hidden ones, each in the order of the unit's cells.
void PseudoSubsets(const Board& board, const Layout& layout, int unit, int a, int b, NumberSet pair,
                   NumberSet extras, std::vector<PseudoSubset>& found);

}  // namespace rating::scale
