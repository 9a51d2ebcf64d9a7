// The search behind BruteForceRecursive: the first valid completion in cell order, found fast.
#pragma once

namespace search {

// Branches the own search may try before the SAT solver takes over. Every 9 x 9 puzzle and
// ordinary larger ones need far fewer; a hard tail of 16 x 16 puzzles reaches it within a few
// milliseconds and is left to the SAT solver.
inline constexpr long kSearchBudget = 2000;

// Completes the grid with its smallest valid completion: the one whose numbers for the empty
// cells, taken in cell index order, are smallest. True with the completion written into the
// empty cells; false with every empty cell holding 0 when there is none, and at once, with no
// cell changed, when no cell is empty or the block shape does not fit `size`. The own search
// may try `searchBudget` branches before the SAT solver takes over.
bool CompleteSmallest(int* puzzle, int size, long searchBudget);

}  // namespace search
