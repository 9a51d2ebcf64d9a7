#include <algorithm>
#include <bit>

#include "strategies/rating/choose.h"
#include "strategies/rating/techniques.h"

namespace rating {
namespace {

// What the subsets of one unit are found from, gathered once for pairs, triples and quads. Left
// unset until View fills it, the first `size` entries of each array: a step views up to 48
// units, and clearing them all would cost as much as the viewing.
struct UnitView {
    int open;
    std::array<NumberSet, kMaxSize> candidates;  // of each slot
    std::array<SlotSet, kMaxSize> places;        // of each number, as slots
};

void View(const Board& board, const Layout& layout, int unit, UnitView& view) {
    const auto& cells = layout.unitCells[unit];
    view.open = 0;
    std::fill_n(view.places.begin(), layout.size, SlotSet{0});
    for (int slot = 0; slot < layout.size; ++slot) {
        const NumberSet candidates = board.candidates[cells[slot]];
        view.candidates[slot] = candidates;
        view.open += candidates != 0 ? 1 : 0;
        for (NumberSet left = candidates; left != 0; left = ClearLowBit(left)) {
            view.places[LowNumber(left) - 1] |= SlotSet{1} << slot;
        }
    }
}

// n cells of the unit whose candidates together are n numbers.
bool NakedSubset(Board& board, const Layout& layout, int unit, const UnitView& view, int n) {
    // The other open cells then hold a hidden subset of the numbers left, which removes the same
    // candidates: of at most n - 1 numbers it was looked for before, in vain.
    if (view.open - n <= n - 1) {
        return false;
    }
    Sets sets;
    for (int slot = 0; slot < layout.size; ++slot) {
        const int count = CountBits(view.candidates[slot]);
        if (count >= 2 && count <= n) {
            sets.Add(view.candidates[slot], slot);
        }
    }
    const auto& cells = layout.unitCells[unit];
    auto act = [&](SlotSet slots, NumberSet numbers) {
        bool removed = false;
        for (int slot = 0; slot < layout.size; ++slot) {
            if ((slots >> slot & 1U) == 0) {
                removed |= Remove(board, layout, cells[slot], numbers);
            }
        }
        return removed;
    };
    return sets.count >= n && ChooseCovering(sets, n, act);
}

// n numbers whose places in the unit together are n cells.
bool HiddenSubset(Board& board, const Layout& layout, int unit, const UnitView& view, int n) {
    // Likewise the other open cells then hold a naked subset, of at most n cells: looked for
    // before.
    if (view.open - n <= n) {
        return false;
    }
    Sets sets;
    for (int k = 0; k < layout.size; ++k) {
        const int count = CountBits(view.places[k]);
        if (count >= 2 && count <= n) {
            sets.Add(view.places[k], k);
        }
    }
    const auto& cells = layout.unitCells[unit];
    auto act = [&](NumberSet numbers, SlotSet slots) {
        bool removed = false;
        for (int slot = 0; slot < layout.size; ++slot) {
            if ((slots >> slot & 1U) != 0) {
                removed |= Remove(board, layout, cells[slot], ~numbers);
            }
        }
        return removed;
    };
    return sets.count >= n && ChooseCovering(sets, n, act);
}

}  // namespace

bool ApplySubsets(Board& board, const Layout& layout, Unseen& unseen) {
    const std::uint64_t look = unseen.subsetUnits;
    std::array<UnitView, kMaxUnits> views;
    for (std::uint64_t left = look; left != 0; left &= left - 1) {
        const int unit = std::countr_zero(left);
        View(board, layout, unit, views[unit]);
    }
    // A step changes the board, and the rater starts again from singles after it: the views
    // serve until the first step.
    for (int n = 2; n <= 4; ++n) {
        for (std::uint64_t left = look; left != 0; left &= left - 1) {
            const int unit = std::countr_zero(left);
            if (NakedSubset(board, layout, unit, views[unit], n)) {
                return true;
            }
        }
        for (std::uint64_t left = look; left != 0; left &= left - 1) {
            const int unit = std::countr_zero(left);
            if (HiddenSubset(board, layout, unit, views[unit], n)) {
                return true;
            }
        }
    }
    unseen.subsetUnits = 0;
    return false;
}

}  // namespace rating
