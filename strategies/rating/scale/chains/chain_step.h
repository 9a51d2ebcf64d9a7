// What every chain technique shares in the steps it gives: how a chain's length adds to its
// rating, and what a chain rests on.
#pragma once

#include <utility>
#include <vector>

#include "strategies/rating/scale/step.h"

namespace rating::scale::chains {

// Tenths added to a chain's base rating for its complexity (its nodes, or for several chains
// together the sum of theirs): none up to 6, then one more past each of 6, 8, 12, 16, 24, 32,
// 48, 64, ... (each mark 3/2 or 4/3 of the one before, in turn).
int LengthTenths(int complexity);

// Adds the cells and numbers of `nodes` to what the step rests on, each once, cells in the
// order met and numbers in ascending order.
void RestOn(const std::vector<int>& nodes, Step& step);

// The lowest-rated step found so far: of two rated alike, the one of lower complexity, then the
// one found first.
class Best {
  public:
    Best(Step& step, int ceiling) : step_(step), ceiling_(ceiling) {}

    [[nodiscard]] bool Beats(int rating, int complexity) const {
        return rating < ceiling_ && (!have_ || rating < step_.rating ||
                                     (rating == step_.rating && complexity < complexity_));
    }
    void Keep(Step&& step, int complexity) {
        step_ = std::move(step);
        complexity_ = complexity;
        have_ = true;
    }
    [[nodiscard]] bool Have() const { return have_; }

  private:
    Step& step_;
    int ceiling_;
    int complexity_ = 0;
    bool have_ = false;
};

}  // namespace rating::scale::chains
