#include "strategies/search/brute_force_recursive.h"

#include "grid/block_size.h"
#include "strategies/search/smallest_completion.h"

bool BruteForceRecursive(int* puzzle, int size) {
    // Any search that returns the first valid completion in cell order answers the same as
    // trying the cells in order; this one also answers fast.
    return search::CompleteSmallest(puzzle, size, s_blockSizeX, s_blockSizeY,
                                    search::SearchBudget(size));
}
