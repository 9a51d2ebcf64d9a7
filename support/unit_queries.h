// Questions about one unit or one cell, answered afresh from the current cell values.
#pragma once

#include <array>

#include "grid/grid.h"

// Entry k speaks of the number k + 1 and holds 0 or 1; only the first `size` entries are used,
// the rest stay 0.
using Flags = std::array<int, kMaxSize>;

// Availability flags: entry k is 1 when k + 1 does not occur in the unit. Empty cells and values
// above size are ignored.
Flags GetRowNumbers(const int* puzzle, int size, int row);
Flags GetColNumbers(const int* puzzle, int size, int col);
Flags GetBlockNumbers(const int* puzzle, int size, int bx, int by);

// Membership: true when some cell of the unit holds exactly `number`, compared without a range
// test (so 0 is "in" any unit with a cell holding 0).
bool IsNumInRow(const int* puzzle, int size, int row, int number);
bool IsNumInCol(const int* puzzle, int size, int col, int number);
bool IsNumInBlock(const int* puzzle, int size, int bx, int by, int number);

// Candidate flags: entry k is 1 when the empty cell may take k + 1, being absent from its row,
// column and block; a filled cell has none.
Flags GetValidNumbers(const int* puzzle, int size, int cell);
