// Whole-grid questions that change nothing: is every cell filled, and is the grid solved.
#pragma once

// True when no cell is empty; a value above size counts as filled.
bool CheckFilled(const int* puzzle, int size);

// True when the unit holds every number 1 .. size exactly once.
bool CheckRow(const int* puzzle, int size, int row);
bool CheckCol(const int* puzzle, int size, int col);
bool CheckBlock(const int* puzzle, int size, int bx, int by);

// True when every row, column and block passes; rows and columns are checked interleaved
// (row 0, column 0, row 1, ...), then the blocks, and the first failure ends the check.
bool CheckPuzzle(const int* puzzle, int size);
