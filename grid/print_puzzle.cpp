#include "grid/print_puzzle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>

#include "grid/grid.h"

namespace {

// Empty cells, and values that no character stands for, show as a space. A table and one
// unsigned comparison instead of range tests: the rendering is written before every search.
char CellCharacter(int value) {
    static constexpr std::array<char, 16> kCharacters = {' ', '1', '2', '3', '4', '5', '6', '7',
                                                         '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    const auto index = static_cast<unsigned>(value);
    return index < kCharacters.size() ? kCharacters[index] : ' ';
}

}  // namespace

void PrintPuzzle(const int* puzzle, int size) {
    const int width = size + s_blockSizeY + 1;
    // The rendering is built whole in a buffer and written at once; it is the same text as
    // writing it character by character. A line holds at most 2 * 16 + 1 characters and its
    // line feed, and there are at most 2 * 16 + 1 lines.
    constexpr int kMaxLine = 2 * kMaxSize + 2;
    std::array<char, static_cast<std::size_t>(kMaxLine) * (2 * kMaxSize + 1)> text;
    char* out = text.data();
    const auto dashLine = [&out, width] {
        out = std::fill_n(out, width, '-');
        *out++ = '\n';
    };
    dashLine();
    // The counters run on across rows; with a block width that divides the size the column
    // counter is back at 0 at every row end.
    int colCounter = 0;
    int rowCounter = 0;
    for (int r = 0; r < size; ++r) {
        *out++ = '|';
        for (int c = 0; c < size; ++c) {
            *out++ = CellCharacter(puzzle[r * size + c]);
            if (++colCounter >= s_blockSizeX) {
                *out++ = '|';
                colCounter = 0;
            }
        }
        *out++ = '\n';
        if (++rowCounter >= s_blockSizeY) {
            rowCounter = 0;
            dashLine();
        }
    }
    std::fwrite(text.data(), 1, static_cast<std::size_t>(out - text.data()), stdout);
}
