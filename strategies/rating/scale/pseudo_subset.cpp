#include "strategies/rating/scale/pseudo_subset.h"

#include <algorithm>
#include <array>

namespace rating::scale {
namespace {

bool Choose(const Board& board, const Layout& layout, int unit, int a, int b, NumberSet together,
            int k, int from, PseudoSubset& subset) {
    if (CountBits(together) > k + 1) {
        return false;
    }
    const auto& cells = layout.unitCells[unit];
    if (static_cast<int>(subset.cells.size()) == k) {
        if (CountBits(together) != k + 1) {
            return false;
        }
        subset.eliminations.clear();
        for (int slot = 0; slot < layout.size; ++slot) {
            const int cell = cells[slot];
            if (cell == a || cell == b ||
                std::ranges::find(subset.cells, cell) != subset.cells.end()) {
                continue;
            }
            for (NumberSet left = board.candidates[cell] & together; left != 0;
                 left = ClearLowBit(left)) {
                subset.eliminations.push_back({cell, LowNumber(left)});
            }
        }
        return !subset.eliminations.empty();
    }
    for (int slot = from; slot < layout.size; ++slot) {
        const int cell = cells[slot];
        if (board.value[cell] != 0 || cell == a || cell == b) {
            continue;
        }
        subset.cells.push_back(cell);
        if (Choose(board, layout, unit, a, b, together | board.candidates[cell], k, slot + 1,
                   subset)) {
            return true;
        }
        subset.cells.pop_back();
    }
    return false;
}

}  // namespace

bool FindPseudoSubset(const Board& board, const Layout& layout, int unit, int a, int b,
                      NumberSet extras, PseudoSubset& subset) {
    for (int k = 1; k <= 3; ++k) {
        subset.cells.clear();
        if (Choose(board, layout, unit, a, b, extras, k, 0, subset)) {
            return true;
        }
    }
    return false;
}

}  // namespace rating::scale

namespace rating::scale {
namespace {

// Calls act(cells) for every choice of k of the `count` cells, in their order.
template <class Act>
void ForEachChoice(const std::array<int, kMaxSize>& cells, int count, int k, Act act,
                   std::vector<int>& chosen, int from = 0) {
    if (static_cast<int>(chosen.size()) == k) {
        act(chosen);
        return;
    }
    for (int i = from; i <= count - (k - static_cast<int>(chosen.size())); ++i) {
        chosen.push_back(cells[i]);
        ForEachChoice(cells, count, k, act, chosen, i + 1);
        chosen.pop_back();
    }
}

// Calls act(numbers) for every choice of k of the numbers of `set`, lowest first.
template <class Act>
void ForEachNumbers(NumberSet set, int k, Act act, NumberSet chosen = 0) {
    if (k == 0) {
        act(chosen);
        return;
    }
    for (NumberSet left = set; CountBits(left) >= k; left = ClearLowBit(left)) {
        ForEachNumbers(ClearLowBit(left), k - 1, act, chosen | LowBit(left));
    }
}

}  // namespace

void PseudoSubsets(const Board& board, const Layout& layout, int unit, int a, int b, NumberSet pair,
                   NumberSet extras, std::vector<PseudoSubset>& found) {
    const auto& cells = layout.unitCells[unit];
    std::array<int, kMaxSize> others{};
    int count = 0;
    for (int slot = 0; slot < layout.size; ++slot) {
        const int cell = cells[slot];
        if (board.value[cell] == 0 && cell != a && cell != b) {
            others[count++] = cell;
        }
    }
    // Where each number can go in the unit, one bit a cell of `others`, and whether a or b holds
    // it.
    std::array<std::uint32_t, kMaxSize> placesOf{};
    const NumberSet inPseudo = board.candidates[a] | board.candidates[b];
    for (int i = 0; i < count; ++i) {
        for (NumberSet left = board.candidates[others[i]]; left != 0; left = ClearLowBit(left)) {
            placesOf[LowNumber(left) - 1] |= std::uint32_t{1} << i;
        }
    }
    std::vector<int> chosen;
    for (int k = 1; k <= 3 && k <= count; ++k) {
        ForEachChoice(
            others, count, k,
            [&](const std::vector<int>& subset) {
                NumberSet together = extras;
                for (const int cell : subset) {
                    together |= board.candidates[cell];
                }
                if (CountBits(together) != k + 1) {
                    return;
                }
                PseudoSubset naked{subset, {}, false};
                for (int i = 0; i < count; ++i) {
                    if (std::ranges::find(subset, others[i]) != subset.end()) {
                        continue;
                    }
                    for (NumberSet left = board.candidates[others[i]] & together; left != 0;
                         left = ClearLowBit(left)) {
                        naked.eliminations.push_back({others[i], LowNumber(left)});
                    }
                }
                if (!naked.eliminations.empty()) {
                    found.push_back(std::move(naked));
                }
            },
            chosen);
        ForEachChoice(
            others, count, k,
            [&](const std::vector<int>& subset) {
                std::uint32_t within = 0;
                for (int i = 0; i < count; ++i) {
                    within |= std::ranges::find(subset, others[i]) != subset.end()
                                  ? std::uint32_t{1} << i
                                  : 0;
                }
                // The numbers whose places beyond a and b all lie in the chosen cells, a and b
                // holding no number but those of `pair` among them.
                NumberSet confined = 0;
                for (int number = 1; number <= layout.size; ++number) {
                    const bool held =
                        placesOf[number - 1] != 0 || (inPseudo & NumberBit(number)) != 0;
                    if (held && (placesOf[number - 1] & ~within) == 0 &&
                        (board.placed[unit] & NumberBit(number)) == 0) {
                        confined |= NumberBit(number);
                    }
                }
                if ((confined & pair) != pair) {
                    return;
                }
                ForEachNumbers(confined & ~pair & ~inPseudo, k - 1, [&](NumberSet more) {
                    const NumberSet kept = pair | more;
                    PseudoSubset hidden{subset, {}, true};
                    for (const int cell : subset) {
                        for (NumberSet left = board.candidates[cell] & ~kept; left != 0;
                             left = ClearLowBit(left)) {
                            hidden.eliminations.push_back({cell, LowNumber(left)});
                        }
                    }
                    if (!hidden.eliminations.empty()) {
                        found.push_back(std::move(hidden));
                    }
                });
            },
            chosen);
    }
}

}  // namespace rating::scale
