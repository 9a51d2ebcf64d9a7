// The puzzle file reader.
#pragma once

#include <memory>

// Reads the named puzzle file: rows of cell characters ("0" empty, "1" .. "9", "A" .. "F" or
// "a" .. "f"), each row ended by LF, with block-size markers ("x"/"X", "y"/"Y" and one digit)
// anywhere. The first row fixes the width, which must be 6, 9, 12 or 16.
//
// On success returns room for 256 cells holding the grid in its first size * size entries
// (cells the file did not supply are 0), writes `size` and has set s_blockSizeX and
// s_blockSizeY. On failure prints exactly one message beginning with "Error", leaves `size`
// alone and returns null.
std::unique_ptr<int[]> OpenPuzzle(const char* path, int& size);
