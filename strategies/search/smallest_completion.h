// The search behind BruteForceRecursive: the first valid completion in cell order, found fast.
#pragma once

namespace search {

// Branches the own search may try before the SAT solver takes over. Up to 12 x 12 the own
// search settles every puzzle of the collections well within it, in at most a few
// milliseconds, and faster than the SAT solver; on 16 x 16 grids a hard tail would take it
// seconds, and the SAT solver takes over after a few milliseconds.
inline long SearchBudget(int size) {
    return size <= 12 ? 20000 : 2000;
}

// Completes the grid with its smallest valid completion: the one whose numbers for the empty
// cells, taken in cell index order, are smallest. True with the completion written into the
// empty cells; false with every empty cell holding 0 when there is none, and at once, with no
// cell changed, when no cell is empty or the block shape (blocks `blockX` columns wide and
// `blockY` rows tall) does not fit `size`. The own search may try `searchBudget` branches before
// the SAT solver takes over. It keeps no state between calls that another thread could see, so
// several threads may complete grids at once.
bool CompleteSmallest(int* puzzle, int size, int blockX, int blockY, long searchBudget);

// The branches the searches of the calling thread have made so far (each a number tried in a
// cell), a measure of their work that does not depend on the machine.
long BranchesOnThisThread();

}  // namespace search
