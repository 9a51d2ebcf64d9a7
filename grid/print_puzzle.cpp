#include "grid/print_puzzle.h"

#include <cstdio>

#include "grid/grid.h"

namespace {

void PrintDashLine(int width) {
    for (int i = 0; i < width; ++i) {
        std::putchar('-');
    }
    std::putchar('\n');
}

void PrintCell(int value) {
    if (value >= 1 && value <= 9) {
        std::printf("%d", value);
    } else if (value >= 10 && value <= 15) {
        std::printf("%c", 'A' + (value - 10));
    } else {
        std::printf(" ");
    }
}

}  // namespace

void PrintPuzzle(const int* puzzle, int size) {
    const int width = size + s_blockSizeY + 1;
    PrintDashLine(width);
    // The counters run on across rows; with a block width that divides the size the column
    // counter is back at 0 at every row end.
    int colCounter = 0;
    int rowCounter = 0;
    for (int r = 0; r < size; ++r) {
        std::putchar('|');
        for (int c = 0; c < size; ++c) {
            PrintCell(puzzle[r * size + c]);
            if (++colCounter >= s_blockSizeX) {
                std::putchar('|');
                colCounter = 0;
            }
        }
        std::putchar('\n');
        if (++rowCounter >= s_blockSizeY) {
            rowCounter = 0;
            PrintDashLine(width);
        }
    }
}
