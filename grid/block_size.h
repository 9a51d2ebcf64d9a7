// The block shape of the one puzzle that a run of `sudoku` reads: process-wide, written only by
// the puzzle file reader and read by the single-puzzle path (the checks, the rendering, the
// phases and the search's entry). Everything that may run on several threads takes the block
// shape as arguments instead and does not include this header.
#pragma once

// Block width in columns and block height in rows; -1 until the puzzle file reader sets them.
// Every block-aware operation relies on s_blockSizeX * s_blockSizeY == size.
extern int s_blockSizeX;
extern int s_blockSizeY;

// Index of cell (i, j) inside block (bx, by): i is the row within the block, j the column.
inline int BlockCellIndex(int size, int bx, int by, int i, int j) {
    return (by * s_blockSizeY + i) * size + bx * s_blockSizeX + j;
}
