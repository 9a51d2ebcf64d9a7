/*
 * Works out which further candidates fall once a set of assumptions has thinned out the board,
 * using locked candidates, hidden and naked sets, and basic fish. ApplyBoardRules builds one
 * Patterns object over the original board and the working candidates, then runs its searches from
 * simple to complex until one of them yields steps. Each step names a candidate to remove and, as
 * parents, the off nodes of the earlier removals that made its pattern appear. The working
 * candidates are only read here, so all steps of a call rest on the same state.
 */
#include "strategies/rating/scale/chains/board_rules.h"

#include <algorithm>
#include <array>
#include <bit>

#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {
namespace {

// Searches one working board for patterns and appends what they remove to the caller's steps. It
// keeps references to the position, the working candidates and the steps, so these must outlive
// it, and the candidates must not change meanwhile, because the losses per unit are worked out
// once, in the constructor.
class Patterns {
  public:
    Patterns(const Position& position, const std::vector<NumberSet>& left,
             std::vector<RuleStep>& steps)
        : board_(position.board), layout_(position.layout), left_(left), steps_(steps) {
        for (int cell = 0; cell < layout_.cells; ++cell) {
            // What the board still has but the working board lacks. A cell that lost 3 and 7 marks
            // both numbers as lost in each of its units.
            const NumberSet gone = board_.candidates[cell] & ~left_[cell];
            if (gone != 0) {
                for (const int unit : layout_.cellUnits[cell]) {
                    lost_[unit] |= gone;
                }
            }
        }
    }

    void Locking();
    void Subsets(int n, bool hidden);
    void Fish(int n);

  private:
    // The number's places in the unit on the working board, as slots.
    [[nodiscard]] SlotSet Places(int unit, int number) const {
        SlotSet places = 0;
        for (int slot = 0; slot < layout_.size; ++slot) {
            if ((left_[layout_.unitCells[unit][slot]] & NumberBit(number)) != 0) {
                places |= SlotSet{1} << slot;
            }
        }
        return places;
    }
    // The off nodes of what the assumptions took from the cell, of `numbers`.
    void Gone(int cell, NumberSet numbers, std::vector<int>& parents) const {
        // A number the board itself already lacks in this cell adds no parent, because its absence
        // depends on no assumption.
        for (NumberSet gone = board_.candidates[cell] & ~left_[cell] & numbers; gone != 0;
             gone = ClearLowBit(gone)) {
            parents.push_back(NodeOf(cell, LowNumber(gone), false));
        }
    }
    void Take(int cell, int number, const std::vector<int>& parents) {
        const int node = NodeOf(cell, number, false);
        const std::uint64_t bit = std::uint64_t{1} << (node % 64);
        // Skips a candidate that is already gone, or that an earlier pattern of this object took.
        // Each removal is thus listed once, with the parents of the first pattern that gave it.
        if ((left_[cell] & NumberBit(number)) == 0 || (taken_[node / 64] & bit) != 0) {
            return;
        }
        taken_[node / 64] |= bit;
        steps_.push_back({cell, number, parents});
    }

