// The two written forms of a puzzle made: the one line sudoku-batch reads, and the puzzle file
// sudoku reads. Kept here, small, until the project has one module for the line form.
#pragma once

#include <string>

namespace generate {

// "0" for an empty cell, "1" .. "9", then "A" .. "G" for 10 .. 16; no line feed.
std::string PuzzleLine(const int* puzzle, int size);

// One row a line, each ended by a line feed; for 6 x 6 and 12 x 12 first the marker line of the
// block shape, such as "x3y2". A 16 cannot be written in a puzzle file; the caller leaves none.
std::string PuzzleFile(const int* puzzle, int size, int blockX, int blockY);

}  // namespace generate
