// Equivalent rewrites of a grid: the same puzzle to a person, with its numbers relabelled, its
// bands and stacks, the rows within each band and the columns within each stack reordered, and,
// where blocks are square, rows and columns swapped. A search whose speed depends on how a
// collection happens to be written shows it on such rewrites.
#pragma once

#include <array>
#include <cstdint>

#include "grid/grid.h"

namespace grid {

// One rewrite of grids of one shape: the cell at row r, column c of the rewritten grid is the
// original's at row rowOf[r], column columnOf[c] (or, transposed, at row rowOf[c], column
// columnOf[r]), with its number n written as number[n].
struct Orientation {
    int size = 0;
    bool transposed = false;
    std::array<std::uint8_t, kMaxSize> rowOf{};
    std::array<std::uint8_t, kMaxSize> columnOf{};
    std::array<std::uint8_t, kMaxSize + 1> number{};  // number[0] = 0: empty stays empty
};

// A rewrite of size x size grids with blocks `blockX` columns wide and `blockY` rows tall, drawn
// from `seed` alone, so that the same seed gives the same rewrite on every build. Transposed
// with probability one half when the blocks are square. The shape must fit the size.
Orientation RandomOrientation(int size, int blockX, int blockY, std::uint64_t seed);

// The seed of the rewrite of puzzle `index` in orientation `orientation` of a collection, drawn
// from the seed of a run: each puzzle of a collection gets a rewrite of its own.
std::uint64_t PuzzleSeed(std::uint64_t runSeed, int orientation, long index);

// Writes the rewritten grid of `grid` into `rewritten`; an empty cell (<= 0) stays 0, a value
// above the size is kept. The two must not overlap.
void Rewrite(const Orientation& orientation, const int* grid, int* rewritten);

// The other way: the original grid of a rewritten one, such as the rewritten puzzle's solution.
void MapBack(const Orientation& orientation, const int* rewritten, int* grid);

}  // namespace grid
