// Rates a puzzle as a person would solve it: always by the easiest rung of the ladder that makes
// progress, and by search where none does.
#pragma once

#include <vector>

#include "strategies/rating/rating.h"
#include "strategies/rating/units.h"

namespace rating {

// A number placed while rating: the cell, the number and the rung that placed it.
struct Placement {
    int cell = 0;
    int number = 0;
    Rung rung = Rung::kSingles;
};

class Rater {
  public:
    // For size x size grids with blocks `blockX` columns wide and `blockY` rows tall.
    Rater(int size, int blockX, int blockY);

    // False when the shape makes no grid (size outside 1 .. 16, or blockX x blockY != size).
    [[nodiscard]] bool Fits() const { return fits_; }

    // Rates the puzzle (cells <= 0 empty): false when it has no solution, or the shape does not
    // fit. A search step gives the cell with the fewest candidates (the first such in cell order)
    // its number in the puzzle's smallest completion, so a puzzle with several solutions is
    // rated along that one. Every number placed, in order, is appended to `trail` when given.
    // Keeps no state between calls: one rater serves any number of threads at once.
    bool Rate(const int* puzzle, Rating& rating, std::vector<Placement>* trail = nullptr) const;

  private:
    Units units_;
    bool fits_;
};

}  // namespace rating
