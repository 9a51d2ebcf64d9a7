// What a sudoku_shape handle holds: the grid's shape and the raters of that shape, built once.
#pragma once

#include <array>
#include <string_view>

#include "grid/grid.h"
#include "library/api/status.h"
#include "library/include/sudoku/sudoku.h"
#include "strategies/rating/rater.h"
#include "strategies/rating/scale/scale_rater.h"

struct sudoku_shape {
    sudoku_shape(int size, int blockX, int blockY)
        : size(size),
          blockX(blockX),
          blockY(blockY),
          rater(size, blockX, blockY),
          scaleRater(size, blockX, blockY) {}

    int size;
    int blockX;
    int blockY;
    // Neither keeps state between calls, so threads share them.
    rating::Rater rater;
    rating::scale::ScaleRater scaleRater;
};

namespace api {

using Cells = std::array<int, kMaxCells>;

// Whether the caller gave a place for a function's answer, and what to say when it did not.
struct AnswerPlace {
    bool given;
    std::string_view missing;  // the message, as in "no place for the count given"
};

// SUDOKU_OK when `shape` and `grid` are given and every cell is 0 .. size, with the cells
// copied into `cells` and the number of empty ones in `empty`; else the error, with its message.
int ReadGrid(const sudoku_shape* shape, const int* grid, Cells& cells, int& empty);

// Runs `body(cells, empty)` on the grid read as ReadGrid reads it once the grid holds and the
// answer's place is given, so that no exception leaves the library: the checks of every
// function that answers on a grid.
template <typename Body>
int OnGrid(const sudoku_shape* shape, const int* grid, AnswerPlace answer, Body&& body) noexcept {
    return Guarded([&] {
        Cells cells;  // only the grid's cells are written and read
        int empty = 0;
        const int status = ReadGrid(shape, grid, cells, empty);
        if (status != SUDOKU_OK) {
            return status;
        }
        if (!answer.given) {
            return Fail(SUDOKU_ERROR_NULL, answer.missing);
        }
        return body(cells, empty);
    });
}

}  // namespace api
