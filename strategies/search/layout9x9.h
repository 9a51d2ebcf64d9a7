// The geometry of a 9 x 9 grid with 3 x 3 blocks as sets of cells. A set is three 27-bit words,
// one per band of three rows; in a band's word, bit 9 * i + j is the cell in the band's row i and
// column j. Cell index order is thus the order of the bits, band by band, which is the order the
// search branches in.
#pragma once

#include <array>
#include <cstdint>

namespace search::nine {

using Band = std::uint32_t;
using Cells = std::array<Band, 3>;

inline constexpr Band kFullBand = (Band{1} << 27) - 1;
inline constexpr Band kRowOfBand = 0x1FF;
// One bit in each of a band's rows: times a set of columns, those columns in all three rows.
inline constexpr Band kEveryRow = 1U | (1U << 9) | (1U << 18);

inline constexpr int BandOf(int cell) {
    return cell / 27;
}
inline constexpr Band BitOf(int cell) {
    return Band{1} << (cell % 27);
}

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
                peers[cell][BandOf(other)] |= BitOf(other);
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

}  // namespace search::nine
