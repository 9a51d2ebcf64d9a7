#include "strategies/rating/choose.h"
#include "strategies/rating/techniques.h"

namespace rating {
namespace {

// n cells of the unit whose candidates together are n numbers.
bool NakedSubset(Board& board, const Units& units, int unit, int n) {
    const auto& cells = units.unitCells[unit];
    Sets sets;
    int open = 0;
    for (int slot = 0; slot < units.size; ++slot) {
        const int count = CountBits(board.candidates[cells[slot]]);
        open += count != 0 ? 1 : 0;
        if (count >= 2 && count <= n) {
            sets.Add(board.candidates[cells[slot]], slot);
        }
    }
    auto act = [&](Mask slots, Mask numbers) {
        bool removed = false;
        for (int slot = 0; slot < units.size; ++slot) {
            if ((slots >> slot & 1U) == 0) {
                removed |= Remove(board, cells[slot], numbers);
            }
        }
        return removed;
    };
    return open > n && ChooseCovering(sets, n, act);
}

// n numbers whose places in the unit together are n cells.
bool HiddenSubset(Board& board, const Units& units, int unit, int n) {
    const auto& cells = units.unitCells[unit];
    std::array<Mask, kMaxSize> places{};
    int open = 0;
    for (int slot = 0; slot < units.size; ++slot) {
        const Mask candidates = board.candidates[cells[slot]];
        open += candidates != 0 ? 1 : 0;
        for (Mask left = candidates; left != 0; left = ClearLowBit(left)) {
            places[LowNumber(left) - 1] |= Mask{1} << slot;
        }
    }
    if (open <= n) {
        return false;
    }
    Sets sets;
    for (int k = 0; k < units.size; ++k) {
        const int count = CountBits(places[k]);
        if (count >= 2 && count <= n) {
            sets.Add(places[k], k);
        }
    }
    auto act = [&](Mask numbers, Mask slots) {
        bool removed = false;
        for (int slot = 0; slot < units.size; ++slot) {
            if ((slots >> slot & 1U) != 0) {
                removed |= Remove(board, cells[slot], ~numbers);
            }
        }
        return removed;
    };
    return ChooseCovering(sets, n, act);
}

}  // namespace

bool ApplySubsets(Board& board, const Units& units) {
    const int unitCount = 3 * units.size;
    for (int n = 2; n <= 4; ++n) {
        for (int unit = 0; unit < unitCount; ++unit) {
            if (NakedSubset(board, units, unit, n)) {
                return true;
            }
        }
        for (int unit = 0; unit < unitCount; ++unit) {
            if (HiddenSubset(board, units, unit, n)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace rating
