// The geometry of one band of a 9 x 9 grid with 3 x 3 blocks (three rows of nine cells), which
// the 9 x 9 phases and the 9 x 9 search both keep their sets of cells in: bit 9 * (row within
// the band) + column.
#pragma once

#include <cstdint>

using BandCells = std::uint32_t;

inline constexpr BandCells kRowCells = 0x1FF;  // row 0 of a band
// Column 0 of a band, one cell in each row: times a set of columns, those columns in every row.
inline constexpr BandCells kColumnCells = 0x40201;
inline constexpr BandCells kBlockCells = 0x1C0E07;  // the left block of a band
inline constexpr BandCells kBandCells = 0x7FFFFFF;  // all 27 cells
static_assert(kBandCells == (BandCells{1} << 27) - 1, "a band's 27 cells fit its word");
