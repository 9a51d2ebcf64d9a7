// Deadly patterns: cells that all hold numbers a and b, in units that each hold two of them, so
// that were they left only a and b the two could swap and the puzzle would have no solution or
// two. On a puzzle with one solution some extra candidate of the pattern is therefore true; the
// unique rectangles and unique loops conclude from that.
#pragma once

#include <vector>

#include "strategies/rating/scale/technique.h"

namespace rating::scale {

struct DeadlyPattern {
    std::vector<int> cells;  // in order around the pattern
    NumberSet pair = 0;
    int rating = 0;    // of types 1, 2 and 4, in tenths; type 3 rates more with its subset
    const char* name;  // "Unique Rectangle" or "Unique Loop"
};

// Keeps the lowest-rated step of the patterns it is shown.
class DeadlyPatternSteps {
  public:
    DeadlyPatternSteps(const Position& position, int ceiling, Step& step)
        : board_(position.board), layout_(position.layout), ceiling_(ceiling), step_(step) {}

    // Looks for a step of types 1 to 4 on the pattern; true once one as low as `lowest` is
    // kept, when no later pattern could rate lower. Types 2 to 4 need the two cells with extras
    // in one unit, and for a rectangle side by side.
    bool Try(const DeadlyPattern& pattern, int lowest);

    [[nodiscard]] bool Kept() const { return kept_; }

  private:
    bool TypeOne(const DeadlyPattern& p, int extra);
    bool TypeTwo(const DeadlyPattern& p, const std::vector<int>& extras);
    bool TypeThree(const DeadlyPattern& p, int e1, int e2);
    bool TypeFour(const DeadlyPattern& p, int e1, int e2);
    static Step Start(const DeadlyPattern& p, int rating, int type);
    void AddEliminations(int cell, NumberSet numbers, Step& step) const;
    void Keep(Step& found);

    const Board& board_;
    const Layout& layout_;
    int ceiling_;
    Step& step_;
    bool kept_ = false;
};

}  // namespace rating::scale
