// The console rendering of a grid.
#pragma once

// Writes the grid to standard output: "|" at the left edge and after every block across, a dash
// line above the grid and below every block row. 1 .. 9 are digits, 10 .. 15 are "A" .. "F", and
// every other value (empty, negative, 16 or more) is a space.
void PrintPuzzle(const int* puzzle, int size);
