// The puzzle grid: a flat, row-major array of cells and its side length `size`; the block shape
// of the single-puzzle path is in grid/block_size.h. The words (cell index, empty, unit, block
// row and column …) are those of the glossary in docs/architecture.md.
#pragma once

// Room for the largest grid, 16 x 16, whatever the size actually read.
inline constexpr int kMaxSize = 16;
inline constexpr int kMaxCells = kMaxSize * kMaxSize;
