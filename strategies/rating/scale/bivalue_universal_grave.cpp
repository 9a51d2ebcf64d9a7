#include <array>
#include <vector>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// The candidates beyond a bivalue universal grave: in each cell with more than two, those that
// a unit of the cell holds more than twice. Without them every open cell would hold two numbers
// and every number two places or none in each unit: a board with no solution or several.
// False when taking them would not leave such a board.
bool BugExtras(const Board& board, const Units& units, std::array<NumberSet, kMaxCells>& extras,
               std::vector<int>& cells) {
    std::array<std::array<int, kMaxSize>, kMaxUnits> counts{};
    for (int unit = 0; unit < 3 * units.size; ++unit) {
        for (int slot = 0; slot < units.size; ++slot) {
            for (NumberSet left = board.candidates[units.unitCells[unit][slot]]; left != 0;
                 left = ClearLowBit(left)) {
                ++counts[unit][LowNumber(left) - 1];
            }
        }
    }
    for (int cell = 0; cell < units.cells; ++cell) {
        extras[cell] = 0;
        const NumberSet candidates = board.candidates[cell];
        if (CountBits(candidates) <= 2) {
            continue;
        }
        for (NumberSet left = candidates; left != 0; left = ClearLowBit(left)) {
            for (const int unit : units.cellUnits[cell]) {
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
    for (int unit = 0; unit < 3 * units.size; ++unit) {
        std::array<int, kMaxSize> left{};
        for (int slot = 0; slot < units.size; ++slot) {
            const int cell = units.unitCells[unit][slot];
            for (NumberSet rest = board.candidates[cell] & ~extras[cell]; rest != 0;
                 rest = ClearLowBit(rest)) {
                ++left[LowNumber(rest) - 1];
            }
        }
        for (int number = 0; number < units.size; ++number) {
            if (left[number] != 0 && left[number] != 2) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// With one solution, one of the extra candidates is true. Type 1: there is one, which is the
// cell's number. Type 2: they are all one number, which leaves every cell that sees them all.
bool FindBivalueUniversalGrave(const Position& position, int ceiling, Step& step) {
    if (!position.oneSolution || ceiling <= 56) {
        return false;
    }
    const Board& board = position.board;
    const Units& units = position.units;
    std::array<NumberSet, kMaxCells> extras{};
    std::vector<int> cells;
    if (!BugExtras(board, units, extras, cells)) {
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
    if (!HasOneBit(all) || ceiling <= 57) {
        return false;
    }
    Step found{57, "BUG Type 2", cells, {LowNumber(all)}, {}, {}};
    for (int other = 0; other < units.cells; ++other) {
        bool seesAll = (board.candidates[other] & all) != 0;
        for (const int cell : cells) {
            seesAll = seesAll && Sees(units, other, cell);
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
