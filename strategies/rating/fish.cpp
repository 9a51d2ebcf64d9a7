#include "strategies/rating/choose.h"
#include "strategies/rating/techniques.h"

namespace rating {
namespace {

// n base lines (rows when `rows`, else columns) whose places for the number lie in n cover
// lines; the number leaves the cover lines' other cells.
bool FishOf(Board& board, const Units& units, int number, int n, bool rows) {
    const Mask bit = NumberBit(number);
    const int base = rows ? 0 : units.size;
    Sets sets;
    for (int line = 0; line < units.size; ++line) {
        const auto& cells = units.unitCells[base + line];
        Mask places = 0;
        for (int slot = 0; slot < units.size; ++slot) {
            if ((board.candidates[cells[slot]] & bit) != 0) {
                places |= Mask{1} << slot;
            }
        }
        const int count = CountBits(places);
        if (count >= 2 && count <= n) {
            sets.Add(places, line);
        }
    }
    auto act = [&](Mask baseLines, Mask coverLines) {
        bool removed = false;
        for (int line = 0; line < units.size; ++line) {
            if ((baseLines >> line & 1U) != 0) {
                continue;
            }
            for (Mask left = coverLines; left != 0; left = ClearLowBit(left)) {
                const int cover = LowNumber(left) - 1;
                // The cell of base line `line` on cover line `cover`.
                const int cell = rows ? line * units.size + cover : cover * units.size + line;
                removed |= Remove(board, cell, bit);
            }
        }
        return removed;
    };
    return ChooseCovering(sets, n, act);
}

}  // namespace

bool ApplyFish(Board& board, const Units& units) {
    for (int n = 2; n <= 4; ++n) {
        for (int number = 1; number <= units.size; ++number) {
            if (FishOf(board, units, number, n, true) || FishOf(board, units, number, n, false)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace rating
