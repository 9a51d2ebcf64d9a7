// Rewriting a grid as an equivalent one: a unique puzzle's rewrite has the rewritten solution,
// which maps back to the original's; lines move only within their bands and stacks, and bands
// and stacks as a whole.
#include "support/orientation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "random_grids.h"
#include "strategies/search/count_completions.h"
#include "strategies/search/smallest_completion.h"

namespace {

// A puzzle with one solution, `solved`: cells emptied in random order while one solution is
// left, until `share` of them are empty or none can be.
Cells UniquePuzzle(const Cells& solved, const GridShape& shape, double share,
                   std::mt19937& random) {
    const int cells = shape.size * shape.size;
    std::vector<int> order(static_cast<std::size_t>(cells));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    Cells puzzle = solved;
    int emptied = 0;
    for (const int cell : order) {
        if (emptied >= share * cells) {
            break;
        }
        puzzle[cell] = 0;
        if (search::CountCompletions(puzzle.data(), shape.size, shape.x, shape.y, 2) == 1) {
            ++emptied;
        } else {
            puzzle[cell] = solved[cell];
        }
    }
    return puzzle;
}

class OrientationOf : public testing::TestWithParam<GridShape> {};

TEST_P(OrientationOf, UniquePuzzleSolvedRewrittenMapsBackToItsSolution) {
    const GridShape shape = GetParam();
    std::mt19937 random(static_cast<unsigned>(shape.size * 10 + shape.x));
    const double share = shape.size == 16 ? 0.5 : 0.8;
    for (int round = 0; round < 4; ++round) {
        const Cells solved = RandomSolvedGrid(shape, random);
        const Cells puzzle = UniquePuzzle(solved, shape, share, random);
        const grid::Orientation orientation =
            grid::RandomOrientation(shape.size, shape.x, shape.y, grid::PuzzleSeed(7, 1, round));
        Cells rewritten{};
        grid::Rewrite(orientation, puzzle.data(), rewritten.data());
        ASSERT_NE(rewritten, puzzle) << RowsOf(puzzle, shape.size);
        Cells back{};
        grid::MapBack(orientation, rewritten.data(), back.data());
        EXPECT_EQ(back, puzzle);
        ASSERT_TRUE(search::CompleteSmallest(rewritten.data(), shape.size, shape.x, shape.y,
                                             search::SearchBudget(shape.size)))
            << RowsOf(puzzle, shape.size);
        grid::MapBack(orientation, rewritten.data(), back.data());
        EXPECT_EQ(back, solved) << RowsOf(puzzle, shape.size);
    }
}

TEST_P(OrientationOf, LinesStayInTheirBandsAndStacks) {
    const GridShape shape = GetParam();
    int transposed = 0;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        const grid::Orientation o = grid::RandomOrientation(shape.size, shape.x, shape.y, seed);
        transposed += o.transposed ? 1 : 0;
        std::vector<bool> rowSeen(static_cast<std::size_t>(shape.size));
        std::vector<bool> columnSeen(static_cast<std::size_t>(shape.size));
        std::vector<bool> numberSeen(static_cast<std::size_t>(shape.size + 1));
        for (int i = 0; i < shape.size; ++i) {
            rowSeen[o.rowOf[i]] = true;
            columnSeen[o.columnOf[i]] = true;
            numberSeen[o.number[i + 1]] = true;
            // The lines of a band (stack) come from one band (stack) of the original.
            EXPECT_EQ(o.rowOf[i] / shape.y, o.rowOf[i - i % shape.y] / shape.y);
            EXPECT_EQ(o.columnOf[i] / shape.x, o.columnOf[i - i % shape.x] / shape.x);
        }
        EXPECT_EQ(std::count(rowSeen.begin(), rowSeen.end(), true), shape.size);
        EXPECT_EQ(std::count(columnSeen.begin(), columnSeen.end(), true), shape.size);
        EXPECT_EQ(std::count(numberSeen.begin() + 1, numberSeen.end(), true), shape.size);
        EXPECT_EQ(o.number[0], 0);
    }
    // Only square blocks stay blocks when rows and columns swap.
    if (shape.x == shape.y) {
        EXPECT_GT(transposed, 0);
        EXPECT_LT(transposed, 40);
    } else {
        EXPECT_EQ(transposed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, OrientationOf, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
