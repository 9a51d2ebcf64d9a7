#include <array>
#include <vector>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"
#include "strategies/rating/scale/pseudo_subset.h"

namespace rating::scale {
namespace {

// The candidates beyond a bivalue universal grave: in each cell with more than two, those that
// a unit of the cell holds more than twice. Without them every open cell would hold two numbers
// and every number two places or none in each unit: a board with no solution or several.
// False when taking them would not leave such a board.
bool BugExtras(const Board& board, const Layout& layout, std::array<NumberSet, kMaxCells>& extras,
               std::vector<int>& cells) {
    std::array<std::array<int, kMaxSize>, kMaxUnits> counts{};
    for (int unit = 0; unit < 3 * layout.size; ++unit) {
        for (int slot = 0; slot < layout.size; ++slot) {
            for (NumberSet left = board.candidates[layout.unitCells[unit][slot]]; left != 0;
                 left = ClearLowBit(left)) {
                ++counts[unit][LowNumber(left) - 1];
            }
        }
    }
    for (int cell = 0; cell < layout.cells; ++cell) {
        extras[cell] = 0;
        const NumberSet candidates = board.candidates[cell];
        if (CountBits(candidates) <= 2) {
            continue;
        }
        for (NumberSet left = candidates; left != 0; left = ClearLowBit(left)) {
            for (const int unit : layout.cellUnits[cell]) {
                if (counts[unit][LowNumber(left) - 1] > 2) {
                    extras[cell] |= LowBit(left);
                }
            }
        }
        if (CountBits(candidates & ~extras[cell]) != 2) {
            return false;
        }
        cells.push_back(cell);
    }
    if (cells.empty()) {
        return false;
    }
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

}  // namespace

namespace {

// Type 4: two cells with extras share a unit where a number x they both hold without extras has
// no other place. One of them is x; then the other is not x, so it takes its extra: each is x or
// its extra, and loses its other candidate.
bool TypeFour(const Board& board, const Layout& layout,
              const std::array<NumberSet, kMaxCells>& extras, int a, int b, int unit, Step& step) {
    for (NumberSet left = board.candidates[a] & board.candidates[b] & ~extras[a] & ~extras[b];
         left != 0; left = ClearLowBit(left)) {
        const NumberSet x = LowBit(left);
        if (CountBits(PlacesIn(board, layout, unit, x)) != 2) {
            continue;
        }
        Step found{57, "BUG Type 4", {a, b}, {LowNumber(x)}, {}, {}};
        for (const int cell : {a, b}) {
            for (NumberSet other = board.candidates[cell] & ~extras[cell] & ~x; other != 0;
                 other = ClearLowBit(other)) {
                found.eliminations.push_back({cell, LowNumber(other)});
            }
        }
        if (!found.eliminations.empty()) {
            step = std::move(found);
            return true;
        }
    }
    return false;
}

// Type 3: the extras of two cells in one unit act as a pseudo-cell in a naked subset with k
// other cells of the unit; 5.8 with one other cell, a tenth more for each further one.
bool TypeThree(const Board& board, const Layout& layout,
               const std::array<NumberSet, kMaxCells>& extras, int a, int b, int unit, int ceiling,
               Step& step) {
    PseudoSubset subset;
    if (!FindPseudoSubset(board, layout, unit, a, b, extras[a] | extras[b], subset)) {
        return false;
    }
    const int rating = 57 + static_cast<int>(subset.cells.size());
    if (rating >= ceiling) {
        return false;
    }
    step = Step{rating, "BUG Type 3", {a, b}, {}, {}, subset.eliminations};
    step.cells.insert(step.cells.end(), subset.cells.begin(), subset.cells.end());
    AppendNumbers(extras[a] | extras[b], step.numbers);
    return true;
}

}  // namespace

// With one solution, one of the extra candidates is true. Type 1: there is one, which is the
// cell's number. Type 2: they are all one number, which leaves every cell that sees them all.
// Types 3 and 4 above.
bool FindBivalueUniversalGrave(const Position& position, int ceiling, Step& step) {
    if (!position.oneSolution || ceiling <= 56) {
        return false;
    }
    const Board& board = position.board;
    const Layout& layout = position.layout;
    std::array<NumberSet, kMaxCells> extras{};
    std::vector<int> cells;
    if (!BugExtras(board, layout, extras, cells)) {
        return false;
    }
    NumberSet all = 0;
    for (const int cell : cells) {
        all |= extras[cell];
    }
    if (cells.size() == 1 && HasOneBit(all)) {
        const int cell = cells.front();
        step = Step{56, "BUG Type 1", {cell}, {LowNumber(all)}, {{cell, LowNumber(all)}}, {}};
        return true;
    }
    if (ceiling <= 57) {
        return false;
    }
    if (!HasOneBit(all)) {
        // Types 3 and 4 on two cells with extras that share a unit, the block first.
        if (cells.size() != 2) {
            return false;
        }
        const int a = cells[0];
        const int b = cells[1];
        for (const int i : {2, 0, 1}) {
            const int unit = layout.cellUnits[a][i];
            if (unit == layout.cellUnits[b][i] &&
                TypeFour(board, layout, extras, a, b, unit, step)) {
                return true;
            }
        }
        for (const int i : {2, 0, 1}) {
            const int unit = layout.cellUnits[a][i];
            if (unit == layout.cellUnits[b][i] &&
                TypeThree(board, layout, extras, a, b, unit, ceiling, step)) {
                return true;
            }
        }
        return false;
    }
    Step found{57, "BUG Type 2", cells, {LowNumber(all)}, {}, {}};
    for (int other = 0; other < layout.cells; ++other) {
        bool seesAll = (board.candidates[other] & all) != 0;
        for (const int cell : cells) {
            seesAll = seesAll && Sees(layout, other, cell);
        }
        if (seesAll) {
            found.eliminations.push_back({other, LowNumber(all)});
        }
    }
    if (found.eliminations.empty()) {
        return false;
    }
    step = std::move(found);
    return true;
}

}  // namespace rating::scale
