#include "puzzle_file/open_puzzle.h"

#include <climits>
#include <cstdio>

#include "grid/block_size.h"
#include "grid/grid.h"
#include "puzzle_file/byte_source.h"

namespace {

// Value of a cell character, or -1 for a character that stands for no cell.
int CellValue(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    return -1;
}

int MarkerDigit(char character) {
    return (character >= '0' && character <= '9') ? character - '0' : -1;
}

// Counts without overflowing on absurdly long rows.
void CountUp(int& count) {
    if (count < INT_MAX) {
        ++count;
    }
}

struct ReaderState {
    int cellCount = 0;
    int rowLength = 0;
    int width = 0;
    char character = 'A';
};

// An LF: fixes the width at the first row that holds a cell, and checks every later row's length.
bool EndRow(ReaderState& state) {
    if (state.width == 0) {
        if (state.rowLength > kMaxSize) {
            std::printf("Error reading: size too large %d (max 16*16)\n", state.rowLength);
            return false;
        }
        state.width = state.rowLength;
    } else if (state.rowLength != state.width) {
        std::printf("Error reading: line size mismatch %d != %d\n", state.rowLength, state.width);
        return false;
    }
    state.rowLength = 0;
    return true;
}

// A marker takes the next character as its digit, whatever it is; the end test is not asked.
bool ReadMarker(ByteSource& source, ReaderState& state, int& blockSize, const char* message) {
    if (ReadChar(source, state.character) <= 0) {
        std::printf("%s", message);
        return false;
    }
    blockSize = MarkerDigit(state.character);
    return true;
}

bool StoreCell(int* cells, ReaderState& state, int value) {
    if (state.width > 0 && state.cellCount >= state.width * state.width) {
        std::printf("Error reading: too many lines\n");
        return false;
    }
    // Only a first row can run past the grid, and it is rejected at its LF or at the end of
    // data; its cells beyond the last one there is room for are counted but not stored.
    if (state.cellCount < kMaxCells) {
        cells[state.cellCount] = value;
    }
    CountUp(state.cellCount);
    CountUp(state.rowLength);
    return true;
}

bool ReadCharacter(ByteSource& source, ReaderState& state, int* cells) {
    const int result = ReadChar(source, state.character);
    if (result <= 0) {
        std::printf("Error reading: read returns %d (buf=%c)\n", result, state.character);
        return false;
    }
    switch (state.character) {
        case '\n':
            return EndRow(state);
        case 'x':
        case 'X':
            return ReadMarker(source, state, s_blockSizeX,
                              "Error reading block size X parameter\n");
        case 'y':
        case 'Y':
            return ReadMarker(source, state, s_blockSizeY,
                              "Error reading block size Y parameter\n");
        default:
            break;
    }
    const int value = CellValue(state.character);
    if (value < 0) {
        std::printf("Error reading: invalid number %d\n", -1);
        return false;
    }
    return StoreCell(cells, state, value);
}

// Settles the block shape for the width read; false after a message when there is none.
bool SetBlockShape(int width) {
    switch (width) {
        case 9:
            s_blockSizeX = 3;
            s_blockSizeY = 3;
            return true;
        case 16:
            s_blockSizeX = 4;
            s_blockSizeY = 4;
            return true;
        case 6:
        case 12:
            if (s_blockSizeX <= 0 || s_blockSizeY <= 0) {
                std::printf("Error: missing block size parameters\n");
                return false;
            }
            // Blocks that do not tile the grid would send every block sweep outside it.
            if (s_blockSizeX * s_blockSizeY != width) {
                std::printf("Error: block size x%d y%d does not fit size %d\n", s_blockSizeX,
                            s_blockSizeY, width);
                return false;
            }
            return true;
        default:
            std::printf("Error: unsupported size(%d) 6,9,12,16 square required\n", width);
            return false;
    }
}

}  // namespace

std::unique_ptr<int[]> OpenPuzzle(const char* path, int& size) {
    const std::unique_ptr<ByteSource> source = OpenByteSource(path);
    auto cells = std::make_unique<int[]>(kMaxCells);
    ReaderState state;
    while (!AtEnd(*source)) {
        if (!ReadCharacter(*source, state, cells.get())) {
            return nullptr;
        }
    }
    if (!SetBlockShape(state.width)) {
        return nullptr;
    }
    size = state.width;
    return cells;
}
