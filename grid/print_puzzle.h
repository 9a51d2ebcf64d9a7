// The console rendering of a grid.
#pragma once

#include <cstddef>

class TextOutput;

// The rendering: "|" at the left edge and after every block across, a dash line above the grid
// and below every block row. 1 .. 9 are digits, 10 .. 15 are "A" .. "F", and every other value
// (empty, negative, 16 or more) is a space.
//
// The longest rendering, of a 16 x 16 grid: 33 lines of 33 characters and a line feed.
inline constexpr std::size_t kMaxRendering = std::size_t{33} * 34;

// Writes the rendering to standard output.
void PrintPuzzle(const int* puzzle, int size);

// Adds the rendering to `out`.
void PrintPuzzle(const int* puzzle, int size, TextOutput& out);
