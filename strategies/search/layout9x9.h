// The geometry of a 9 x 9 grid with 3 x 3 blocks: every cell's peers, and tables for the rows,
// columns and blocks within a band's lane (cell_set9x9.h).
#pragma once

#include <array>
#include <cstdint>

#include "strategies/search/cell_set9x9.h"

namespace search::nine {

inline constexpr Band kRowOfBand = 0x1FF;
// One bit in each of a band's rows: times a set of columns, those columns in all three rows.
inline constexpr Band kEveryRow = 1U | (1U << 9) | (1U << 18);

// Every cell that shares a row, a column or a block with `cell`, the cell itself left out.
inline constexpr std::array<Cells, 81> kPeers = [] {
    std::array<Cells, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
        for (int other = 0; other < 81; ++other) {
            const int r = cell / 9;
            const int c = cell % 9;
            const int ro = other / 9;
            const int co = other % 9;
            const bool sameBlock = r / 3 == ro / 3 && c / 3 == co / 3;
            if (other != cell && (r == ro || c == co || sameBlock)) {
                peers[cell] = peers[cell] | CellSet(other);
            }
        }
    }
    return peers;
}();

// For a band's three rows' union (or any 9-bit set of columns): bit j set when the columns of
// block j within it hold exactly one / at least one member.
inline constexpr std::array<std::uint8_t, 512> kBlocksWithOne = [] {
    std::array<std::uint8_t, 512> table{};
    for (int columns = 0; columns < 512; ++columns) {
        for (int j = 0; j < 3; ++j) {
            const int triple = (columns >> (3 * j)) & 7;
            if (triple == 1 || triple == 2 || triple == 4) {
                table[columns] = static_cast<std::uint8_t>(table[columns] | (1U << j));
            }
        }
    }
    return table;
}();
inline constexpr std::array<std::uint8_t, 512> kBlocksWithAny = [] {
    std::array<std::uint8_t, 512> table{};
    for (int columns = 0; columns < 512; ++columns) {
        for (int j = 0; j < 3; ++j) {
            if (((columns >> (3 * j)) & 7) != 0) {
                table[columns] = static_cast<std::uint8_t>(table[columns] | (1U << j));
            }
        }
    }
    return table;
}();

// The cells of the rows (bit i: row i) or blocks (bit j: block j) of a band named by a 3-bit set.
inline constexpr std::array<Band, 8> kRowsOfBand = [] {
    std::array<Band, 8> table{};
    for (int rows = 0; rows < 8; ++rows) {
        for (int i = 0; i < 3; ++i) {
            if ((rows >> i & 1) != 0) {
                table[rows] |= kRowOfBand << (9 * i);
            }
        }
    }
    return table;
}();
inline constexpr std::array<Band, 8> kBlocksOfBand = [] {
    std::array<Band, 8> table{};
    for (int blocks = 0; blocks < 8; ++blocks) {
        for (int j = 0; j < 3; ++j) {
            if ((blocks >> j & 1) != 0) {
                table[blocks] |= (Band{7} << (3 * j)) * kEveryRow;
            }
        }
    }
    return table;
}();

// Every meeting of a block with a row or a column: the shared cells, and the rest of either unit.
struct Meeting {
    Cells meet;
    Cells blockRest;
    Cells lineRest;
};

inline constexpr std::array<Meeting, 54> kMeetings = [] {
    std::array<Meeting, 54> meetings{};
    int n = 0;
    for (int block = 0; block < 9; ++block) {
        for (int line = 0; line < 6; ++line) {
            Meeting m{};
            for (int cell = 0; cell < 81; ++cell) {
                const int r = cell / 9;
                const int c = cell % 9;
                const bool inBlock = r / 3 == block / 3 && c / 3 == block % 3;
                // lines 0-2: the block's rows, 3-5: its columns
                const bool inLine = line < 3 ? r == block / 3 * 3 + line
                                             : c == block % 3 * 3 + line - 3;
                const Cells one = CellSet(cell);
                if (inBlock && inLine) {
                    m.meet = m.meet | one;
                } else if (inBlock) {
                    m.blockRest = m.blockRest | one;
                } else if (inLine) {
                    m.lineRest = m.lineRest | one;
                }
            }
            meetings[n++] = m;
        }
    }
    return meetings;
}();

}  // namespace search::nine
