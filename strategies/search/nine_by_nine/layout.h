// The geometry of a 9 x 9 grid with 3 x 3 blocks as cell sets (cell_set.h).
#pragma once

#include <array>
#include <cstdint>

#include "strategies/search/nine_by_nine/cell_set.h"

namespace search::nine_by_nine {

// The rows, the columns and the blocks.
inline constexpr std::array<CellSet, 27> kUnits = [] {
    std::array<CellSet, 27> units{};
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9;
        const int c = cell % 9;
        units[r] = units[r] | SingleCell(cell);
        units[9 + c] = units[9 + c] | SingleCell(cell);
        units[18 + r / 3 * 3 + c / 3] = units[18 + r / 3 * 3 + c / 3] | SingleCell(cell);
    }
    return units;
}();

// Every cell that shares a row, a column or a block with `cell`, the cell itself left out.
inline constexpr std::array<CellSet, 81> kPeers = [] {
    std::array<CellSet, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
        for (int other = 0; other < 81; ++other) {
            const int r = cell / 9;
            const int c = cell % 9;
            const int ro = other / 9;
            const int co = other % 9;
            const bool sameBlock = r / 3 == ro / 3 && c / 3 == co / 3;
            if (other != cell && (r == ro || c == co || sameBlock)) {
                peers[cell] = peers[cell] | SingleCell(other);
            }
        }
    }
    return peers;
}();

// The same by the bit of the cell in the first or the second word of a cell set, so that a set's
// peers need no conversion to cell indices (bits that stand for no cell have none).
inline constexpr std::array<CellSet, 64> kPeersOfLowBit = [] {
    std::array<CellSet, 64> peers{};
    for (int bit = 0; bit < 64; ++bit) {
        if ((bit & 31) < 27) {
            peers[bit] = kPeers[CellAt(bit, false)];
        }
    }
    return peers;
}();
inline constexpr std::array<CellSet, 27> kPeersOfHighBit = [] {
    std::array<CellSet, 27> peers{};
    for (int bit = 0; bit < 27; ++bit) {
        peers[bit] = kPeers[CellAt(bit, true)];
    }
    return peers;
}();

}  // namespace search::nine_by_nine
