/*
 * Searches depth first for the k cells that complete the pseudo-cell's subset, trying k = 1, then
 * 2, then 3. Choose adds one cell at a time to subset.cells and gathers the numbers in `together`,
 * which starts as the extras; a choice that removes nothing is undone and the search goes on.
 */
#include "strategies/rating/scale/pseudo_subset.h"

#include <algorithm>

namespace rating::scale {
namespace {

bool Choose(const Board& board, const Layout& layout, int unit, int a, int b, NumberSet together,
            int k, int from, PseudoSubset& subset) {
    // The union only grows, so a choice with more than k + 1 numbers is dropped early: three
    // extras already rule out k = 1.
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
        // Going on from slot + 1 tries each combination once; on success the chosen cells stay in
        // subset.cells for the caller.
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
