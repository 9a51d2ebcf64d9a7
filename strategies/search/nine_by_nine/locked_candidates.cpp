#include "strategies/search/nine_by_nine/locked_candidates.h"

#include <array>
#include <cstdint>

#include "strategies/search/nine_by_nine/layout.h"

namespace search::nine {
namespace {

// As in single_places.cpp: the bands sit in lanes of 32 bits; bit 0 of each lane.
constexpr std::uint64_t kLanes = 1U | std::uint64_t{1} << 32;

// Per lane, the 9 low bits set where the lane's value (below 2^9) is not zero.
std::uint64_t NonZero(std::uint64_t v, std::uint64_t lanes) {
    const std::uint64_t guards = lanes << 9;
    return ((((v | guards) - lanes) & guards) >> 9) * 0x1FF;
}

// Per lane, the first column of each block that has a column of the 9-bit set `columns`.
std::uint64_t BlocksOf(std::uint64_t columns, std::uint64_t lanes) {
    return (columns | (columns >> 1) | (columns >> 2)) & (lanes * 0x49);
}

// What the meetings of each band's blocks with its rows rule out, for the bands in the lanes
// `lanes` (kLanes, or its first lane alone) of a word of a number's places. Hands on, per lane,
// the band's columns with a place (`any`), and those that are the only such column of their
// block (`pointing`).
std::uint64_t RowMeetings(std::uint64_t w, std::uint64_t lanes, std::uint64_t& any,
                          std::uint64_t& pointing) {
    const std::uint64_t rowMask = lanes * 0x1FF;
    const std::uint64_t guards = lanes << 9;
    std::array<std::uint64_t, 3> rows{};
    std::array<std::uint64_t, 3> blocks{};  // the blocks each row has places in
    for (int i = 0; i < 3; ++i) {
        rows[i] = (w >> (9 * i)) & rowMask;
        blocks[i] = BlocksOf(rows[i], lanes);
    }
    std::uint64_t out = 0;
    for (int i = 0; i < 3; ++i) {
        const int a = (i + 1) % 3;
        const int b = (i + 2) % 3;
        // Blocks with places in row i alone: the row's cells outside them are ruled out.
        const std::uint64_t confined = blocks[i] & ~(blocks[a] | blocks[b]);
        out |= (rows[i] & ~(confined * 7) & NonZero(confined, lanes)) << (9 * i);
        // A row with places in one block only: that block's other rows are ruled out.
        const std::uint64_t rest = blocks[i] & (((blocks[i] | guards) - lanes) & ~guards);
        const std::uint64_t claimed = (blocks[i] & ~NonZero(rest, lanes)) * 7;
        out |= ((rows[a] & claimed) << (9 * a)) | ((rows[b] & claimed) << (9 * b));
    }
    any = rows[0] | rows[1] | rows[2];
    const std::uint64_t first = lanes * 0x49;
    const std::uint64_t a0 = any & first;
    const std::uint64_t a1 = (any >> 1) & first;
    const std::uint64_t a2 = (any >> 2) & first;
    const std::uint64_t one = (a0 | a1 | a2) & ~((a0 & a1) | ((a0 | a1) & a2));
    pointing = any & (one * 7);
    return out;
}

// What the meetings of one band's blocks with the columns rule out in that band: the columns
// another band's block points along, and the block's other columns where a column has places
// in this band alone. The sets are 9-bit sets of columns.
Band ColumnMeetings(std::uint64_t any, std::uint64_t anyElsewhere, std::uint64_t pointedElsewhere) {
    const std::uint64_t alone = any & ~anyElsewhere;
    const std::uint64_t claimed = (BlocksOf(alone, 1) * 7) & ~alone;
    return static_cast<Band>((pointedElsewhere | claimed) * kEveryRow);
}

}  // namespace

Cells LockedOut(Cells places) {
    std::uint64_t lowAny = 0;
    std::uint64_t lowPointing = 0;
    std::uint64_t highAny = 0;
    std::uint64_t highPointing = 0;
    const std::uint64_t low = RowMeetings(places.low, kLanes, lowAny, lowPointing);
    const std::uint64_t high = RowMeetings(places.high, 1, highAny, highPointing);
    const std::array<std::uint64_t, 3> any = {lowAny & 0x1FF, lowAny >> 32, highAny};
    const std::array<std::uint64_t, 3> pointing = {lowPointing & 0x1FF, lowPointing >> 32,
                                                   highPointing};
    std::array<Band, 3> columns{};
    for (int b = 0; b < 3; ++b) {
        const int c = (b + 1) % 3;
        const int d = (b + 2) % 3;
        columns[b] = ColumnMeetings(any[b], any[c] | any[d], pointing[c] | pointing[d]);
    }
    const Cells out = Cells{low, high} | FromBands(columns[0], columns[1], columns[2]);
    return out & places;
}

}  // namespace search::nine
