#include "strategies/rating/choose.h"
#include "strategies/rating/techniques.h"

namespace rating {
namespace {

// Where each number can go in each row and each column: as columns of the row, rows of the
// column. Gathered once for X-wings, swordfish and jellyfish.
struct LinePlaces {
    std::array<std::array<SlotSet, kMaxSize>, kMaxSize> ofRow{};     // [number - 1][row]
    std::array<std::array<SlotSet, kMaxSize>, kMaxSize> ofColumn{};  // [number - 1][column]
};

// Of the numbers `numbers` only.
void Gather(const Board& board, const Layout& layout, NumberSet numbers, LinePlaces& places) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int row = cell / layout.size;
        const int column = cell % layout.size;
        for (NumberSet left = board.candidates[cell] & numbers; left != 0;
             left = ClearLowBit(left)) {
            const int k = LowNumber(left) - 1;
            places.ofRow[k][row] |= SlotSet{1} << column;
            places.ofColumn[k][column] |= SlotSet{1} << row;
        }
    }
}

// n base lines (rows when `rows`, else columns) whose places for the number lie in n cover
// lines; the number leaves the cover lines' other cells.
bool FishOf(Board& board, const Layout& layout, const std::array<SlotSet, kMaxSize>& lines,
            int number, int n, bool rows) {
    const NumberSet bit = NumberBit(number);
    Sets sets;
    for (int line = 0; line < layout.size; ++line) {
        const int count = CountBits(lines[line]);
        if (count >= 2 && count <= n) {
            sets.Add(lines[line], line);
        }
    }
    if (sets.count < n) {
        return false;
    }
    auto act = [&](SlotSet baseLines, SlotSet coverLines) {
        bool removed = false;
        for (int line = 0; line < layout.size; ++line) {
            if ((baseLines >> line & 1U) != 0) {
                continue;
            }
            for (SlotSet left = coverLines; left != 0; left = ClearLowBit(left)) {
                const int cover = LowNumber(left) - 1;
                // The cell of base line `line` on cover line `cover`.
                const int cell = rows ? line * layout.size + cover : cover * layout.size + line;
                removed |= Remove(board, layout, cell, bit);
            }
        }
        return removed;
    };
    return ChooseCovering(sets, n, act);
}

}  // namespace

bool ApplyFish(Board& board, const Layout& layout, Unseen& unseen) {
    const NumberSet look = unseen.fishNumbers;
    LinePlaces places;
    Gather(board, layout, look, places);
    // A step changes the board, and the rater starts again from singles after it: the places
    // serve until the first step.
    for (int n = 2; n <= 4; ++n) {
        for (NumberSet left = look; left != 0; left = ClearLowBit(left)) {
            const int number = LowNumber(left);
            if (FishOf(board, layout, places.ofRow[number - 1], number, n, true) ||
                FishOf(board, layout, places.ofColumn[number - 1], number, n, false)) {
                return true;
            }
        }
    }
    unseen.fishNumbers = 0;
    return false;
}

}  // namespace rating
