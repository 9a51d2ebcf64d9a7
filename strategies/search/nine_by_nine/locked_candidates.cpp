#include "strategies/search/nine_by_nine/locked_candidates.h"

#include <array>
#include <bit>
#include <cstdint>

#include "strategies/search/nine_by_nine/layout.h"

namespace search::nine_by_nine {
namespace {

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

// Of the nine intersections of three lines with three blocks that they cross (bit 3 * i + j for
// line i and block j, set where the number has a place there), those left once every line confined
// to one block has ruled out that block's other lines, and every block confined to one line
// that line's other blocks, repeated until neither rules anything out. The two rules swap when
// lines and blocks swap, so the same table serves with bit 3 * j + i.
constexpr std::array<std::uint16_t, 512> kIntersectionsKept = [] {
    std::array<std::uint16_t, 512> kept{};
    for (unsigned start = 0; start < 512; ++start) {
        unsigned meets = start;
        for (unsigned before = 512; before != meets;) {
            before = meets;
            for (int i = 0; i < 3; ++i) {
                const unsigned line = (meets >> (3 * i)) & 7;
                if (std::has_single_bit(line)) {
                    const unsigned block = line * 0x49U;  // that block in every line
                    meets &= ~block | (line << (3 * i));
                }
            }
            for (int j = 0; j < 3; ++j) {
                const unsigned block = (meets >> j) & 0x49U;
                if (std::has_single_bit(block)) {
                    meets &= ~(7U * block) | (block << j);  // that line's other blocks
                }
            }
        }
        kept[start] = static_cast<std::uint16_t>(meets);
    }
    return kept;
}();

// The same for a band's rows, as the band's cells left.
constexpr std::array<BandCells, 512> kBandKept = [] {
    std::array<BandCells, 512> kept{};
    for (unsigned start = 0; start < 512; ++start) {
        for (int bit = 0; bit < 9; ++bit) {
            if (((kIntersectionsKept[start] >> bit) & 1) != 0) {
                kept[start] |= BandCells{7} << (9 * (bit / 3) + 3 * (bit % 3));
            }
        }
    }
    return kept;
}();

// The band's places left after the intersections of its rows with its blocks.
BandCells KeptInBand(BandCells band) {
    const unsigned meets = kBlocksOfRow[band & kRowCells] |
                           kBlocksOfRow[(band >> 9) & kRowCells] << 3 |
                           kBlocksOfRow[band >> 18] << 6;
    return band & kBandKept[meets];
}

}  // namespace

CellSet LockedOut(CellSet places) {
    std::array<BandCells, 3> bands = {KeptInBand(static_cast<BandCells>(places.low)),
                                      KeptInBand(static_cast<BandCells>(places.low >> 32)),
                                      KeptInBand(static_cast<BandCells>(places.high))};
    // Per stack of three columns, the intersections of its columns with its blocks: bit 3 * b + c
    // for the band b and the stack's column c.
    std::array<unsigned, 3> any{};
    for (int b = 0; b < 3; ++b) {
        any[b] = (bands[b] | bands[b] >> 9 | bands[b] >> 18) & kRowCells;
    }
    std::array<BandCells, 3> columns{};
    for (int s = 0; s < 3; ++s) {
        const unsigned meets = ((any[0] >> (3 * s)) & 7) | ((any[1] >> (3 * s)) & 7) << 3 |
                               ((any[2] >> (3 * s)) & 7) << 6;
        const unsigned kept = kIntersectionsKept[meets];
        for (int b = 0; b < 3; ++b) {
            columns[b] |= ((kept >> (3 * b)) & 7) << (3 * s);
        }
    }
    std::array<BandCells, 3> kept{};
    for (int b = 0; b < 3; ++b) {
        kept[b] = bands[b] & (columns[b] * kColumnCells);
    }
    return Without(places, FromBands(kept[0], kept[1], kept[2]));
}

}  // namespace search::nine_by_nine
