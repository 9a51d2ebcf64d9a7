// The phases on the 9 x 9 grid, which work from the places of every number, against the phases
// computed from the unit queries at every cell: the same grid, results, `error` and messages
// through runs of all three phases on random grids, valid or not, nearly empty or nearly full.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "grid/text_output.h"
#include "random_grids.h"
#include "reference_phases.h"
#include "strategies/phases/nine_by_nine/phases.h"

namespace {

constexpr int kGrids = 3000;
constexpr int kRounds = 6;

struct PhaseOneCall {
    bool placed;
    bool error;
    std::string printed;
};

PhaseOneCall ReferencePhaseOne(Cells& cells) {
    bool error = false;
    testing::internal::CaptureStdout();
    const bool placed = ReferenceFirstPass(cells.data(), 9, error);
    return {placed, error, testing::internal::GetCapturedStdout()};
}

PhaseOneCall NinePhaseOne(phases::nine_by_nine::BandGrid& grid) {
    bool error = false;
    testing::internal::CaptureStdout();
    bool placed = false;
    {
        TextOutput out;
        placed = phases::nine_by_nine::FillSingleCandidates(grid, error, out);
    }
    return {placed, error, testing::internal::GetCapturedStdout()};
}

TEST(NineByNinePhases, AgreeWithReferenceThroughRunsAndRewrites) {
    SetBlockShape(3, 3);
    const GridShape shape{9, 3, 3};
    std::mt19937 random(1905U);
    std::uniform_real_distribution<double> share(0.02, 0.85);
    std::uniform_int_distribution<int> overwritten(0, 2);
    std::uniform_int_distribution<int> anyCell(0, 80);
    std::uniform_int_distribution<int> anyValue(-1, 11);
    int placements[3] = {0, 0, 0};
    int messages = 0;
    for (int i = 0; i < kGrids; ++i) {
        Cells expected = RandomSolvedGrid(shape, random);
        EmptyCells(expected, 9, share(random), i % 2 == 0, random);
        if (i % 3 == 0) {
            OverwriteCells(expected, 9, overwritten(random), 1, 12, random);
        }
        Cells actual = expected;
        const std::string start = RowsOf(expected, 9);
        std::optional<phases::nine_by_nine::BandGrid> grid(std::in_place, actual.data());
        for (int round = 0; round < kRounds; ++round) {
            const PhaseOneCall want = ReferencePhaseOne(expected);
            const PhaseOneCall got = NinePhaseOne(*grid);
            ASSERT_EQ(got.placed, want.placed) << start;
            ASSERT_EQ(got.error, want.error) << start;
            ASSERT_EQ(got.printed, want.printed) << start;
            ASSERT_EQ(RowsOf(actual, 9), RowsOf(expected, 9)) << start;
            const bool wantSecond = ReferenceSecondPass(expected.data(), 9);
            ASSERT_EQ(phases::nine_by_nine::FillSinglePlaces(*grid), wantSecond) << start;
            ASSERT_EQ(RowsOf(actual, 9), RowsOf(expected, 9)) << start;
            const bool wantThird = ReferenceThirdPass(expected.data(), 9);
            ASSERT_EQ(phases::nine_by_nine::FillLastEmptyCells(*grid), wantThird) << start;
            ASSERT_EQ(RowsOf(actual, 9), RowsOf(expected, 9)) << start;
            ASSERT_EQ(grid->Filled(), RowsOf(actual, 9).find_first_of("0.") == std::string::npos);
            placements[0] += want.placed ? 1 : 0;
            placements[1] += wantSecond ? 1 : 0;
            placements[2] += wantThird ? 1 : 0;
            messages += want.printed.empty() ? 0 : 1;
            // Some rounds rewrite a cell between two grids, as the search does.
            if (round % 3 == 2) {
                grid.reset();
                const int cell = anyCell(random);
                expected[cell] = anyValue(random);
                actual[cell] = expected[cell];
                grid.emplace(actual.data());
            }
        }
    }
    // The grids must exercise every phase's placements and cells without candidates.
    for (const int placed : placements) {
        EXPECT_GT(placed, kGrids / 10);
    }
    EXPECT_GT(messages, kGrids / 10);
}

}  // namespace
