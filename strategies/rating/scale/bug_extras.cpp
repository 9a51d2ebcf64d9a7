#include "strategies/rating/scale/bug_extras.h"

namespace rating::scale {
namespace {

using Counts = std::array<std::array<int, kMaxSize>, kMaxUnits>;

// Choices of the two numbers a cell keeps tried at the most: a board far from a grave is
// mostly refused before any, and one near it has few cells to choose for.
constexpr int kChoiceBudget = 20000;

// Whether every number has no place or two in every unit once the extras are gone.
bool LeavesGrave(const Board& board, const Layout& layout,
                 const std::array<NumberSet, kMaxCells>& extras) {
    for (int unit = 0; unit < 3 * layout.size; ++unit) {
        std::array<int, kMaxSize> left{};
        for (int slot = 0; slot < layout.size; ++slot) {
            const int cell = layout.unitCells[unit][slot];
            for (NumberSet rest = board.candidates[cell] & ~extras[cell]; rest != 0;
                 rest = ClearLowBit(rest)) {
                ++left[LowNumber(rest) - 1];
            }
        }
        for (int number = 0; number < layout.size; ++number) {
            if (left[number] != 0 && left[number] != 2) {
                return false;
            }
        }
    }
    return true;
}

// The extras a unit of the cell holding a number more than twice makes plain; false when a
// cell is not left two candidates so.
bool PlainExtras(const Board& board, const Layout& layout, const Counts& counts,
                 const std::vector<int>& cells, std::array<NumberSet, kMaxCells>& extras) {
    for (const int cell : cells) {
        for (NumberSet left = board.candidates[cell]; left != 0; left = ClearLowBit(left)) {
            for (const int unit : layout.cellUnits[cell]) {
                if (counts[unit][LowNumber(left) - 1] > 2) {
                    extras[cell] |= LowBit(left);
                }
            }
        }
        if (CountBits(board.candidates[cell] & ~extras[cell]) != 2) {
            return false;
        }
    }
    return true;
}

// Chooses, cell by cell, the two candidates each keeps. `counts` are the places each number
// keeps in each unit, `open` those in cells still to choose for: a unit that holds a number
// more than twice beyond what those cells can give up, or once with none left to, refuses.
class Chooser {
  public:
    Chooser(const Board& board, const Layout& layout, const std::vector<int>& cells,
            std::array<NumberSet, kMaxCells>& extras)
        : board_(board), layout_(layout), cells_(cells), extras_(extras) {}

    bool Choose(Counts counts, Counts open) {
        counts_ = counts;
        open_ = open;
        for (const int cell : cells_) {
            if (!Fits(cell)) {
                return false;
            }
        }
        return From(0);
    }

  private:
    [[nodiscard]] bool Fits(int cell) const {
        for (const int unit : layout_.cellUnits[cell]) {
            for (NumberSet left = board_.candidates[cell]; left != 0; left = ClearLowBit(left)) {
                const int count = counts_[unit][LowNumber(left) - 1];
                const int open = open_[unit][LowNumber(left) - 1];
                if (count - open > 2 || (count == 1 && open == 0)) {
                    return false;
                }
            }
        }
        return true;
    }

    void Decide(int cell, NumberSet removed, int by) {
        for (const int unit : layout_.cellUnits[cell]) {
            for (NumberSet left = board_.candidates[cell]; left != 0; left = ClearLowBit(left)) {
                open_[unit][LowNumber(left) - 1] -= by;
            }
            for (NumberSet left = removed; left != 0; left = ClearLowBit(left)) {
                counts_[unit][LowNumber(left) - 1] -= by;
            }
        }
    }

    bool From(std::size_t i) {
        if (i == cells_.size()) {
            return true;
        }
        const int cell = cells_[i];
        const NumberSet candidates = board_.candidates[cell];
        for (NumberSet a = candidates; a != 0; a = ClearLowBit(a)) {
            for (NumberSet b = ClearLowBit(a); b != 0; b = ClearLowBit(b)) {
                if (--budget_ < 0) {
                    return false;
                }
                const NumberSet removed = candidates & ~(LowBit(a) | LowBit(b));
                Decide(cell, removed, 1);
                if (Fits(cell) && From(i + 1)) {
                    extras_[cell] = removed;
                    return true;
                }
                Decide(cell, removed, -1);
            }
        }
        return false;
    }

    const Board& board_;
    const Layout& layout_;
    const std::vector<int>& cells_;
    std::array<NumberSet, kMaxCells>& extras_;
    Counts counts_{};
    Counts open_{};
    int budget_ = kChoiceBudget;
};

}  // namespace

bool BugExtras(const Board& board, const Layout& layout, std::array<NumberSet, kMaxCells>& extras,
               std::vector<int>& cells) {
    Counts counts{};
    Counts open{};
    for (int cell = 0; cell < layout.cells; ++cell) {
        extras[cell] = 0;
        const bool more = CountBits(board.candidates[cell]) > 2;
        if (more) {
            cells.push_back(cell);
        }
        for (const int unit : layout.cellUnits[cell]) {
            for (NumberSet left = board.candidates[cell]; left != 0; left = ClearLowBit(left)) {
                ++counts[unit][LowNumber(left) - 1];
                open[unit][LowNumber(left) - 1] += more ? 1 : 0;
            }
        }
    }
    if (cells.empty()) {
        return false;
    }
    if (PlainExtras(board, layout, counts, cells, extras) && LeavesGrave(board, layout, extras)) {
        return true;
    }
    for (const int cell : cells) {
        extras[cell] = 0;
    }
    // Units without cells to choose for must hold every number twice or not at all already.
    for (int unit = 0; unit < 3 * layout.size; ++unit) {
        for (int number = 0; number < layout.size; ++number) {
            if (open[unit][number] == 0 && counts[unit][number] != 0 && counts[unit][number] != 2) {
                return false;
            }
        }
    }
    return Chooser(board, layout, cells, extras).Choose(counts, open);
}

}  // namespace rating::scale
