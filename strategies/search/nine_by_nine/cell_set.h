// Sets of cells of a 9 x 9 grid with 3 x 3 blocks, one bit per cell in two 64-bit words: the
// first holds the bands of rows 0-2 and 3-5 in its two halves, the second the band of rows 6-8.
// Within a band's 27 bits, bit 9 * i + j is the cell in the band's row i and column j. Cell index
// order is thus the order of the bits, which is the order the search branches in, and most set
// operations are two word operations.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "strategies/band_cells.h"
#include "strategies/bit_count.h"

namespace search::nine_by_nine {

struct CellSet {
    std::uint64_t low;   // bands 0 and 1, at bits 0 and 32
    std::uint64_t high;  // band 2
};

inline constexpr int BandOf(int cell) {
    return cell / 27;
}
inline constexpr BandCells BitOf(int cell) {
    return BandCells{1} << (cell % 27);
}

inline constexpr CellSet FromBands(BandCells b0, BandCells b1, BandCells b2) {
    return {std::uint64_t{b0} | std::uint64_t{b1} << 32, std::uint64_t{b2}};
}
inline constexpr CellSet SingleCell(int cell) {
    const int band = BandOf(cell);
    return FromBands(band == 0 ? BitOf(cell) : 0, band == 1 ? BitOf(cell) : 0,
                     band == 2 ? BitOf(cell) : 0);
}

inline constexpr CellSet kAllCells = FromBands(kBandCells, kBandCells, kBandCells);

inline constexpr CellSet operator&(CellSet a, CellSet b) {
    return {a.low & b.low, a.high & b.high};
}
inline constexpr CellSet operator|(CellSet a, CellSet b) {
    return {a.low | b.low, a.high | b.high};
}
// The cells of `a` outside `b`.
inline constexpr CellSet Without(CellSet a, CellSet b) {
    return {a.low & ~b.low, a.high & ~b.high};
}
inline constexpr bool Any(CellSet a) {
    return (a.low | a.high) != 0;
}
inline constexpr bool Has(CellSet a, int cell) {
    return Any(a & SingleCell(cell));
}
inline constexpr bool HasOneCell(CellSet a) {
    const std::uint64_t word = a.low | a.high;
    return (a.low == 0 || a.high == 0) && word != 0 && (word & (word - 1)) == 0;
}
// The number of cells of a set.
inline constexpr int CountCells(CellSet a) {
    return CountBitsOfPair(a.low, a.high);
}
// Adds one to the count of each cell of `cells`, counts kept bit-sliced: bit i of a cell's count
// is its bit in `counts[i]`. A count past 2^N - 1 wraps around.
template <std::size_t N>
inline constexpr void AddToBitSlicedCounts(std::array<CellSet, N>& counts, CellSet cells) {
    CellSet carry = cells;
    for (CellSet& bit : counts) {
        const CellSet was = bit;
        bit = {was.low ^ carry.low, was.high ^ carry.high};
        carry = was & carry;
    }
}
// The cell of bit `bit` of the first word, or of the second when `inHigh`.
inline constexpr int CellAt(int bit, bool inHigh) {
    return inHigh ? 54 + bit : (bit >> 5) * 27 + (bit & 31);
}
// The first cell of a non-empty set.
inline constexpr int FirstCell(CellSet a) {
    return a.low != 0 ? CellAt(std::countr_zero(a.low), false)
                      : CellAt(std::countr_zero(a.high), true);
}

}  // namespace search::nine_by_nine
