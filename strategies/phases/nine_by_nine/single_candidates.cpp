#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "grid/text_output.h"
#include "strategies/bits.h"
#include "strategies/phases/first_pass.h"
#include "strategies/phases/nine_by_nine/phases.h"

namespace phases::nine_by_nine {
namespace {

// The cells of a band that are a possible place of one number at least (`once`) and of two
// numbers at least (`twice`).
struct CandidateCounts {
    BandCells once = 0;
    BandCells twice = 0;
};

#if defined(__SSE2__)
// Adds to each lane's counts (seen once, seen twice) those of the lane that `kOrder` brings
// onto it.
template <int kOrder>
void FoldLanes(__m128i& once, __m128i& twice) {
    const __m128i otherOnce = _mm_shuffle_epi32(once, kOrder);
    const __m128i otherTwice = _mm_shuffle_epi32(twice, kOrder);
    twice = _mm_or_si128(_mm_or_si128(twice, otherTwice), _mm_and_si128(once, otherOnce));
    once = _mm_or_si128(once, otherOnce);
}
#endif

CandidateCounts CountCandidates(const NumberPlaces& places) {
#if defined(__SSE2__)
    // Four numbers a lane, then the lanes folded in halves, in the vector registers of every
    // x86-64.
    const auto* lanes = reinterpret_cast<const __m128i*>(places.of.data());
    const __m128i a = _mm_load_si128(lanes);
    const __m128i b = _mm_load_si128(lanes + 1);
    const __m128i c = _mm_load_si128(lanes + 2);
    const __m128i ab = _mm_or_si128(a, b);
    __m128i once = _mm_or_si128(ab, c);
    __m128i twice = _mm_or_si128(_mm_and_si128(a, b), _mm_and_si128(ab, c));
    FoldLanes<0x4E>(once, twice);  // lanes 2, 3, 0, 1 onto 0, 1, 2, 3
    FoldLanes<0xB1>(once, twice);  // lanes 1, 0, 3, 2
    return {static_cast<BandCells>(_mm_cvtsi128_si32(once)),
            static_cast<BandCells>(_mm_cvtsi128_si32(twice))};
#else
    CandidateCounts counts;
    for (int k = 0; k < 9; ++k) {
        counts.twice |= counts.once & places.of[k];
        counts.once |= places.of[k];
    }
    return counts;
#endif
}

// The number (from 0) of which the cell `here` is a possible place, for a cell with exactly one.
int OnlyCandidate(const NumberPlaces& places, BandCells here) {
    int k = 0;
    while ((places.of[k] & here) == 0) {
        ++k;
    }
    return k;
}

}  // namespace

bool FillSingleCandidates(BandGrid& grid, bool& error, TextOutput& out) {
    int placed = 0;
    // The empty cells in row-major order, each seeing the numbers placed before it in the
    // sweep; those with two or more candidates are passed by at once.
    for (int b = 0; b < 3; ++b) {
        BandCells ahead = kBandCells;  // the cells of the band not reached yet
        for (;;) {
            const CandidateCounts counts = CountCandidates(grid.PlacesInBand(b));
            BandCells decided = grid.Empty(b) & ~counts.twice & ahead;
            // Up to the next placement the counts hold: a cell without candidates changes
            // nothing.
            while (decided != 0 && (LowBit(decided) & counts.once) == 0) {
                const int bit = std::countr_zero(decided);
                WriteNoCandidates(out, bit % 9, 3 * b + bit / 9);
                error = true;
                decided = ClearLowBit(decided);
            }
            if (decided == 0) {
                break;
            }
            const BandCells here = LowBit(decided);
            grid.Place(b, std::countr_zero(here), OnlyCandidate(grid.PlacesInBand(b), here));
            ++placed;
            ahead = kBandCells & ~((here << 1) - 1);
        }
    }
    return placed > 0;
}

}  // namespace phases::nine_by_nine
