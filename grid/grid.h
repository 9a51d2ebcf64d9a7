// The puzzle grid: a flat, row-major array of cells and its side length `size`; the block
// shape of the single-puzzle path is in grid/block_size.h.
//
// Vocabulary used throughout the program:
//   cell index  r * size + c for row r, column c (both from 0);
//   empty       a cell value <= 0; values 1 .. size are placed numbers, values above size are
//               filled but can never be part of a valid grid;
//   unit        a row, a column or a block of `size` cells;
//   block       addressed by its block column bx and block row by; s_blockSizeX columns wide and
//               s_blockSizeY rows tall, read row by row, each row left to right.
#pragma once

// Room for the largest grid, 16 x 16, whatever the size actually read.
inline constexpr int kMaxSize = 16;
inline constexpr int kMaxCells = kMaxSize * kMaxSize;
