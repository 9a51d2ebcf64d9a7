#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "strategies/bits.h"
#include "strategies/phases/nine_by_nine/phases.h"

namespace phases::nine_by_nine {
namespace {

// The numbers from `first` on (bit k for the number k + 1) that have exactly one possible place
// among the cells `block`. A number the block holds has none there.
NumberSet SinglePlaced(const NumberPlaces& places, BandCells block, int first) {
    NumberSet single = 0;
#if defined(__SSE2__)
    // Four numbers at a time, in the vector registers of every x86-64.
    const __m128i cells = _mm_set1_epi32(static_cast<int>(block));
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi32(1);
    for (int j = 0; j < 3; ++j) {
        const __m128i p = _mm_and_si128(
            _mm_load_si128(reinterpret_cast<const __m128i*>(places.of.data()) + j), cells);
        const __m128i atMostOne = _mm_cmpeq_epi32(_mm_and_si128(p, _mm_sub_epi32(p, one)), zero);
        const __m128i exactlyOne = _mm_andnot_si128(_mm_cmpeq_epi32(p, zero), atMostOne);
        single |= static_cast<NumberSet>(_mm_movemask_ps(_mm_castsi128_ps(exactlyOne))) << (4 * j);
    }
#else
    for (int k = 0; k < 9; ++k) {
        const BandCells p = places.of[k] & block;
        single |= static_cast<NumberSet>(p != 0 && ClearLowBit(p) == 0) << k;
    }
#endif
    return single & ~((NumberSet{1} << first) - 1);
}

// Scans the numbers of one block of band b in ascending order, each seeing what the numbers
// before it placed: the lowest number with a single place gets it, and the scan goes on from the
// next number.
bool FillSinglePlacesInBlock(BandGrid& grid, int b, BandCells block) {
    bool changed = false;
    for (NumberSet single = SinglePlaced(grid.PlacesInBand(b), block, 0); single != 0;) {
        const int k = std::countr_zero(single);
        grid.Place(b, std::countr_zero(grid.Places(b, k) & block), k);
        changed = true;
        single = SinglePlaced(grid.PlacesInBand(b), block, k + 1);
    }
    return changed;
}

}  // namespace

bool FillSinglePlaces(BandGrid& grid) {
    bool changed = false;
    // Block row by block row, each left to right.
    for (int b = 0; b < 3; ++b) {
        for (int bx = 0; bx < 3; ++bx) {
            const BandCells block = kBlockCells << (3 * bx);
            if ((grid.Empty(b) & block) != 0) {
                changed |= FillSinglePlacesInBlock(grid, b, block);
            }
        }
    }
    return changed;
}

}  // namespace phases::nine_by_nine
