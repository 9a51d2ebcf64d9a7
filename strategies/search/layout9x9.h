// The geometry of a 9 x 9 grid with 3 x 3 blocks as cell sets (cell_set9x9.h): every cell's
// peers and every meeting of a block with a line.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/search/cell_set9x9.h"

namespace search::nine {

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
                const bool inLine =
                    line < 3 ? r == block / 3 * 3 + line : c == block % 3 * 3 + line - 3;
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
