// Counting completions: the count agrees with a plain brute-force count on grids of every block
// shape, with one, several and no completions, givens in conflict included.
#include "strategies/search/count_completions.h"

#include <gtest/gtest.h>

#include <random>

#include "brute_force_count.h"
#include "random_grids.h"
#include "strategies/layout.h"
#include "strategies/search/any_shape/completion.h"

namespace {

class CountCompletions : public testing::TestWithParam<GridShape> {};

TEST_P(CountCompletions, AgreesWithBruteForce) {
    const GridShape shape = GetParam();
    std::mt19937 random(static_cast<unsigned>(shape.size * 100 + shape.x));
    // Small grids can be nearly empty; larger ones keep the brute force short.
    const double most = shape.size == 6 ? 0.9 : shape.size == 9 ? 0.6 : 0.15;
    for (int round = 0; round < 60; ++round) {
        Cells cells = RandomSolvedGrid(shape, random);
        EmptyCells(cells, shape.size, most * (round % 6 + 1) / 6, round % 2 == 1, random);
        if (round % 5 == 3) {
            PlaceRandomCandidates(cells, shape.size, 2, random);
        }
        if (round % 10 == 7) {
            OverwriteCells(cells, shape.size, 1, 1, shape.size, random);
        }
        for (const long limit : {1L, 2L, 25L}) {
            const long expected = BruteForceCount(cells, shape.size, shape.x, shape.y, limit);
            EXPECT_EQ(search::CountCompletions(cells.data(), shape.size, shape.x, shape.y, limit),
                      expected)
                << RowsOf(cells, shape.size) << " limit " << limit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, CountCompletions, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

// With no branch allowed, the SAT solver counts every grid that propagation leaves open, one
// model and one clause excluding it at a time.
class SatCount : public testing::TestWithParam<GridShape> {};

TEST_P(SatCount, AgreesWithBruteForce) {
    const GridShape shape = GetParam();
    const Layout& layout = *LayoutFor(shape.size, shape.x, shape.y);
    std::mt19937 random(static_cast<unsigned>(shape.size * 10 + shape.y));
    const double most = shape.size == 6 ? 0.7 : shape.size == 9 ? 0.5 : 0.15;
    for (int round = 0; round < 12; ++round) {
        Cells cells = RandomSolvedGrid(shape, random);
        EmptyCells(cells, shape.size, most * (round % 4 + 1) / 4, false, random);
        if (round % 3 == 2) {
            PlaceRandomCandidates(cells, shape.size, 2, random);
        }
        for (const long limit : {1L, 2L, 25L}) {
            EXPECT_EQ(search::any_shape::CountGridCompletions(cells.data(), layout, limit, 0),
                      BruteForceCount(cells, shape.size, shape.x, shape.y, limit))
                << RowsOf(cells, shape.size) << " limit " << limit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, SatCount, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

// The test of a removal: whether a grid has a completion with another number in an empty cell
// than the one given, against the brute force tried with each other number there.
class CompletionAvoiding : public testing::TestWithParam<GridShape> {};

TEST_P(CompletionAvoiding, AgreesWithBruteForce) {
    const GridShape shape = GetParam();
    std::mt19937 random(static_cast<unsigned>(shape.size * 1000 + shape.x));
    const double most = shape.size == 6 ? 0.6 : shape.size == 9 ? 0.5 : 0.15;
    int avoided = 0;
    constexpr int kRounds = 24;
    for (int round = 0; round < kRounds; ++round) {
        const Cells solved = RandomSolvedGrid(shape, random);
        const int n = shape.size;
        Cells cells = solved;
        EmptyCells(cells, n, most * (round % 4 + 1) / 4, false, random);
        int cell = static_cast<int>(random() % static_cast<unsigned>(n * n));
        if (round % 2 == 1) {
            // Two rows of a band (two columns of a stack where blocks are one row tall) emptied
            // whole: their numbers swapped are a second completion, in which the cell, one of
            // theirs, avoids its number.
            const bool rows = shape.y > 1;
            for (int i = 0; i < n; ++i) {
                cells[rows ? i : i * n] = 0;
                cells[rows ? n + i : i * n + 1] = 0;
            }
            cell = rows ? cell % n : cell / n * n;
        }
        const int number = solved[cell];
        cells[cell] = 0;
        if (round % 8 == 4) {
            PlaceRandomCandidates(cells, n, 2, random);
        }
        bool expected = false;
        for (int other = 1; other <= shape.size && !expected; ++other) {
            Cells tried = cells;
            tried[cell] = other;
            expected =
                other != number && BruteForceCount(tried, shape.size, shape.x, shape.y, 1) > 0;
        }
        avoided += expected ? 1 : 0;
        EXPECT_EQ(
            search::HasCompletionAvoiding(cells.data(), shape.size, shape.x, shape.y, cell, number),
            expected)
            << RowsOf(cells, n) << " cell " << cell << " number " << number;
    }
    // Both answers are met.
    EXPECT_GT(avoided, 0);
    EXPECT_LT(avoided, kRounds);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, CompletionAvoiding, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

TEST(CountCompletionsEdges, FullGridsAndShapesThatDoNotFit) {
    std::mt19937 random(5);
    const GridShape shape{9, 3, 3};
    Cells cells = RandomSolvedGrid(shape, random);
    EXPECT_EQ(search::CountCompletions(cells.data(), 9, 3, 3, 2), 1);
    EXPECT_EQ(search::CountCompletions(cells.data(), 9, 3, 2, 2), 0);
    std::swap(cells[0], cells[1]);
    EXPECT_EQ(search::CountCompletions(cells.data(), 9, 3, 3, 2), 0);
    cells[0] = 10;  // above the size
    EXPECT_EQ(search::CountCompletions(cells.data(), 9, 3, 3, 2), 0);
}

// 6 x 6 grids with blocks 3 wide and 2 tall: 28200960 in all (the brute force counts them in
// minutes), 720 orders of the first row, so 39168 completions of a given first row.
TEST(CountCompletionsEdges, SixBySixWithItsFirstRowGiven) {
    const Cells cells = GridFromRows("123456");
    EXPECT_EQ(search::CountCompletions(cells.data(), 6, 3, 2, 100000), 39168);
    EXPECT_EQ(search::CountCompletions(cells.data(), 6, 3, 2, 1000), 1000);
}

}  // namespace
