#include <algorithm>
#include <array>
#include <span>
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
    // For loops of numbers a and b, pattern.pair.
    LoopWalk(const Position& position, DeadlyPatternSteps& steps, DeadlyPattern& pattern, int a,
             int b, long& budget)
        : board_(position.board),
          layout_(position.layout),
          steps_(steps),
          pattern_(pattern),
          budget_(budget) {
        // The walk only ever goes to cells that hold both numbers.
        for (int unit = 0; unit < layout_.units; ++unit) {
            both_[unit] = PlacesOf(position, unit, a) & PlacesOf(position, unit, b);
        }
    }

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
        visited_[cell] = by > 0;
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
            for (SlotSet both = both_[unit]; both != 0; both = ClearLowBit(both)) {
                const int next = layout_.unitCells[unit][LowNumber(both) - 1];
                // The walk starts at the loop's first cell holding the pair alone.
                const bool alone = board_.candidates[next] == pattern_.pair;
                if ((alone && next <= start) || visited_[next] || !FewExtras(next) || !Fits(next)) {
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

    // No unit of the cell holds two loop cells already.
    [[nodiscard]] bool Fits(int cell) const {
        return std::ranges::all_of(layout_.cellUnits[cell],
                                   [&](int unit) { return held_[unit] < 2; });
    }

    const Board& board_;
    const Layout& layout_;
    DeadlyPatternSteps& steps_;
    DeadlyPattern& pattern_;
    std::array<SlotSet, kMaxUnits> both_{};  // the slots of each unit holding both numbers
    std::array<bool, kMaxCells> visited_{};  // the cells of the walk so far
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
    // A loop starts at a cell holding its pair alone.
    std::array<std::uint8_t, kMaxCells> pairCells{};
    int pairCount = 0;
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (CountBits(board.candidates[cell]) == 2) {
            pairCells[pairCount++] = static_cast<std::uint8_t>(cell);
        }
    }
    for (int a = 1; a < layout.size && budget >= 0; ++a) {
        for (int b = a + 1; b <= layout.size && budget >= 0; ++b) {
            loop.pair = NumberBit(a) | NumberBit(b);
            const auto starts = std::span(pairCells.data(), pairCount);
            if (std::ranges::none_of(starts,
                                     [&](int c) { return board.candidates[c] == loop.pair; })) {
                continue;
            }
            LoopWalk walk(position, steps, loop, a, b, budget);
            for (int i = 0; i < pairCount && budget >= 0; ++i) {
                if (board.candidates[pairCells[i]] == loop.pair && walk.From(pairCells[i])) {
                    return true;
                }
            }
        }
    }
    return steps.Kept();
}

}  // namespace rating::scale