    const Board& board_;
    const Layout& layout_;
    const std::vector<NumberSet>& left_;
    std::vector<RuleStep>& steps_;
    // The numbers each unit lost to the assumptions. The board itself is where these techniques
    // stop, so only a pattern in a unit that lost its number can be new.
    std::array<NumberSet, kMaxUnits> lost_{};
    // One bit for each node already put into the steps: node 130 is bit 2 of word 2.
    std::array<std::uint64_t, kMaxNodes / 64> taken_{};
};

// A number whose places in a block lie in one line leaves the rest of the line; one whose
// places in a line lie in one block leaves the rest of the block.
void Patterns::Locking() {
    std::vector<int> parents;
    // Blocks go first, so where both kinds would remove the same candidate, the step keeps the
    // parents of the block's pattern.
    for (const bool fromBlock : {true, false}) {
        for (int unit = 0; unit < 3 * layout_.size; ++unit) {
            const bool block = unit >= 2 * layout_.size;
            if (block != fromBlock) {
                continue;
            }
            for (int number = 1; number <= layout_.size; ++number) {
                if ((lost_[unit] & NumberBit(number)) == 0) {
                    continue;
                }
                const SlotSet places = Places(unit, number);
                // A lone place would share both of its other units, and the code below handles
                // just one. Two or more cells of a unit have at most one other unit in common, so
                // the lowest bit of shared is the only one.
                if (CountBits(places) < 2) {
                    continue;
                }
                // The units every place shares, besides this one.
                std::uint64_t shared = ~(std::uint64_t{1} << unit);
                for (SlotSet p = places; p != 0; p = ClearLowBit(p)) {
                    shared &= layout_.unitBits[layout_.unitCells[unit][std::countr_zero(p)]];
                }
                shared &= layout_.allUnits;
                if (shared == 0) {
                    continue;
                }
                const int other = std::countr_zero(shared);
                parents.clear();
                for (int slot = 0; slot < layout_.size; ++slot) {
                    // The pattern holds because the number left the unit's other cells, so those
                    // removals are the parents.
                    Gone(layout_.unitCells[unit][slot], NumberBit(number), parents);
                }
                for (int slot = 0; slot < layout_.size; ++slot) {
                    const int cell = layout_.unitCells[other][slot];
                    // Cells in both units hold the pattern itself and keep the number.
                    if ((layout_.unitBits[cell] >> unit & 1U) == 0) {
                        Take(cell, number, parents);
                    }
                }
            }
        }
    }
}

// Hidden or naked sets of n in each unit.
void Patterns::Subsets(int n, bool hidden) {
    std::vector<int> parents;
    {
        for (int unit = 0; unit < 3 * layout_.size; ++unit) {
            if (lost_[unit] == 0) {
                continue;
            }
            const auto& cells = layout_.unitCells[unit];
            // The sets to choose n of: each number's places (hidden) or each cell's numbers.
            std::array<std::uint32_t, kMaxSize> sets{};
            std::array<int, kMaxSize> ids{};
            int count = 0;
            for (int k = 0; k < layout_.size; ++k) {
                // In the hidden case k stands for number k + 1 and the set holds slots; in the
                // naked case k is a slot and the set holds numbers. The rest of the method reads
                // together and chosen with these roles swapped accordingly.
                const std::uint32_t set = hidden ? Places(unit, k + 1) : left_[cells[k]];
                if (CountBits(set) >= 2 && CountBits(set) <= n) {
                    sets[count] = set;
                    ids[count++] = k;
                }
            }
            if (count < n) {
                continue;
            }
            // Room for four picks, the largest n that ApplyBoardRules asks for.
            std::array<int, 4> pick{};
            // Every choice of n of the sets, in order.
            for (int depth = 0, i = 0;;) {
                if (depth == n) {
                    std::uint32_t together = 0;
                    std::uint32_t chosen = 0;
                    for (int d = 0; d < n; ++d) {
                        together |= sets[pick[d]];
                        chosen |= std::uint32_t{1} << ids[pick[d]];
                    }
                    // The n sets need not be equal, only their union must have n members: cells
                    // with {1,2}, {2,3} and {1,3} make a naked triple.
                    if (CountBits(together) == n) {
                        parents.clear();
                        for (int slot = 0; slot < layout_.size; ++slot) {
                            const bool in =
                                hidden ? (together >> slot & 1U) != 0 : (chosen >> slot & 1U) != 0;
                            // A hidden set rests on its numbers having left the cells outside it,
                            // a naked set on whatever its own cells have lost.
                            if (hidden && !in) {
                                Gone(cells[slot], chosen, parents);
                            } else if (!hidden && in) {
                                Gone(cells[slot], ~NumberSet{0}, parents);
                            }
                        }
                        for (int slot = 0; slot < layout_.size; ++slot) {
                            const bool in =
                                hidden ? (together >> slot & 1U) != 0 : (chosen >> slot & 1U) != 0;
                            // A hidden set clears all other numbers from its own cells; a naked
                            // set clears its numbers from the unit's other cells.
                            const NumberSet take = hidden
                                                       ? (in ? left_[cells[slot]] & ~chosen : 0)
                                                       : (in ? 0 : left_[cells[slot]] & together);
                            for (NumberSet t = take; t != 0; t = ClearLowBit(t)) {
                                Take(cells[slot], LowNumber(t), parents);
                            }
                        }
                    }
                    --depth;
                    i = pick[depth] + 1;
                    continue;
                }
                // Too few sets remain to fill the choice, so it backs up, or ends at depth 0. With
                // 4 sets and n = 2, the first pick stops at index 2 and the second at index 3.
                if (i > count - (n - depth)) {
                    if (depth == 0) {
                        break;
                    }
                    --depth;
                    i = pick[depth] + 1;
                    continue;
                }
                pick[depth++] = i;
                ++i;
            }
        }
    }
}

// X-wings (n = 2), swordfish, jellyfish: n lines whose places for a number lie in n cross
// lines take it from the rest of those.
void Patterns::Fish(int n) {
    std::vector<int> parents;
    const int size = layout_.size;
    for (int number = 1; number <= size; ++number) {
        for (const int base : {0, size}) {
            const int cover = size - base;
            std::array<SlotSet, kMaxSize> sets{};
            std::array<int, kMaxSize> lines{};
            int count = 0;
            bool changed = false;
            for (int line = 0; line < size; ++line) {
                const SlotSet places = Places(base + line, number);
                if (CountBits(places) >= 2 && CountBits(places) <= n) {
                    sets[count] = places;
                    lines[count++] = line;
                    // If no line that could take part has lost the number, their places are the
                    // same as on the original board, and this direction has nothing new to give.
                    changed |= (lost_[base + line] & NumberBit(number)) != 0;
                }
            }
            if (!changed) {
                continue;
            }
            std::array<int, 4> pick{};
            // The same walk over choices as in Subsets, here over lines.
            for (int depth = 0, i = 0; count >= n;) {
                if (depth == n) {
                    SlotSet together = 0;
                    std::uint32_t chosen = 0;
                    for (int d = 0; d < n; ++d) {
                        together |= sets[pick[d]];
                        chosen |= std::uint32_t{1} << lines[pick[d]];
                    }
                    if (CountBits(together) == n) {
                        parents.clear();
                        for (SlotSet c = chosen; c != 0; c = ClearLowBit(c)) {
                            for (int slot = 0; slot < size; ++slot) {
                                // Only losses in the chosen base lines matter, for they are what
                                // confined the number to the cover lines.
                                Gone(layout_.unitCells[base + std::countr_zero(c)][slot],
                                     NumberBit(number), parents);
                            }
                        }
                        for (SlotSet c = together; c != 0; c = ClearLowBit(c)) {
                            const auto& cells = layout_.unitCells[cover + std::countr_zero(c)];
                            for (int slot = 0; slot < size; ++slot) {
                                // Slots of a cover line count the base lines, so a set bit in
                                // chosen marks a cell of the fish, which keeps the number.
                                if ((chosen >> slot & 1U) == 0) {
                                    Take(cells[slot], number, parents);
                                }
                            }
                        }
                    }
                    --depth;
                    i = pick[depth] + 1;
                    continue;
                }
                if (i > count - (n - depth)) {
                    if (depth == 0) {
                        break;
                    }
                    --depth;
                    i = pick[depth] + 1;
                    continue;
                }
                pick[depth++] = i;
                ++i;
            }
        }
    }
}

}  // namespace

void ApplyBoardRules(const Position& position, const std::vector<NumberSet>& left,
                     std::vector<RuleStep>& steps) {
    // Cleared first because an empty list is the sign below that nothing has been found yet.
    steps.clear();
    Patterns rules(position, left, steps);
    rules.Locking();
    // Locking runs first; if it gave steps, the loop is never entered. For each size, hidden sets
    // go before naked sets and those before fish, and every pair pattern before a triple. The
    // search that succeeds still runs to its end, so several steps may come back together.
    for (int n = 2; n <= 4 && steps.empty(); ++n) {
        rules.Subsets(n, true);
        if (steps.empty()) {
            rules.Subsets(n, false);
        }
        if (steps.empty()) {
            rules.Fish(n);
        }
    }
}

}  // namespace rating::scale::chains
