/*
 * Looks for a number whose places in n rows all lie in the same n columns, or the reverse, and
 * takes it from the rest of those cross lines. The three public finders share one search and
 * differ only in size, rating and seeker. For each number and direction the search collects the
 * lines that could take part, ChooseCovering hands choices of n to a callback, and the first
 * choice that removes something fills the step.
 */
#include "strategies/rating/choose.h"
#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/fruitless.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

const char* const kNames[] = {"", "", "X-Wing", "Swordfish", "Jellyfish"};

// The first fish of `n` base lines, number by number, rows as base lines before columns, that
// removes a candidate.
bool FindFish(const Position& position, int n, int rating, int ceiling, NumberSeeker seeker,
              Step& step) {
    // A step must rate below the ceiling: at a ceiling of 32, an X-Wing of 32 is not even searched
    // for.
    if (ceiling <= rating) {
        return false;
    }
    const Board& board = position.board;
    const Layout& layout = position.layout;
    for (int number = 1; number <= layout.size; ++number) {
        if (Barren(position, seeker, number)) {
            continue;
        }
        const NumberSet bit = NumberBit(number);
        for (const int base : {0, layout.size}) {
            const int cover = layout.size - base;  // columns for rows, rows for columns
            Sets sets;
            for (int line = 0; line < layout.size; ++line) {
                const SlotSet places = PlacesOf(position, base + line, number);
                // A line with more than n places cannot fit into n cover lines.
                if (CountBits(places) >= 2 && CountBits(places) <= n) {
                    sets.Add(places, line);
                }
            }
            const auto act = [&](std::uint32_t lines, std::uint32_t covers) {
                // Most fish have no more to take: that is told before any step is written down.
                bool removes = false;
                for (SlotSet left = covers; left != 0 && !removes; left = ClearLowBit(left)) {
                    removes =
                        (PlacesOf(position, cover + LowNumber(left) - 1, number) & ~lines) != 0;
                }
                if (!removes) {
                    return false;
                }
                Step found{rating, kNames[n], {}, {number}, {}, {}};
                for (SlotSet left = covers; left != 0; left = ClearLowBit(left)) {
                    const auto& cells = layout.unitCells[cover + LowNumber(left) - 1];
                    for (int slot = 0; slot < layout.size; ++slot) {
                        if ((board.candidates[cells[slot]] & bit) == 0) {
                            continue;
                        }
                        if ((lines >> slot & 1U) != 0) {
                            found.cells.push_back(cells[slot]);
                        } else {
                            found.eliminations.push_back({cells[slot], number});
                        }
                    }
                }
                if (found.eliminations.empty()) {
                    return false;
                }
                step = std::move(found);
                return true;
            };
            if (sets.count >= n && ChooseCovering(sets, n, act)) {
                return true;
            }
        }
        // Reached only after both directions failed for this number.
        FoundNothing(position, seeker, number);
    }
    return false;
}

}  // namespace

bool FindXWing(const Position& position, int ceiling, Step& step) {
    return FindFish(position, 2, 32, ceiling, NumberSeeker::kXWing, step);
}
bool FindSwordfish(const Position& position, int ceiling, Step& step) {
    return FindFish(position, 3, 38, ceiling, NumberSeeker::kSwordfish, step);
}
bool FindJellyfish(const Position& position, int ceiling, Step& step) {
    return FindFish(position, 4, 52, ceiling, NumberSeeker::kJellyfish, step);
}

}  // namespace rating::scale
