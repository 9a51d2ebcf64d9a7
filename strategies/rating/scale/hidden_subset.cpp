#include "strategies/rating/choose.h"
#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/direct.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

const char* const kNames[] = {"", "", "Hidden Pair", "Hidden Triple", "Hidden Quad"};

// The first hidden subset of `n` numbers, unit by unit (blocks first), that removes a candidate;
// in direct form, the first whose eliminations leave a hidden single, which it places.
bool FindHiddenSubset(const Position& position, int n, bool direct, int rating, int ceiling,
                      Step& step) {
    if (ceiling <= rating) {
        return false;
    }
    const Board& board = position.board;
    const Units& units = position.units;
    for (int i = 0; i < 3 * units.size; ++i) {
        const int unit = (i + 2 * units.size) % (3 * units.size);
        const auto& cells = units.unitCells[unit];
        Sets sets;
        for (NumberSet lacking = units.all & ~board.placed[unit]; lacking != 0;
             lacking = ClearLowBit(lacking)) {
            const SlotSet places = PlacesIn(board, units, unit, LowBit(lacking));
            if (CountBits(places) <= n) {
                sets.Add(places, LowNumber(lacking) - 1);
            }
        }
        const auto act = [&](std::uint32_t numbers, std::uint32_t slots) {
            Step found{rating, "", {}, {}, {}, {}};
            for (SlotSet left = slots; left != 0; left = ClearLowBit(left)) {
                const int cell = cells[LowNumber(left) - 1];
                found.cells.push_back(cell);
                for (NumberSet other = board.candidates[cell] & ~numbers; other != 0;
                     other = ClearLowBit(other)) {
                    found.eliminations.push_back({cell, LowNumber(other)});
                }
            }
            if (found.eliminations.empty()) {
                return false;
            }
            if (direct) {
                Candidate placement;
                if (!HiddenSingleAfter(board, units, found.eliminations, std::uint64_t{1} << unit,
                                       placement)) {
                    return false;
                }
                found.placements.push_back(placement);
                // The placement alone is the step: what else the eliminations would remove stays.
                found.eliminations.clear();
            }
            AppendNumbers(numbers, found.numbers);
            found.technique = std::string(direct ? "Direct " : "") + kNames[n];
            step = std::move(found);
            return true;
        };
        if (sets.count >= n && ChooseCovering(sets, n, act)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool FindDirectHiddenPair(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 2, true, 20, ceiling, step);
}
bool FindDirectHiddenTriple(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 3, true, 25, ceiling, step);
}
bool FindHiddenPair(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 2, false, 34, ceiling, step);
}
bool FindHiddenTriple(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 3, false, 40, ceiling, step);
}
bool FindHiddenQuad(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 4, false, 54, ceiling, step);
}

}  // namespace rating::scale
