// Counting completions: the count agrees with a plain brute-force count on grids of every block
// shape, with one, several and no completions, givens in conflict included.
#include "strategies/search/count_completions.h"

#include <gtest/gtest.h>

#include <random>

#include "brute_force_count.h"
#include "random_grids.h"
#include "strategies/search/any_shape/completion.h"
#include "strategies/search/any_shape/layout.h"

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
    const search::any_shape::Layout& layout =
        *search::any_shape::LayoutFor(shape.size, shape.x, shape.y);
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
