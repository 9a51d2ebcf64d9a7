// Rates a puzzle as a person would solve it: always by the easiest rung of the ladder that makes
// progress, and by search where none does.
#pragma once

#include <vector>

#include "strategies/layout.h"
#include "strategies/rating/rating.h"

namespace rating {

// A number placed while rating: the cell, the number and the rung that placed it.
struct Placement {
    int cell = 0;
    int number = 0;
    Rung rung = Rung::kSingles;
};

// What RateProper made of a puzzle.
enum class Outcome {
    kRated,     // it has one solution, and the rating is its own
    kNone,      // it has no solution
    kMultiple,  // it has several
};

class Rater {
  public:
    // For size x size grids with blocks `blockX` columns wide and `blockY` rows tall.
    Rater(int size, int blockX, int blockY);

    // False when the shape makes no grid (size outside 1 .. 16, or blockX x blockY != size).
    [[nodiscard]] bool Fits() const { return layout_ != nullptr; }

    // Rates the puzzle (cells <= 0 empty): false when it has no solution, or the shape does not
    // fit. A search step gives the cell with the fewest candidates (the first such in cell order)
    // its number in the puzzle's smallest completion, so a puzzle with several solutions is
    // rated along that one. Every number placed, in order, is appended to `trail` when given.
    // Keeps no state between calls: one rater serves any number of threads at once.
    bool Rate(const int* puzzle, Rating& rating, std::vector<Placement>* trail = nullptr) const;

    // Rates the puzzle only when it has exactly one solution, as Rate does. Solved by singles
    // and locked candidates alone, it has; where they stop, the completions of the board (those
    // of the puzzle, since logic keeps them all) are counted once with the project's count, and
    // the rating goes on only when there is one. So the count runs only on puzzles these rungs
    // cannot solve, on a fuller grid, and a puzzle with several solutions does not climb the
    // costlier rungs in vain.
    Outcome RateProper(const int* puzzle, Rating& rating) const;

    // Rates a puzzle whose one solution, `solution`, the caller knows, as Rate does: a search
    // step takes its number from there instead of solving the puzzle again, which on hard
    // 16 x 16 puzzles would bring in the SAT solver and its memory.
    void RateWithSolution(const int* puzzle, const int* solution, Rating& rating) const;

  private:
    Outcome Run(const int* puzzle, Rating& rating, std::vector<Placement>* trail, bool properOnly,
                const int* knownSolution) const;

    const Layout* layout_;  // null when the shape makes no grid
};

}  // namespace rating
