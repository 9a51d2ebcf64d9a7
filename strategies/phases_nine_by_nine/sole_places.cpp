#include <bit>

#include "strategies/bits.h"
#include "strategies/phases_nine_by_nine/phases.h"

namespace phases_nine {
namespace {

// The numbers from `first` on (bit k for the number k + 1) that have exactly one possible place
// among the cells `block`. A number the block holds has none there.
Mask SolePlaced(const std::array<BandCells, 9>& places, BandCells block, int first) {
    Mask sole = 0;
    for (int k = first; k < 9; ++k) {
        const BandCells p = places[k] & block;
        sole |= static_cast<Mask>(p != 0 && ClearLowBit(p) == 0) << k;
    }
    return sole;
}

// Scans the numbers of one block of band b in ascending order, each seeing what the numbers
// before it placed: the lowest number with a sole place gets it, and the scan goes on from the
// next number.
bool FillSolePlacesInBlock(Grid& grid, int b, BandCells block) {
    bool changed = false;
    for (Mask sole = SolePlaced(grid.PlacesInBand(b), block, 0); sole != 0;) {
        const int k = std::countr_zero(sole);
        grid.Place(b, std::countr_zero(grid.Places(b, k) & block), k);
        changed = true;
        sole = SolePlaced(grid.PlacesInBand(b), block, k + 1);
    }
    return changed;
}

}  // namespace

bool FillSolePlaces(Grid& grid) {
    bool changed = false;
    // Block row by block row, each left to right.
    for (int b = 0; b < 3; ++b) {
        for (int bx = 0; bx < 3; ++bx) {
            const BandCells block = kBlockCells << (3 * bx);
            if ((grid.Empty(b) & block) != 0) {
                changed |= FillSolePlacesInBlock(grid, b, block);
            }
        }
    }
    return changed;
}

}  // namespace phases_nine
