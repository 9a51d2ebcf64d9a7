// Random grids for the differential tests, drawn from a seeded generator so that every run
// sees the same ones.
#pragma once

#include <ostream>
#include <random>
#include <string>

#include "test_grids.h"

struct GridShape {
    int size;
    int x;  // block width in columns
    int y;  // block height in rows
};

inline void PrintTo(const GridShape& shape, std::ostream* os) {
    *os << shape.size << "x" << shape.size << " with blocks " << shape.x << " wide, " << shape.y
        << " tall";
}

// A name for test names, such as 12x12_4wide3tall.
inline std::string ShapeName(const GridShape& shape) {
    return std::to_string(shape.size) + "x" + std::to_string(shape.size) + "_" +
           std::to_string(shape.x) + "wide" + std::to_string(shape.y) + "tall";
}

// Every block shape the program reads.
inline constexpr GridShape kGridShapes[] = {{6, 3, 2},  {6, 2, 3},  {6, 1, 6},  {6, 6, 1},
                                            {9, 3, 3},  {12, 4, 3}, {12, 3, 4}, {12, 2, 6},
                                            {12, 6, 2}, {16, 4, 4}};

// A valid, complete grid: a fixed pattern with its numbers relabelled, its rows shuffled within
// each band of blocks, its bands shuffled, and its columns and stacks alike. Makes its shape the
// process-wide block shape, which the unit queries read.
Cells RandomSolvedGrid(const GridShape& shape, std::mt19937& random);

// A puzzle of the solution with one solution: the cells, in a random order, tried one by one
// until `share` of them have been tried, and each emptied when the puzzle keeps one solution.
Cells RandomProperPuzzle(const GridShape& shape, const Cells& solution, double share,
                         std::mt19937& random);

// Empties each cell with probability `share`; an emptied cell holds 0, or -1 when `negative`.
void EmptyCells(Cells& cells, int size, double share, bool negative, std::mt19937& random);

// Places `count` times a random candidate of a random empty cell (one that has candidates), so
// that no unit holds a number twice; the grid may be left without completion.
void PlaceRandomCandidates(Cells& cells, int size, int count, std::mt19937& random);

// Writes a random value from `low` to `high` into `count` random cells.
void OverwriteCells(Cells& cells, int size, int count, int low, int high, std::mt19937& random);
