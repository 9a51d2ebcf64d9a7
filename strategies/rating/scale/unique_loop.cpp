#include <algorithm>
#include <array>
#include <vector>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/deadly_pattern.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// The longest loop looked for, and the steps of the walk a call takes at most, so that a board
// rich in pairs does not hold the rater up; loops of 6 and 8 are what puzzles show.
constexpr int kLongestLoop = 12;
constexpr long kWalkBudget = 100000;

// Walks closed paths of cells holding both numbers of `pattern.pair`, each step within a unit
// other than the last step's, no unit holding more than two of the cells, few cells with extra
// candidates: a loop of 6 or more whose every unit holds two of its cells is a deadly pattern.
class LoopWalk {
  public:
    LoopWalk(const Position& position, DeadlyPatternSteps& steps, DeadlyPattern& pattern,
             long& budget)
        : board_(position.board),
          layout_(position.layout),
          steps_(steps),
          pattern_(pattern),
          budget_(budget) {}

    // True once a step no later loop could better is kept.
    bool From(int start) {
        pattern_.cells = {start};
        Enter(start, 1);
        const bool done = Walk(start, -1);
        Enter(start, -1);
        return done;
    }

  private:
    void Enter(int cell, int by) {
        for (const int unit : layout_.cellUnits[cell]) {
            held_[unit] += by;
        }
        if (board_.candidates[cell] != pattern_.pair) {
            extraCells_ += by;
            extraNumbers_[LowNumber(board_.candidates[cell] & ~pattern_.pair) - 1] += by;
        }
    }

    // Few enough extras to conclude from: at most two cells, or every one with the same single
    // extra number.
    [[nodiscard]] bool FewExtras(int cell) const {
        if (board_.candidates[cell] == pattern_.pair || extraCells_ < 2) {
            return true;
        }
        const NumberSet extra = board_.candidates[cell] & ~pattern_.pair;
        return HasOneBit(extra) && extraNumbers_[LowNumber(extra) - 1] == extraCells_ &&
               OnlyOneExtraEach();
    }

    [[nodiscard]] bool OnlyOneExtraEach() const {
        return std::ranges::all_of(pattern_.cells, [&](int cell) {
            const NumberSet extra = board_.candidates[cell] & ~pattern_.pair;
            return extra == 0 || HasOneBit(extra);
        });
    }

    bool Closes(int last, int lastUnit) {
        const int start = pattern_.cells.front();
        const int length = static_cast<int>(pattern_.cells.size());
        if (length < 6 || length % 2 != 0) {
            return false;
        }
        for (const int unit : layout_.cellUnits[last]) {
            if (unit != lastUnit && unit != firstUnit_ &&
                (layout_.unitBits[start] >> unit & 1U) != 0) {
                for (int u = 0; u < 3 * layout_.size; ++u) {
                    if (held_[u] != 0 && held_[u] != 2) {
                        return false;
                    }
                }
                pattern_.rating = length == 6 ? 46 : length == 8 ? 47 : 48;
                return true;
            }
        }
        return false;
    }

    bool Walk(int cell, int lastUnit) {
        if (--budget_ < 0) {
            return false;
        }
        if (Closes(cell, lastUnit) && steps_.Try(pattern_, 46)) {
            return true;
        }
        if (static_cast<int>(pattern_.cells.size()) >= kLongestLoop) {
            return false;
        }
        const int start = pattern_.cells.front();
        for (const int unit : layout_.cellUnits[cell]) {
            if (unit == lastUnit || held_[unit] >= 2) {
                continue;
            }
            for (int slot = 0; slot < layout_.size; ++slot) {
                const int next = layout_.unitCells[unit][slot];
                // The walk starts at the loop's first cell holding the pair alone.
                const bool alone = board_.candidates[next] == pattern_.pair;
                if ((alone && next <= start) ||
                    (board_.candidates[next] & pattern_.pair) != pattern_.pair || Visited(next) ||
                    !FewExtras(next) || !Fits(next)) {
                    continue;
                }
                if (pattern_.cells.size() == 1) {
                    firstUnit_ = unit;
                }
                pattern_.cells.push_back(next);
                Enter(next, 1);
                const bool done = Walk(next, unit);
                Enter(next, -1);
                pattern_.cells.pop_back();
                if (done || budget_ < 0) {
                    return done;
                }
            }
        }
        return false;
    }

    [[nodiscard]] bool Visited(int cell) const {
        return std::ranges::find(pattern_.cells, cell) != pattern_.cells.end();
    }

    // No unit of the cell holds two loop cells already.
    [[nodiscard]] bool Fits(int cell) const {
        return std::ranges::all_of(layout_.cellUnits[cell],
                                   [&](int unit) { return held_[unit] < 2; });
    }

    const Board& board_;
    const Layout& layout_;
    DeadlyPatternSteps& steps_;
    DeadlyPattern& pattern_;
    std::array<int, kMaxUnits> held_{};
    std::array<int, kMaxSize> extraNumbers_{};  // cells whose extras start with each number
    int extraCells_ = 0;
    int firstUnit_ = -1;
    long& budget_;
};

}  // namespace

bool FindUniqueLoop(const Position& position, int ceiling, Step& step) {
    if (!position.oneSolution || ceiling <= 46) {
        return false;
    }
    const Board& board = position.board;
    const Layout& layout = position.layout;
    DeadlyPatternSteps steps(position, ceiling, step);
    DeadlyPattern loop{{}, 0, 46, "Unique Loop"};
    long budget = kWalkBudget;
    for (NumberSet a = layout.all; CountBits(a) >= 2 && budget >= 0; a = ClearLowBit(a)) {
        for (NumberSet b = ClearLowBit(a); b != 0 && budget >= 0; b = ClearLowBit(b)) {
            loop.pair = LowBit(a) | LowBit(b);
            LoopWalk walk(position, steps, loop, budget);
            for (int cell = 0; cell < layout.cells && budget >= 0; ++cell) {
                if (board.candidates[cell] == loop.pair && walk.From(cell)) {
                    return true;
                }
            }
        }
    }
    return steps.Kept();
}

}  // namespace rating::scale
