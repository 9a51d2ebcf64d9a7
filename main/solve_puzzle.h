// The solve loop: schedules the three phases and the search, and reports every pass.
#pragma once

// Repeats phase 1 while it places numbers; when it stalls on an unfilled grid, tries phase 2,
// then phase 3, then the backtracking search, going back to phase 1 after any progress. Ends
// when the grid is full, when phase 1 meets a cell without candidates, or when the search fails.
void SolvePuzzle(int* puzzle, int size);
