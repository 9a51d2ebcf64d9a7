// A plain count of completions, written apart from the program's, to check its counts against.
#pragma once

#include "test_grids.h"

// Completions of the grid (cells <= 0 empty) with blocks `x` wide and `y` tall, counted up to
// `limit` by trying every number in every empty cell in cell order; a completion counts when
// every row, column and block holds each number once. Only for small or nearly full grids.
long BruteForceCount(Cells cells, int size, int x, int y, long limit);
