// Grids for tests, written the way a puzzle file writes them.
#pragma once

#include <array>
#include <string>

#include "grid/grid.h"

using Cells = std::array<int, kMaxCells>;

// Sets the block shape: `x` columns wide, `y` rows tall.
void SetBlockShape(int x, int y);

// Cells from rows of cell characters ("0" empty, "1" .. "9", "A" .. "F") separated by "/";
// "." stands for -1. Cells past the given ones are 0.
Cells GridFromRows(const std::string& rows);

// The rows of a grid as cell characters, "/" between rows, for readable failure messages; "."
// stands for a negative value and "+" for one above 16.
std::string RowsOf(const Cells& cells, int size);

// A valid, complete grid for blocks `x` wide and `y` tall, as the lines of a puzzle file
// (each row ended by LF). In a 16 x 16 grid the cells of 16 are empty, as no character
// stands for 16.
std::string SolvedGridFile(int x, int y);
