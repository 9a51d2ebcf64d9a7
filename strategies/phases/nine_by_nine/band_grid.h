// The 9 x 9 grid (3 x 3 blocks) as the three phases see it: the cells together with, for every
// number, the set of its possible places, kept over the 81 cells as three bands of three rows.
//
// A possible place of a number is an empty cell whose row, column and block lack it (only the
// numbers 1 .. 9 count; empty cells and larger values exclude nothing), exactly what the phases
// ask the membership queries. With the places of all numbers at hand, a cell's candidates, a
// block's places for a number and the empty cells of a unit are a few word operations, which the
// phases of any shape (PhaseGrid) spend loops on. The sets stay true because, while this object
// lives, its Place is the only way to write a cell, as for PhaseGrid.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/band_cells.h"

namespace phases::nine_by_nine {

// The possible places in one band of the numbers 1 .. 9, in entries 0 .. 8; the last three are
// always empty, so that the entries fill four vector registers' worth of words.
struct alignas(16) NumberPlaces {
    std::array<BandCells, 12> of{};
};

class BandGrid {
  public:
    // Reads the cells as they stand.
    explicit BandGrid(int* puzzle);
    BandGrid(const BandGrid&) = delete;
    BandGrid& operator=(const BandGrid&) = delete;
    ~BandGrid() = default;

    [[nodiscard]] const int* Cells() const { return puzzle_; }

    // The empty cells of band b (rows 3b .. 3b + 2).
    [[nodiscard]] BandCells Empty(int b) const { return empty_[b]; }
    // The possible places in band b of the number k + 1.
    [[nodiscard]] BandCells Places(int b, int k) const { return places_[b].of[k]; }
    [[nodiscard]] const NumberPlaces& PlacesInBand(int b) const { return places_[b]; }
    [[nodiscard]] bool Filled() const { return (empty_[0] | empty_[1] | empty_[2]) == 0; }

    // Writes the number k + 1 into the empty cell at bit `bit` of band b, which must be one of
    // its possible places or (for the last cell of a unit) at least empty.
    void Place(int b, int bit, int k);

  private:
    int* puzzle_;
    std::array<BandCells, 3> empty_{};
    std::array<NumberPlaces, 3> places_{};
};

}  // namespace phases::nine_by_nine
