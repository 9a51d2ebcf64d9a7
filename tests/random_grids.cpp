/*
 * Builds solved grids and puzzles and disturbs existing grids, drawing each random choice from the
 * caller's generator, so the same seed and order of calls repeat the same grids. RandomSolvedGrid
 * supplies the valid start that the other functions work on. RandomProperPuzzle empties cells in a
 * copy, while the remaining ones change the caller's grid in place.
 */
#include "random_grids.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "strategies/search/count_completions.h"
#include "support/unit_queries.h"

namespace {

// Lines 0 .. groups * width - 1: the groups in random order, each group's lines shuffled.
std::vector<int> ShuffledLines(int groups, int width, std::mt19937& random) {
    std::vector<int> order(groups);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    std::vector<int> lines;
    for (const int group : order) {
        std::vector<int> inner(width);
        std::iota(inner.begin(), inner.end(), group * width);
        std::shuffle(inner.begin(), inner.end(), random);
        lines.insert(lines.end(), inner.begin(), inner.end());
    }
    return lines;
}

}  // namespace

Cells RandomSolvedGrid(const GridShape& shape, std::mt19937& random) {
    // The helpers that change the grid after (PlaceRandomCandidates) ask the unit queries, which
    // read the process-wide block shape: it must be this grid's, not a shape an earlier test left.
    SetBlockShape(shape.x, shape.y);
    const int size = shape.size;
    std::vector<int> numbers(size);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    // Bands are shape.y rows tall, stacks shape.x columns wide.
    const std::vector<int> rows = ShuffledLines(size / shape.y, shape.y, random);
    const std::vector<int> cols = ShuffledLines(size / shape.x, shape.x, random);
    Cells cells{};
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int pr = rows[r];
            const int pc = cols[c];
            // Needs size == x * y. Rows of one band are shifted by shape.x against each other, so
            // no block repeats a number, and each band is shifted by one more, so no column does.
            // For size 6 with x = 3 and y = 2, pr = 3 and pc = 4 give 3 * 1 + 1 + 4 = 8, and 8 % 6
            // picks numbers[2].
            cells.at(r * size + c) = numbers[(shape.x * (pr % shape.y) + pr / shape.y + pc) % size];
        }
    }
    return cells;
}

Cells RandomProperPuzzle(const GridShape& shape, const Cells& solution, double share,
                         std::mt19937& random) {
    const int cells = shape.size * shape.size;
    Cells puzzle = solution;
    std::vector<int> order(static_cast<std::size_t>(cells));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    // `share` may be at most 1, as k indexes `order`; 36 cells and a share of 0.5 try 18 cells.
    for (int k = 0; k < cells * share; ++k) {
        const int cell = order[static_cast<std::size_t>(k)];
        const int kept = puzzle[cell];
        puzzle[cell] = 0;
        if (search::CountCompletions(puzzle.data(), shape.size, shape.x, shape.y, 2) != 1) {
            puzzle[cell] = kept;
        }
    }
    return puzzle;
}

void EmptyCells(Cells& cells, int size, double share, bool negative, std::mt19937& random) {
    std::bernoulli_distribution empty(share);
    for (int cell = 0; cell < size * size; ++cell) {
        if (empty(random)) {
            cells.at(cell) = negative ? -1 : 0;
        }
    }
}

void OverwriteCells(Cells& cells, int size, int count, int low, int high, std::mt19937& random) {
    std::uniform_int_distribution<int> cell(0, size * size - 1);
    std::uniform_int_distribution<int> value(low, high);
    for (int i = 0; i < count; ++i) {
        // The same cell can be drawn twice, and the value may clash with its units or exceed
        // `size`.
        cells.at(cell(random)) = value(random);
    }
}

void PlaceRandomCandidates(Cells& cells, int size, int count, std::mt19937& random) {
    std::uniform_int_distribution<int> pick(0, size * size - 1);
    // Bounded tries end the loop when few cells have candidates, perhaps short of `count`; 5
    // placements get at most 100 tries.
    for (int placed = 0, tries = 0; placed < count && tries < 20 * count; ++tries) {
        const int cell = pick(random);
        std::vector<int> candidates;
        // Asked anew at each try, so that earlier placements count.
        const Flags flags = GetValidNumbers(cells.data(), size, cell);
        for (int k = 0; k < size; ++k) {
            if (flags[k] != 0) {
                candidates.push_back(k + 1);
            }
        }
        if (!candidates.empty()) {
            cells.at(cell) = candidates[random() % candidates.size()];
            ++placed;
        }
    }
}
