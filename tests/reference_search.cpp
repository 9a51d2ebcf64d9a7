#include "reference_search.h"

#include "grid/checks.h"
#include "support/unit_queries.h"

namespace {

int FirstEmptyCell(const int* puzzle, int size) {
    for (int cell = 0; cell < size * size; ++cell) {
        if (puzzle[cell] <= 0) {
            return cell;
        }
    }
    return -1;
}

}  // namespace

bool ReferenceBruteForce(int* puzzle, int size, long& budget) {
    const int cell = FirstEmptyCell(puzzle, size);
    if (cell < 0) {
        return false;
    }
    // Every deeper level restores what it changed before returning false, so these candidates
    // stay exact for every try of this level.
    const Flags candidates = GetValidNumbers(puzzle, size, cell);
    for (int k = 0; k < size; ++k) {
        if (candidates[k] == 0) {
            continue;
        }
        if (--budget < 0) {
            return false;
        }
        puzzle[cell] = k + 1;
        const bool solved = CheckFilled(puzzle, size) ? CheckPuzzle(puzzle, size)
                                                      : ReferenceBruteForce(puzzle, size, budget);
        if (solved) {
            return true;
        }
    }
    puzzle[cell] = 0;
    return false;
}
