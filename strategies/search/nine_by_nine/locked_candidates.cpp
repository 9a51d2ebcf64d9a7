#include "strategies/search/nine_by_nine/locked_candidates.h"

#include <array>
#include <bit>
#include <cstdint>

#include "strategies/search/nine_by_nine/layout.h"

namespace search::nine {
namespace {

constexpr Band kRow = 0x1FF;  // row 0 of a band

// Which of the three blocks a row's 9-bit set of columns meets, bit j for block j.
constexpr std::array<std::uint8_t, 512> kBlocksOfRow = [] {
    std::array<std::uint8_t, 512> blocks{};
    for (unsigned columns = 0; columns < 512; ++columns) {
        for (int j = 0; j < 3; ++j) {
            blocks[columns] |=
                static_cast<std::uint8_t>(((columns >> (3 * j)) & 7) != 0 ? 1 << j : 0);
        }
    }
    return blocks;
}();

// Per meeting of a band's rows with its blocks (bit 3 * i + j for row i and block j, set where
// the number has a place there), the band's cells left to it once every row confined to one
// block has ruled out that block's other rows, and every block confined to one row that row's
// other blocks, repeated until neither rules anything out.
constexpr std::array<Band, 512> kBandKept = [] {
    std::array<Band, 512> kept{};
    for (unsigned start = 0; start < 512; ++start) {
        unsigned meets = start;
        for (unsigned before = 512; before != meets;) {
            before = meets;
            for (int i = 0; i < 3; ++i) {
                const unsigned row = (meets >> (3 * i)) & 7;
                if (std::has_single_bit(row)) {
                    const unsigned block = row * 0x49U;  // that block in every row
                    meets &= ~block | (row << (3 * i));
                }
            }
            for (int j = 0; j < 3; ++j) {
                const unsigned block = (meets >> j) & 0x49U;
                if (std::has_single_bit(block)) {
                    meets &= ~(7U * block) | (block << j);  // that row's other blocks
                }
            }
        }
        for (int bit = 0; bit < 9; ++bit) {
            if (((meets >> bit) & 1) != 0) {
                kept[start] |= Band{7} << (9 * (bit / 3) + 3 * (bit % 3));
            }
        }
    }
    return kept;
}();

// Per 9-bit set of a band's columns with a place, those that are the only such column of
// their block.
constexpr std::array<std::uint16_t, 512> kAloneInBlock = [] {
    std::array<std::uint16_t, 512> alone{};
    for (unsigned columns = 0; columns < 512; ++columns) {
        for (int j = 0; j < 3; ++j) {
            const unsigned block = (columns >> (3 * j)) & 7;
            if (std::has_single_bit(block)) {
                alone[columns] |= static_cast<std::uint16_t>(block << (3 * j));
            }
        }
    }
    return alone;
}();

// The band's places left after the meetings of its rows with its blocks.
Band KeptInBand(Band band) {
    const unsigned meets = kBlocksOfRow[band & kRow] | kBlocksOfRow[(band >> 9) & kRow] << 3 |
                           kBlocksOfRow[band >> 18] << 6;
    return band & kBandKept[meets];
}

// What the meetings of one band's blocks with the columns rule out in that band: the columns
// another band's block points along, and the block's other columns where a column has places
// in this band alone. The sets are 9-bit sets of columns.
Band ColumnMeetings(unsigned any, unsigned anyElsewhere, unsigned pointedElsewhere) {
    const unsigned alone = any & ~anyElsewhere;
    const unsigned blocks = (alone | alone >> 1 | alone >> 2) & 0x49U;  // first column of each
    const unsigned claimed = blocks * 7U & ~alone;
    return (pointedElsewhere | claimed) * kEveryRow;
}

}  // namespace

Cells LockedOut(Cells places) {
    std::array<Band, 3> bands = {KeptInBand(static_cast<Band>(places.low)),
                                 KeptInBand(static_cast<Band>(places.low >> 32)),
                                 KeptInBand(static_cast<Band>(places.high))};
    std::array<unsigned, 3> any{};
    std::array<unsigned, 3> pointing{};
    for (int b = 0; b < 3; ++b) {
        any[b] = (bands[b] | bands[b] >> 9 | bands[b] >> 18) & kRow;
        pointing[b] = kAloneInBlock[any[b]];
    }
    std::array<Band, 3> kept{};
    for (int b = 0; b < 3; ++b) {
        const int c = (b + 1) % 3;
        const int d = (b + 2) % 3;
        kept[b] = bands[b] & ~ColumnMeetings(any[b], any[c] | any[d], pointing[c] | pointing[d]);
    }
    return Without(places, FromBands(kept[0], kept[1], kept[2]));
}

}  // namespace search::nine
