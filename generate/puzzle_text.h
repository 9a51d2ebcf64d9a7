// A puzzle made, written as the puzzle file sudoku reads (the one-line form is one_line's).
#pragma once

#include <string>

namespace generate {

// One row a line, each ended by a line feed; for 6 x 6 and 12 x 12 first the marker line of the
// block shape, such as "x3y2". A 16 cannot be written in a puzzle file; the caller leaves none.
std::string PuzzleFile(const int* puzzle, int size, int blockX, int blockY);

}  // namespace generate
