// What a sudoku_shape handle holds: the grid's shape and the rater of that shape, built once.
#pragma once

#include <array>

#include "grid/grid.h"
#include "library/include/sudoku/sudoku.h"
#include "strategies/rating/rater.h"

struct sudoku_shape {
    sudoku_shape(int size, int blockX, int blockY)
        : size(size), blockX(blockX), blockY(blockY), rater(size, blockX, blockY) {}

    int size;
    int blockX;
    int blockY;
    rating::Rater rater;  // keeps no state between calls, so threads share it
};

namespace api {

using Cells = std::array<int, kMaxCells>;

// SUDOKU_OK when `shape` and `grid` are given and every cell is 0 .. size, with the cells
// copied into `cells` and the number of empty ones in `empty` when given; else the error, with
// its message.
int ReadGrid(const sudoku_shape* shape, const int* grid, Cells& cells, int* empty = nullptr);

}  // namespace api
