// Rates a puzzle on the field's difficulty scale: at every step the lowest-rated step any
// technique finds is taken, and the puzzle gets the hardest of them (ER), the hardest up to the
// first placement (EP) and the first step's (ED).
#pragma once

#include <climits>
#include <vector>

#include "strategies/layout.h"
#include "strategies/rating/board.h"
#include "strategies/rating/rater.h"
#include "strategies/rating/scale/scale_rating.h"
#include "strategies/rating/scale/step.h"

namespace rating::scale {

class ScaleRater {
  public:
    // For size x size grids with blocks `blockX` columns wide and `blockY` rows tall.
    ScaleRater(int size, int blockX, int blockY);

    // False when the shape makes no grid.
    [[nodiscard]] bool Fits() const { return layout_ != nullptr; }
    // The shape's layout, of a rater that fits.
    [[nodiscard]] const Layout& ShapeLayout() const { return *layout_; }

    // Rates the puzzle (cells <= 0 empty) when it has one solution, appending its steps to
    // `steps` when given, at most `maxSteps` of them; else says it has none or several. Keeps
    // no state between calls.
    Outcome Rate(const int* puzzle, ScaleRating& rating, std::vector<Step>* steps,
                 int maxSteps = INT_MAX) const;

    // Rates a puzzle the caller knows to have one solution, as Rate does, without counting.
    [[nodiscard]] ScaleRating RateKnownProper(const int* puzzle) const;

    // Rates from `board` on, which it solves as far as the techniques go, taking at most
    // `maxSteps` steps. The uniqueness techniques are used only when `oneSolution`.
    ScaleRating RateBoard(Board& board, bool oneSolution, std::vector<Step>* steps,
                          int maxSteps = INT_MAX) const;

  private:
    // Rates as RateBoard does; `uncounted`, when given, is the puzzle whose solutions are counted
    // once the uniqueness techniques are needed, and `outcome` says when it has not one.
    ScaleRating Run(Board& board, bool oneSolution, const int* uncounted, std::vector<Step>* steps,
                    int maxSteps, Outcome& outcome) const;

    // Whether the puzzle has one solution; `outcome` says what it has.
    bool OneSolution(const int* puzzle, Outcome& outcome) const;

    const Layout* layout_;  // null when the shape makes no grid
};

// Makes the step's placements and eliminations on the board; false when it changes nothing.
bool ApplyStep(Board& board, const Layout& layout, const Step& step);

}  // namespace rating::scale
