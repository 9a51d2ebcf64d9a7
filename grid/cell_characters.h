// How a cell is written as text: `0` for an empty cell, `1` … `9`, then `A` … `G` for 10 … 16,
// as the one-line form and the puzzle files written by sudoku-generate have it. (The reader of
// puzzle files knows no character for 16; the printed grids draw empty cells as blanks.)
#pragma once

// Entry n is the character of the number n, entry 0 that of an empty cell.
inline constexpr char kCellCharacters[] = "0123456789ABCDEFG";
