// The backtracking search, the last resort of the solver.
#pragma once

// Completes the grid with what a depth-first search would find that fills the first empty cell
// in index order with its candidates in ascending order and accepts a full grid only when it
// passes CheckPuzzle: true with the first valid completion in that order (the smallest numbers
// for the empty cells, taken in cell index order); false, with every empty cell holding 0, when
// there is none; false, with nothing changed, when no cell is empty. The search that finds it
// propagates and falls back to a SAT solver on hard grids (docs/search-design.md).
bool BruteForceRecursive(int* puzzle, int size);
