// The search's board of any shape after propagation: the checker that debug builds run after
// every load and restriction accepts every board the search makes and rejects a board whose
// sets disagree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "random_grids.h"
#include "strategies/layout.h"
#include "strategies/search/any_shape/board.h"

namespace {

using search::any_shape::Board;
using search::any_shape::IsSettled;

class SettledBoard : public testing::TestWithParam<GridShape> {};

TEST_P(SettledBoard, HoldsAfterEveryLoadAndRestriction) {
    const GridShape shape = GetParam();
    const Layout& layout = *LayoutFor(shape.size, shape.x, shape.y);
    std::mt19937 random(static_cast<unsigned>(shape.size * 10 + shape.x));
    int restricted = 0;
    for (int round = 0; round < 40; ++round) {
        Cells cells = RandomSolvedGrid(shape, random);
        EmptyCells(cells, shape.size, 0.4 + 0.015 * round, false, random);
        Board board;  // NOLINT(cppcoreguidelines-pro-type-member-init): LoadBoard writes it
        if (!LoadBoard(board, layout, cells.data())) {
            continue;
        }
        EXPECT_TRUE(IsSettled(board, layout)) << RowsOf(cells, shape.size);
        // Narrowing open cells to their lowest candidate, as a search branches, until none is
        // left or a contradiction ends it.
        while (board.open > 0) {
            int cell = 0;
            while (board.value[cell] != 0) {
                ++cell;
            }
            if (!search::any_shape::Restrict(board, layout, cell, LowBit(board.candidates[cell]))) {
                break;
            }
            ++restricted;
            ASSERT_TRUE(IsSettled(board, layout)) << RowsOf(cells, shape.size);
        }
    }
    EXPECT_GT(restricted, 0);
}

TEST_P(SettledBoard, RejectsSetsThatDisagree) {
    const GridShape shape = GetParam();
    const Layout& layout = *LayoutFor(shape.size, shape.x, shape.y);
    std::mt19937 random(3);
    // The first row given, the rest empty: open cells and filled ones.
    Cells cells = RandomSolvedGrid(shape, random);
    std::fill(cells.begin() + shape.size, cells.end(), 0);
    Board board;  // NOLINT(cppcoreguidelines-pro-type-member-init): LoadBoard writes it
    ASSERT_TRUE(LoadBoard(board, layout, cells.data()));
    ASSERT_TRUE(IsSettled(board, layout));
    ASSERT_GT(board.open, 0);
    int open = 0;
    while (board.value[open] != 0) {
        ++open;
    }

    Board miscounted = board;
    ++miscounted.open;
    EXPECT_FALSE(IsSettled(miscounted, layout));

    // A place of a number that the cell's candidates no longer hold.
    Board placeLeft = board;
    placeLeft.candidates[open] = static_cast<std::uint16_t>(placeLeft.candidates[open] &
                                                            ~LowBit(placeLeft.candidates[open]));
    EXPECT_FALSE(IsSettled(placeLeft, layout));

    // A placed cell that kept another candidate.
    Board placed = board;
    placed.candidates[0] = static_cast<std::uint16_t>(
        placed.candidates[0] | LowBit(AllNumbers(shape.size) & ~placed.candidates[0]));
    EXPECT_FALSE(IsSettled(placed, layout));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, SettledBoard, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
