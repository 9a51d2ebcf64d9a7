/*
 * Finds n numbers confined to n cells of a unit, so that those cells can lose their other
 * candidates. For each unit the places of every lacking number are gathered into sets,
 * ChooseCovering proposes choices of n of them, and the act callback turns the first useful one
 * into a step. The plain and direct forms share this path and differ only in what makes a choice
 * useful and in what the step records.
 */
#include "strategies/rating/choose.h"
#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/fruitless.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// Indexed by the subset's size n, which is why the first two entries are blank.
const char* const kNames[] = {"", "", "Hidden Pair", "Hidden Triple", "Hidden Quad"};

// The first hidden subset of `n` numbers, unit by unit (blocks first), that removes a candidate;
// in direct form, the first whose eliminations leave a hidden single, which it places.
bool FindHiddenSubset(const Position& position, int n, bool direct, int rating, int ceiling,
                      UnitSeeker seeker, Step& step) {
    if (ceiling <= rating) {
        return false;
    }
    const Board& board = position.board;
    const Layout& layout = position.layout;
    for (int i = 0; i < 3 * layout.size; ++i) {
        // Turns the unit order so that blocks come first: with size 9, i from 0 to 8 gives units
        // 18 to 26, and i from 9 to 26 gives units 0 to 17.
        const int unit = (i + 2 * layout.size) % (3 * layout.size);
        const auto& cells = layout.unitCells[unit];
        if (Barren(position, seeker, unit)) {
            continue;
        }
        if (layout.size - CountBits(board.placed[unit]) <= n) {
            FoundNothing(position, seeker, unit);
            continue;  // no other cell to take a candidate from
        }
        std::array<SlotSet, kMaxSize> own;
        // Without places shared through the position, they are worked out here for this unit
        // alone.
        if (position.places == nullptr) {
            PlacesOfNumbers(board, layout, unit, own);
        }
        const auto& places = position.places != nullptr ? position.places->Of(unit) : own;
        Sets sets;
        for (NumberSet lacking = layout.all & ~board.placed[unit]; lacking != 0;
             lacking = ClearLowBit(lacking)) {
            const SlotSet held = places[LowNumber(lacking) - 1];
            // A number with more than n places cannot fit in n cells, and one with no place at all
            // would add nothing to cover. Numbers are stored from zero, so that a choice of them
            // comes back as a set of number bits.
            if (held != 0 && CountBits(held) <= n) {
                sets.Add(held, LowNumber(lacking) - 1);
            }
        }
        // Judges one choice: returning false rejects it and leaves step untouched, since step is
        // written only after both checks have passed.
        const auto act = [&](std::uint32_t numbers, std::uint32_t slots) {
            NumberSet removable = 0;
            for (SlotSet left = slots; left != 0; left = ClearLowBit(left)) {
                removable |= board.candidates[cells[LowNumber(left) - 1]] & ~numbers;
            }
            Candidate placement;
            bool placed = false;
            // Direct: a number the subset's cells lose keeps one place in the unit.
            for (NumberSet left = removable; direct && left != 0 && !placed;
                 left = ClearLowBit(left)) {
                // If number 5 stands in slots 1, 2 and 7 and the subset takes slots 1 and 2, only
                // slot 7 is left, so 5 is placed there.
                const SlotSet rest = places[LowNumber(left) - 1] & ~slots;
                placed = HasOneBit(rest);
                if (placed) {
                    placement = {cells[LowNumber(rest) - 1], LowNumber(left)};
                }
            }
            if (removable == 0 || (direct && !placed)) {
                return false;
            }
            step = Step{rating, std::string(direct ? "Direct " : "") + kNames[n], {}, {}, {}, {}};
            AppendNumbers(numbers, step.numbers);
            for (SlotSet left = slots; left != 0; left = ClearLowBit(left)) {
                const int cell = cells[LowNumber(left) - 1];
                step.cells.push_back(cell);
                for (NumberSet other = board.candidates[cell] & ~numbers; !direct && other != 0;
                     other = ClearLowBit(other)) {
                    step.eliminations.push_back({cell, LowNumber(other)});
                }
            }
            if (direct) {
                // The placement alone is the step: what else the eliminations would remove stays.
                step.placements.push_back(placement);
            }
            return true;
        };
        if (sets.count >= n && ChooseCovering(sets, n, act)) {
            return true;
        }
        // Also reached when subsets exist but none is useful. Each technique has its own notes, so
        // a unit barren for the direct pair is still searched for the plain one.
        FoundNothing(position, seeker, unit);
    }
    return false;
}

}  // namespace

// The finders differ only in size, form and rating; the direct forms rate lower, 20 against 34 for
// a pair and 25 against 40 for a triple.
bool FindDirectHiddenPair(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 2, true, 20, ceiling, UnitSeeker::kDirectHiddenPair, step);
}
bool FindDirectHiddenTriple(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 3, true, 25, ceiling, UnitSeeker::kDirectHiddenTriple, step);
}
bool FindHiddenPair(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 2, false, 34, ceiling, UnitSeeker::kHiddenPair, step);
}
bool FindHiddenTriple(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 3, false, 40, ceiling, UnitSeeker::kHiddenTriple, step);
}
bool FindHiddenQuad(const Position& position, int ceiling, Step& step) {
    return FindHiddenSubset(position, 4, false, 54, ceiling, UnitSeeker::kHiddenQuad, step);
}

}  // namespace rating::scale
