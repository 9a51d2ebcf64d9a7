// FirstPass and SecondPass, which keep bit sets of the units, against the phases computed from
// the unit queries at every cell: the same grid, result, `error` and messages on random grids
// of every block shape, valid or not.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "random_grids.h"
#include "reference_phases.h"
#include "strategies/phases/first_pass.h"
#include "strategies/phases/phase_grid.h"
#include "strategies/phases/second_pass.h"
#include "strategies/phases/third_pass.h"

namespace {

constexpr int kGrids = 300;
// Each grid goes through this many rounds of phase 1 and phase 2, so that later calls start
// from what earlier ones placed.
constexpr int kRounds = 3;

struct PhaseOneCall {
    bool placed;
    bool error;
    std::string printed;
};

template <typename FirstPassFunction>
PhaseOneCall CallPhaseOne(FirstPassFunction firstPass, Cells& cells, int size) {
    bool error = false;
    testing::internal::CaptureStdout();
    const bool placed = firstPass(cells.data(), size, error);
    return {placed, error, testing::internal::GetCapturedStdout()};
}

class PhasesAgreeWithReference : public testing::TestWithParam<GridShape> {};

TEST_P(PhasesAgreeWithReference, GridResultAndMessages) {
    const GridShape shape = GetParam();
    const int size = shape.size;
    SetBlockShape(shape.x, shape.y);
    std::mt19937 random(7U + static_cast<unsigned>(size * 100 + shape.x));
    std::uniform_real_distribution<double> share(0.05, 0.8);
    std::uniform_int_distribution<int> overwritten(0, 3);
    int placements = 0;
    int messages = 0;
    for (int i = 0; i < kGrids; ++i) {
        Cells grid = RandomSolvedGrid(shape, random);
        EmptyCells(grid, size, share(random), i % 2 == 0, random);
        OverwriteCells(grid, size, overwritten(random), 1, 15, random);
        Cells expected = grid;
        Cells actual = grid;
        for (int round = 0; round < kRounds; ++round) {
            const PhaseOneCall want = CallPhaseOne(ReferenceFirstPass, expected, size);
            const PhaseOneCall got = CallPhaseOne(FirstPass, actual, size);
            ASSERT_EQ(got.placed, want.placed) << RowsOf(grid, size);
            ASSERT_EQ(got.error, want.error) << RowsOf(grid, size);
            ASSERT_EQ(got.printed, want.printed) << RowsOf(grid, size);
            ASSERT_EQ(RowsOf(actual, size), RowsOf(expected, size)) << RowsOf(grid, size);
            const bool wantSecond = ReferenceSecondPass(expected.data(), size);
            ASSERT_EQ(SecondPass(actual.data(), size), wantSecond) << RowsOf(grid, size);
            ASSERT_EQ(RowsOf(actual, size), RowsOf(expected, size)) << RowsOf(grid, size);
            placements += (want.placed ? 1 : 0) + (wantSecond ? 1 : 0);
            messages += want.printed.empty() ? 0 : 1;
        }
    }
    // The grids must exercise both placements and cells without candidates.
    EXPECT_GT(placements, kGrids);
    EXPECT_GT(messages, kGrids / 10);
}

INSTANTIATE_TEST_SUITE_P(EveryBlockShape, PhasesAgreeWithReference, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

// The solve loop keeps one PhaseGrid while the phases run: its bit sets and notes must stay true
// through every phase, and a new one must start from cells written by something else (the
// search, in the loop).
class PhasesOnOneGrid : public testing::TestWithParam<GridShape> {};

TEST_P(PhasesOnOneGrid, AgreeWithReferenceThroughRewrites) {
    const GridShape shape = GetParam();
    const int size = shape.size;
    SetBlockShape(shape.x, shape.y);
    std::mt19937 random(11U + static_cast<unsigned>(size * 100 + shape.x));
    std::uniform_real_distribution<double> share(0.02, 0.6);
    std::uniform_int_distribution<int> anyCell(0, size * size - 1);
    std::uniform_int_distribution<int> anyValue(-1, size + 2);
    int thirdPlacements = 0;
    for (int i = 0; i < kGrids; ++i) {
        Cells expected = RandomSolvedGrid(shape, random);
        EmptyCells(expected, size, share(random), i % 2 == 0, random);
        Cells actual = expected;
        std::optional<PhaseGrid> grid(std::in_place, actual.data(), size);
        const bool keepNotes = i % 4 != 0;
        if (keepNotes) {
            grid->KeepNotes();
        }
        for (int round = 0; round < 3 * kRounds; ++round) {
            const PhaseOneCall want = CallPhaseOne(ReferenceFirstPass, expected, size);
            testing::internal::CaptureStdout();
            bool error = false;
            const bool placed = FillSingleCandidates(*grid, error);
            const PhaseOneCall got{placed, error, testing::internal::GetCapturedStdout()};
            ASSERT_EQ(got.placed, want.placed);
            ASSERT_EQ(got.error, want.error);
            ASSERT_EQ(got.printed, want.printed);
            ASSERT_EQ(FillSinglePlaces(*grid), ReferenceSecondPass(expected.data(), size));
            const bool wantThird = ReferenceThirdPass(expected.data(), size);
            ASSERT_EQ(FillLastEmptyCells(*grid), wantThird);
            ASSERT_EQ(RowsOf(actual, size), RowsOf(expected, size));
            ASSERT_TRUE(grid->SetsMatchCells());
            thirdPlacements += wantThird ? 1 : 0;
            // Most rounds build on the notes the grid keeps between phases; some rewrite a cell
            // between two grids.
            if (round % 3 == 2) {
                const int cell = anyCell(random);
                const int value = anyValue(random);
                grid.reset();
                expected[cell] = value;
                actual[cell] = value;
                grid.emplace(actual.data(), size);
                if (keepNotes) {
                    grid->KeepNotes();
                }
            }
        }
    }
    EXPECT_GT(thirdPlacements, kGrids / 10);
}

// The check that debug builds run after every placement sees a cell written behind the grid.
TEST(PhaseGridSets, SeeACellWrittenBehindTheGrid) {
    SetBlockShape(3, 2);
    Cells cells = GridFromRows("123456/456123/201564/564231/312645/645312");
    const PhaseGrid grid(cells.data(), 6);
    EXPECT_TRUE(grid.SetsMatchCells());
    cells[12] = 3;
    EXPECT_FALSE(grid.SetsMatchCells());
    cells[12] = 2;
    cells[0] = 0;
    EXPECT_FALSE(grid.SetsMatchCells());
}

INSTANTIATE_TEST_SUITE_P(EveryBlockShape, PhasesOnOneGrid, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
