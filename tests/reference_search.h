// The plain backtracking search that defines what BruteForceRecursive answers.
#pragma once

// Fills the first empty cell in index order with each of its candidates in ascending order and
// recurses; a full grid counts only when it passes CheckPuzzle. True with the first valid
// completion in that order; false, with every cell it filled holding 0 again, when there is
// none or when no cell is empty. Its time grows without bound on hard or conflicting grids, so
// each placement costs one unit of `budget`; once that is below 0 the result means nothing and
// the grid is left in no particular state.
bool ReferenceBruteForce(int* puzzle, int size, long& budget);
