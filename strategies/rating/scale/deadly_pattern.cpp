#include "strategies/rating/scale/deadly_pattern.h"

#include <algorithm>
#include <array>

#include "strategies/rating/scale/places.h"
#include "strategies/rating/scale/pseudo_subset.h"

namespace rating::scale {
namespace {

// The units that hold both cells, the block first.
template <class Act>
bool ForSharedUnits(const Layout& layout, int a, int b, Act act) {
    return std::ranges::any_of(std::array{2, 0, 1}, [&](int i) {
        const int unit = layout.cellUnits[a][i];
        return unit == layout.cellUnits[b][i] && act(unit);
    });
}

}  // namespace

bool DeadlyPatternSteps::Try(const DeadlyPattern& pattern, int lowest) {
    if (pattern.rating >= ceiling_) {
        return false;
    }
    std::vector<int> extras;
    for (const int cell : pattern.cells) {
        if (board_.candidates[cell] != pattern.pair) {
            extras.push_back(cell);
        }
    }
    if (extras.size() == 1) {
        TypeOne(pattern, extras.front());
    } else if (extras.size() >= 2 && !TypeTwo(pattern, extras) && extras.size() == 2) {
        const int e1 = extras[0];
        const int e2 = extras[1];
        const auto at = [&](int cell) {
            return std::find(pattern.cells.begin(), pattern.cells.end(), cell) -
                   pattern.cells.begin();
        };
        const bool sideBySide = pattern.cells.size() > 4 || (at(e2) - at(e1)) % 2 == 1;
        if (sideBySide && Sees(layout_, e1, e2) && !TypeFour(pattern, e1, e2)) {
            TypeThree(pattern, e1, e2);
        }
    }
    return kept_ && ceiling_ <= lowest;
}

// Type 1: every cell but one holds a and b alone; that one is neither.
bool DeadlyPatternSteps::TypeOne(const DeadlyPattern& p, int extra) {
    Step found = Start(p, p.rating, 1);
    AddEliminations(extra, p.pair, found);
    Keep(found);
    return !found.eliminations.empty();
}

// Type 2: the cells with extras hold a, b and the same one more number c, which one of them is,
// so c leaves every cell that sees them all.
bool DeadlyPatternSteps::TypeTwo(const DeadlyPattern& p, const std::vector<int>& extras) {
    const NumberSet c = board_.candidates[extras.front()] & ~p.pair;
    if (!HasOneBit(c) || std::ranges::any_of(extras, [&](int cell) {
            return board_.candidates[cell] != (p.pair | c);
        })) {
        return false;
    }
    Step found = Start(p, p.rating, 2);
    for (int cell = 0; cell < layout_.cells; ++cell) {
        if (std::ranges::all_of(extras, [&](int extra) { return Sees(layout_, cell, extra); })) {
            AddEliminations(cell, c, found);
        }
    }
    Keep(found);
    return !found.eliminations.empty();
}

// Type 4: where a unit of the two cells with extras holds a only there, one of them is a and
// neither can be b.
bool DeadlyPatternSteps::TypeFour(const DeadlyPattern& p, int e1, int e2) {
    return ForSharedUnits(layout_, e1, e2, [&](int unit) {
        for (NumberSet left = p.pair; left != 0; left = ClearLowBit(left)) {
            const NumberSet locked = LowBit(left);
            if (CountBits(PlacesIn(board_, layout_, unit, locked)) != 2) {
                continue;
            }
            Step found = Start(p, p.rating, 4);
            AddEliminations(e1, p.pair & ~locked, found);
            AddEliminations(e2, p.pair & ~locked, found);
            Keep(found);
            if (!found.eliminations.empty()) {
                return true;
            }
        }
        return false;
    });
}

// Type 3: the extras of the two cells act as one cell, which with k other cells of a unit they
// share holds k + 1 numbers: a naked subset, whose numbers leave the unit's other cells. Rated
// as types 1 and 2 with one other cell, a tenth more for each further one. The pattern's first
// subset, unit by unit (the block first) and smallest first in each, is its step.
bool DeadlyPatternSteps::TypeThree(const DeadlyPattern& p, int e1, int e2) {
    const NumberSet extras = (board_.candidates[e1] | board_.candidates[e2]) & ~p.pair;
    return ForSharedUnits(layout_, e1, e2, [&](int unit) {
        PseudoSubset subset;
        if (!FindPseudoSubset(board_, layout_, unit, e1, e2, extras, subset)) {
            return false;
        }
        Step found = Start(p, p.rating + static_cast<int>(subset.cells.size()) - 1, 3);
        found.cells.insert(found.cells.end(), subset.cells.begin(), subset.cells.end());
        found.eliminations = subset.eliminations;
        Keep(found);
        return true;
    });
}

Step DeadlyPatternSteps::Start(const DeadlyPattern& p, int rating, int type) {
    Step step{rating, std::string(p.name) + " Type " + std::to_string(type), p.cells, {}, {}, {}};
    AppendNumbers(p.pair, step.numbers);
    return step;
}

void DeadlyPatternSteps::AddEliminations(int cell, NumberSet numbers, Step& step) const {
    for (NumberSet left = board_.candidates[cell] & numbers; left != 0; left = ClearLowBit(left)) {
        step.eliminations.push_back({cell, LowNumber(left)});
    }
}

// Keeps the step when it removes a candidate and rates lower than any kept before.
void DeadlyPatternSteps::Keep(Step& found) {
    if (found.eliminations.empty() || found.rating >= ceiling_) {
        return;
    }
    ceiling_ = found.rating;
    step_ = found;
    kept_ = true;
}

}  // namespace rating::scale
