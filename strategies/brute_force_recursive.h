// The backtracking search, the last resort of the solver.
#pragma once

// Completes the grid by depth-first search: the first empty cell in index order takes its
// candidates in ascending order, and a full grid is accepted only when it passes CheckPuzzle.
// True with the first valid completion in that order (the smallest numbers for the empty cells,
// taken in cell index order); false, with every cell it filled holding 0 again, when there is
// none or when no cell is empty.
bool BruteForceRecursive(int* puzzle, int size);
