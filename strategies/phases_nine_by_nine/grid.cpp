#include "strategies/phases_nine_by_nine/grid.h"

#include <bit>

namespace phases_nine {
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

}  // namespace

Grid::Grid(int* puzzle) : puzzle_(puzzle) {
    // Without a branch per cell: the mix of empty and filled cells is unpredictable.
    for (int b = 0; b < 3; ++b) {
        BandCells empty = 0;
        for (int i = 0; i < 27; ++i) {
            empty |= static_cast<BandCells>(puzzle[27 * b + i] <= 0) << i;
        }
        empty_[b] = empty;
        places_[b].fill(empty);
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
                    places_[band][k] &= ~kPeers.ofCell[cell][band];
                }
            }
        }
    }
}

void Grid::Place(int b, int bit, int k) {
    const int cell = 27 * b + bit;
    puzzle_[cell] = k + 1;
    const BandCells here = BandCells{1} << bit;
    empty_[b] &= ~here;
    for (BandCells& places : places_[b]) {
        places &= ~here;
    }
    for (int band = 0; band < 3; ++band) {
        places_[band][k] &= ~kPeers.ofCell[cell][band];
    }
}

}  // namespace phases_nine
