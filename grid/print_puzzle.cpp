#include "grid/print_puzzle.h"

#include <cstdio>
#include <string>

#include "grid/grid.h"

namespace {

char CellCharacter(int value) {
    if (value >= 1 && value <= 9) {
        return static_cast<char>('0' + value);
    }
    if (value >= 10 && value <= 15) {
        return static_cast<char>('A' + (value - 10));
    }
    return ' ';
}

}  // namespace

void PrintPuzzle(const int* puzzle, int size) {
    const int width = size + s_blockSizeY + 1;
    // The rendering is built whole and written at once; it is the same text as writing it
    // character by character.
    const std::string dashLine = std::string(width, '-') + '\n';
    std::string text = dashLine;
    // The counters run on across rows; with a block width that divides the size the column
    // counter is back at 0 at every row end.
    int colCounter = 0;
    int rowCounter = 0;
    for (int r = 0; r < size; ++r) {
        text += '|';
        for (int c = 0; c < size; ++c) {
            text += CellCharacter(puzzle[r * size + c]);
            if (++colCounter >= s_blockSizeX) {
                text += '|';
                colCounter = 0;
            }
        }
        text += '\n';
        if (++rowCounter >= s_blockSizeY) {
            rowCounter = 0;
            text += dashLine;
        }
    }
    std::fputs(text.c_str(), stdout);
}
