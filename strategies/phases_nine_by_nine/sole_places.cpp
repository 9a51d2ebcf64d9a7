#include <array>
#include <bit>
#include <cstring>

#include "strategies/bits.h"
#include "strategies/phases_nine_by_nine/phases.h"

namespace phases_nine {
namespace {

// Four numbers' places at once, in the compiler's vectors: SSE2 on every x86-64, plain words
// where the target has no such registers.
using Lanes = BandCells __attribute__((vector_size(16)));

// The numbers from `first` on (bit k for the number k + 1) that have exactly one possible place
// among the cells `block`. A number the block holds has none there.
Mask SolePlaced(const NumberPlaces& places, BandCells block, int first) {
    std::array<Lanes, 3> lanes;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::memcpy(lanes.data(), places.of.data(), sizeof lanes);
    // The bit of each lane's number, to gather the lanes' answers into one set.
    static constexpr std::array<Lanes, 3> kNumberBits = {Lanes{1, 2, 4, 8}, Lanes{16, 32, 64, 128},
                                                         Lanes{256, 0, 0, 0}};
    Lanes sole = {0, 0, 0, 0};
    for (int j = 0; j < 3; ++j) {
        const Lanes p = lanes[j] & block;
        sole |= (p != 0) & ((p & (p - 1)) == 0) & kNumberBits[j];
    }
    return (sole[0] | sole[1] | sole[2] | sole[3]) & ~((Mask{1} << first) - 1);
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
