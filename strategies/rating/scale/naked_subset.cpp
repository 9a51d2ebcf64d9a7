/*
 * Finds n cells of one unit whose candidates together make n numbers, and removes those numbers
 * from the unit's other cells. The three entry points differ only in size, rating and seeker, and
 * share one search. In each unit the cells with few enough candidates go to ChooseCovering, whose
 * callback turns down a choice that removes nothing and otherwise writes the step. Units that
 * yield nothing are noted with FoundNothing, and Barren tells which ones to skip.
 */
#include "strategies/rating/choose.h"
#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/fruitless.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

const char* const kNames[] = {"", "", "Naked Pair", "Naked Triple", "Naked Quad"};

// The first naked subset of `n` cells, unit by unit (blocks first), that removes a candidate.
bool FindNakedSubset(const Position& position, int n, int rating, int ceiling, UnitSeeker seeker,
                     Step& step) {
    // The ceiling is exclusive: with a step rated 30 in hand, a pair, also 30, is not looked for.
    if (ceiling <= rating) {
        return false;
    }
    const Board& board = position.board;
    const Layout& layout = position.layout;
    for (int i = 0; i < 3 * layout.size; ++i) {
        // With size 9, i = 0 to 8 gives the blocks, units 18 to 26, and i = 9 wraps round to unit
        // 0.
        const int unit = (i + 2 * layout.size) % (3 * layout.size);
        if (Barren(position, seeker, unit)) {
            continue;
        }
        const auto& cells = layout.unitCells[unit];
        Sets sets;
        for (int slot = 0; slot < layout.size; ++slot) {
            const NumberSet candidates = board.candidates[cells[slot]];
            // More than n candidates cannot fit in n numbers, but fewer can: cells 12, 23 and 13
            // form a triple.
            if (candidates != 0 && CountBits(candidates) <= n) {
                sets.Add(candidates, slot);
            }
        }
        const auto act = [&](std::uint32_t slots, std::uint32_t numbers) {
            // Most subsets a unit shows have no more to take: that is told before any step is
            // written down.
            bool removes = false;
            for (int slot = 0; slot < layout.size && !removes; ++slot) {
                removes =
                    (slots >> slot & 1U) == 0 && (board.candidates[cells[slot]] & numbers) != 0;
            }
            if (!removes) {
                return false;
            }
            Step found{rating, kNames[n], {}, {}, {}, {}};
            for (int slot = 0; slot < layout.size; ++slot) {
                const int cell = cells[slot];
                if ((slots >> slot & 1U) != 0) {
                    found.cells.push_back(cell);
                    continue;
                }
                for (NumberSet common = board.candidates[cell] & numbers; common != 0;
                     common = ClearLowBit(common)) {
                    found.eliminations.push_back({cell, LowNumber(common)});
                }
            }
            if (found.eliminations.empty()) {
                return false;
            }
            AppendNumbers(numbers, found.numbers);
            // The caller's step is overwritten only here, once something is known to go.
            step = std::move(found);
            return true;
        };
        if (sets.count >= n && ChooseCovering(sets, n, act)) {
            return true;
        }
        // Reached only when no choice in the unit was accepted.
        FoundNothing(position, seeker, unit);
    }
    return false;
}

}  // namespace

bool FindNakedPair(const Position& position, int ceiling, Step& step) {
    return FindNakedSubset(position, 2, 30, ceiling, UnitSeeker::kNakedPair, step);
}
bool FindNakedTriple(const Position& position, int ceiling, Step& step) {
    return FindNakedSubset(position, 3, 36, ceiling, UnitSeeker::kNakedTriple, step);
}
bool FindNakedQuad(const Position& position, int ceiling, Step& step) {
    return FindNakedSubset(position, 4, 50, ceiling, UnitSeeker::kNakedQuad, step);
}

}  // namespace rating::scale
