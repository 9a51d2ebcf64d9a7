#include "strategies/search/nine_by_nine/single_places.h"

#include "strategies/search/nine_by_nine/layout.h"

namespace search::nine {
namespace {

// Per-lane constants for the words of a cell set (cell_set.h): the bands sit in lanes of 32
// bits, so a word operation works on two bands at once, and bits 27-31 of a lane are spare.
constexpr std::uint64_t kLanes = 1U | std::uint64_t{1} << 32;  // bit 0 of each lane

// The rows and blocks of the bands in the lanes `lanes` (kLanes, or its first lane alone) of a
// word of a number's places: the cells that are the only place in their row or block, placed or
// not. Records in `empty` whether a row or a block has none, and hands on, per lane and column,
// whether the band has a place there (`any`) or more than one (`many`).
std::uint64_t RowAndBlockSingles(std::uint64_t w, std::uint64_t lanes, std::uint64_t& empty,
                                 std::uint64_t& any, std::uint64_t& many) {
    const std::uint64_t rowMask = lanes * 0x1FF;
    const std::uint64_t guards = lanes << 9;
    std::uint64_t singles = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint64_t r = (w >> (9 * i)) & rowMask;
        // Per lane, r - 1 without a borrow into the next lane: the guard bit survives unless
        // the row is empty.
        const std::uint64_t less = (r | guards) - lanes;
        empty |= ~less & guards;
        // r & (r - 1) is empty when the row has one place (or none, an empty row).
        const std::uint64_t isOne = ~(((r & less) | guards) - lanes) & guards;
        singles |= ((isOne >> 9) * 0x1FF) << (9 * i);
    }
    const std::uint64_t r0 = w & rowMask;
    const std::uint64_t r1 = (w >> 9) & rowMask;
    const std::uint64_t r2 = (w >> 18) & rowMask;
    any = r0 | r1 | r2;
    many = (r0 & r1) | ((r0 | r1) & r2);
    // The three columns of each block folded onto its first, counted the same way.
    const std::uint64_t first = lanes * 0x49;
    const std::uint64_t a0 = any & first;
    const std::uint64_t a1 = (any >> 1) & first;
    const std::uint64_t a2 = (any >> 2) & first;
    const std::uint64_t blockAny = a0 | a1 | a2;
    const std::uint64_t blockMany =
        (a0 & a1) | ((a0 | a1) & a2) | ((many | (many >> 1) | (many >> 2)) & first);
    empty |= first & ~blockAny;
    const std::uint64_t blockOne = blockAny & ~blockMany;
    // Each flagged block's three columns, then in all three rows; no product leaves its lane.
    singles |= blockOne * 7 * kEveryRow;
    return w & singles;
}

}  // namespace

bool SinglePlaces(Cells p, Cells& single) {
    std::uint64_t empty = 0;
    std::uint64_t lowAny = 0;
    std::uint64_t lowMany = 0;
    std::uint64_t highAny = 0;
    std::uint64_t highMany = 0;
    const std::uint64_t low = RowAndBlockSingles(p.low, kLanes, empty, lowAny, lowMany);
    const std::uint64_t high = RowAndBlockSingles(p.high, 1, empty, highAny, highMany);
    // Columns: the three bands' counts added up.
    const std::uint64_t a0 = lowAny & 0x1FF;
    const std::uint64_t a1 = lowAny >> 32;
    const std::uint64_t a2 = highAny;
    const std::uint64_t once = a0 | a1 | a2;
    const std::uint64_t twice =
        (lowMany & 0x1FF) | (lowMany >> 32) | highMany | (a0 & a1) | ((a0 | a1) & a2);
    if (empty != 0 || once != 0x1FF) {
        return false;
    }
    const std::uint64_t columns = (~twice & 0x1FF) * kEveryRow;
    single = {low | (p.low & columns * kLanes), high | (p.high & columns)};
    return true;
}

}  // namespace search::nine
