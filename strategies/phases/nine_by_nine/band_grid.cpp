#include "strategies/phases/nine_by_nine/band_grid.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace phases::nine_by_nine {
namespace {

// The cells of band `band` that share a unit with the cell at bit `bit` of band `own`.
constexpr BandCells PeersInBand(int own, int bit, int band) {
    const BandCells column = kColumnCells << (bit % 9);
    if (band != own) {
        return column;
    }
    return column | (kRowCells << (bit / 9 * 9)) | (kBlockCells << (bit % 9 / 3 * 3));
}

struct PeerTable {
    std::array<std::array<BandCells, 3>, 81> ofCell{};
};

constexpr PeerTable MakePeerTable() {
    PeerTable table;
    for (int cell = 0; cell < 81; ++cell) {
        for (int band = 0; band < 3; ++band) {
            table.ofCell[cell][band] = PeersInBand(cell / 27, cell % 27, band);
        }
    }
    return table;
}

constexpr PeerTable kPeers = MakePeerTable();

// The empty cells (values <= 0) among the `count` cells from `cells`, bit i for cells[i].
std::uint64_t EmptyCells(const int* cells, int count) {
    std::uint64_t empty = 0;
    int i = 0;
#if defined(__SSE2__)
    // Four cells a compare: the baseline of every x86-64.
    const __m128i one = _mm_set1_epi32(1);
    for (; i + 4 <= count; i += 4) {
        const __m128i values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i));
        const int below = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(one, values)));
        empty |= static_cast<std::uint64_t>(below) << i;
    }
#endif
    for (; i < count; ++i) {
        empty |= static_cast<std::uint64_t>(cells[i] <= 0) << i;
    }
    return empty;
}

}  // namespace

BandGrid::BandGrid(int* puzzle) : puzzle_(puzzle) {
    // Without a branch per cell: the mix of empty and filled cells is unpredictable.
    const std::uint64_t first = EmptyCells(puzzle, 54);  // bands 0 and 1
    empty_[0] = static_cast<BandCells>(first) & kBandCells;
    empty_[1] = static_cast<BandCells>(first >> 27) & kBandCells;
    empty_[2] = static_cast<BandCells>(EmptyCells(puzzle + 54, 27));
    for (int b = 0; b < 3; ++b) {
        std::fill_n(places_[b].of.begin(), 9, empty_[b]);
    }
    if (Filled()) {
        return;  // no place for anything
    }
    for (int b = 0; b < 3; ++b) {
        for (BandCells filled = kBandCells & ~empty_[b]; filled != 0; filled &= filled - 1) {
            const int cell = 27 * b + std::countr_zero(filled);
            // Only the numbers 1 .. 9 rule places out; the unsigned difference sends the rest
            // past them.
            const unsigned k = static_cast<unsigned>(puzzle[cell]) - 1U;
            if (k < 9) {
                for (int band = 0; band < 3; ++band) {
                    places_[band].of[k] &= ~kPeers.ofCell[cell][band];
                }
            }
        }
    }
}

void BandGrid::Place(int b, int bit, int k) {
    const int cell = 27 * b + bit;
    puzzle_[cell] = k + 1;
    const BandCells here = BandCells{1} << bit;
    empty_[b] &= ~here;
    for (BandCells& places : places_[b].of) {
        places &= ~here;
    }
    for (int band = 0; band < 3; ++band) {
        places_[band].of[k] &= ~kPeers.ofCell[cell][band];
    }
}

}  // namespace phases::nine_by_nine
