#include "test_grids.h"

#include "grid/block_size.h"

void SetBlockShape(int x, int y) {
    s_blockSizeX = x;
    s_blockSizeY = y;
}

Cells GridFromRows(const std::string& rows) {
    Cells cells{};
    int index = 0;
    for (const char ch : rows) {
        if (ch == '/') {
            continue;
        }
        int value = -1;
        if (ch >= '0' && ch <= '9') {
            value = ch - '0';
        } else if (ch >= 'A' && ch <= 'F') {
            value = ch - 'A' + 10;
        }
        cells.at(index++) = value;
    }
    return cells;
}

std::string RowsOf(const Cells& cells, int size) {
    std::string text;
    for (int cell = 0; cell < size * size; ++cell) {
        if (cell > 0 && cell % size == 0) {
            text += '/';
        }
        const int value = cells.at(cell);
        if (value < 0) {
            text += '.';
        } else if (value > 16) {
            text += '+';  // no character stands for it
        } else {
            text += "0123456789ABCDEFG"[value];
        }
    }
    return text;
}

std::string SolvedGridFile(int x, int y) {
    const int size = x * y;
    std::string text;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            // Shifting each row of a band by a block width and each band by one keeps every
            // row, column and block a permutation.
            const int value = (x * (r % y) + r / y + c) % size + 1;
            // No character stands for 16: a 16 x 16 file leaves those cells empty.
            text += "0123456789ABCDEF0"[value];
        }
        text += '\n';
    }
    return text;
}
