#include "grid/print_puzzle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "grid/block_size.h"
#include "grid/text_output.h"

namespace {

// Empty cells, and values that no character stands for, show as a space. A table and one
// unsigned comparison instead of range tests: the rendering is written before every search.
char CellCharacter(int value) {
    static constexpr std::array<char, 16> kCharacters = {' ', '1', '2', '3', '4', '5', '6', '7',
                                                         '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    const auto index = static_cast<unsigned>(value);
    return index < kCharacters.size() ? kCharacters[index] : ' ';
}

// The rendering of a 9 x 9 grid with 3 x 3 blocks, the commonest, is a fixed frame with the
// cells at fixed places.
constexpr int kNineLine = 14;  // 13 characters and a line feed
constexpr int kNineLength = 13 * kNineLine;

struct NineFrame {
    std::array<char, kNineLength> text{};
    std::array<std::uint8_t, 81> cellAt{};
};

constexpr NineFrame MakeNineFrame() {
    NineFrame frame;
    for (int line = 0; line < 13; ++line) {
        for (int i = 0; i < 13; ++i) {
            const bool dashes = line % 4 == 0;
            frame.text[line * kNineLine + i] = dashes ? '-' : (i % 4 == 0 ? '|' : ' ');
        }
        frame.text[line * kNineLine + 13] = '\n';
    }
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9;
        const int c = cell % 9;
        frame.cellAt[cell] = static_cast<std::uint8_t>((1 + r + r / 3) * kNineLine + 1 + c + c / 3);
    }
    return frame;
}

constexpr NineFrame kNineFrame = MakeNineFrame();

char* RenderNine(const int* puzzle, char* out) {
    std::memcpy(out, kNineFrame.text.data(), kNineLength);
    for (int cell = 0; cell < 81; ++cell) {
        out[kNineFrame.cellAt[cell]] = CellCharacter(puzzle[cell]);
    }
    return out + kNineLength;
}

// At most kMaxRendering characters.
static_assert(kMaxRendering <= TextOutput::kCapacity, "a rendering is written in one piece");
char* Render(const int* puzzle, int size, char* out) {
    if (size == 9 && s_blockSizeX == 3 && s_blockSizeY == 3) {
        return RenderNine(puzzle, out);
    }
    const int width = size + s_blockSizeY + 1;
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
    return out;
}

}  // namespace

void PrintPuzzle(const int* puzzle, int size) {
    TextOutput out;
    PrintPuzzle(puzzle, size, out);
}

void PrintPuzzle(const int* puzzle, int size, TextOutput& out) {
    out.Wrote(Render(puzzle, size, out.Room(kMaxRendering)));
}
