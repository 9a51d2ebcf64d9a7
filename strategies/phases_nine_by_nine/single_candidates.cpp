#include <bit>

#include "grid/text_output.h"
#include "strategies/bits.h"
#include "strategies/first_pass.h"
#include "strategies/phases_nine_by_nine/phases.h"

namespace phases_nine {
namespace {

// The cells of a band that are a possible place of one number at least (`once`) and of two
// numbers at least (`twice`).
struct CandidateCounts {
    BandCells once = 0;
    BandCells twice = 0;
};

CandidateCounts CountCandidates(const NumberPlaces& places) {
    CandidateCounts counts;
    for (int k = 0; k < 9; ++k) {
        counts.twice |= counts.once & places.of[k];
        counts.once |= places.of[k];
    }
    return counts;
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

bool FillSingleCandidates(Grid& grid, bool& error, TextOutput& out) {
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

}  // namespace phases_nine
