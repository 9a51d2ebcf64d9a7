// The three phases and the search, each on small 6 x 6 grids with 3-wide, 2-tall blocks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "strategies/phases/first_pass.h"
#include "strategies/phases/second_pass.h"
#include "strategies/phases/third_pass.h"
#include "strategies/search/brute_force_recursive.h"
#include "test_grids.h"

namespace {

// The solved grid that every case empties cells of.
const char* const kSolved = "123456/456123/231564/564231/312645/645312";

// One call of a strategy: the grid before, the grid after and the result.
struct CallCase {
    const char* name;
    const char* before;
    const char* after;
    bool placed;
};

void PrintTo(const CallCase& c, std::ostream* os) {
    *os << c.name;
}

template <typename Strategy>
void ExpectCall(const CallCase& c, Strategy strategy) {
    SetBlockShape(3, 2);
    Cells cells = GridFromRows(c.before);
    EXPECT_EQ(strategy(cells.data()), c.placed);
    EXPECT_EQ(RowsOf(cells, 6), RowsOf(GridFromRows(c.after), 6));
}

class SecondPassCall : public testing::TestWithParam<CallCase> {};

TEST_P(SecondPassCall, GridAndResult) {
    ExpectCall(GetParam(), [](int* cells) { return SecondPass(cells, 6); });
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SecondPassCall,
    testing::Values(
        // 1 has two places in block (0, 0) and is given up; 2 has one.
        CallCase{"TwoPlacesGivesUp", "003456/456123/231564/564231/302645/645312",
                 "023456/456123/231564/564231/312645/645312", true},
        CallCase{"NextCallFillsIt", "023456/456123/231564/564231/312645/645312", kSolved, true},
        // The 1 written into (0, 0) leaves 2 a single place in the same block.
        CallCase{"WriteDecidesLaterNumber", "003456/456123/031564/564231/312645/645312", kSolved,
                 true},
        // The 1 written into block (0, 0) removes a place of 1 in block (0, 1).
        CallCase{"WriteDecidesLaterBlock", "023456/456123/030564/564231/312645/645312", kSolved,
                 true},
        CallCase{"NegativeCellIsEmpty", "123456/456123/231564/564231/3.2645/645312", kSolved, true},
        CallCase{"NoEmptyCell", kSolved, kSolved, false},
        // Every number of the two blocks has two places.
        CallCase{"TwoCompletions", "023056/056023/231564/564231/312645/645312",
                 "023056/056023/231564/564231/312645/645312", false},
        // 1 is missing from block (0, 0) but its only empty cell sees 1 in column 0.
        CallCase{"LackedNumberWithoutPlace", "023456/456123/231564/564231/312645/145312",
                 "023456/456123/231564/564231/312645/145312", false}),
    [](const testing::TestParamInfo<CallCase>& info) { return info.param.name; });

class ThirdPassCall : public testing::TestWithParam<CallCase> {};

TEST_P(ThirdPassCall, GridAndResult) {
    ExpectCall(GetParam(), [](int* cells) { return ThirdPass(cells, 6); });
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ThirdPassCall,
    testing::Values(
        // Columns 0 and 2 leave blocks (0, 1) and (0, 2) one empty cell each.
        CallCase{"BlocksFinishColumns", "123456/456123/001564/564231/300645/645312", kSolved, true},
        // Row 4 leaves column 1 one empty cell.
        CallCase{"ColumnsFinishRows", "003456/456123/231564/564231/302645/645312", kSolved, true},
        // Row 0 lacks 2 and 3; the smaller is written although column 2 then holds 2 twice.
        CallCase{"SmallestMissingFromTheUnitAlone", "110456/456123/231564/564231/312645/645312",
                 "112456/456123/231564/564231/312645/645312", true},
        CallCase{"ValueAboveSizeInTheRow", "923450/456123/231564/564231/312645/645312",
                 "923451/456123/231564/564231/312645/645312", true},
        CallCase{"NegativeCellIsEmpty", "12345./456123/231564/564231/312645/645312", kSolved, true},
        CallCase{"NoEmptyCell", kSolved, kSolved, false},
        CallCase{"EveryUnitHasTwoEmptyCells", "023056/056023/231564/564231/312645/645312",
                 "023056/056023/231564/564231/312645/645312", false}),
    [](const testing::TestParamInfo<CallCase>& info) { return info.param.name; });

class SearchCall : public testing::TestWithParam<CallCase> {};

TEST_P(SearchCall, GridAndResult) {
    ExpectCall(GetParam(), [](int* cells) { return BruteForceRecursive(cells, 6); });
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SearchCall,
    testing::Values(
        // Cell 13 tries 1 first, which leaves cell 14 no candidate, then 3.
        CallCase{"Backtracks", "123456/456123/200564/564231/302645/645312", kSolved, true},
        // Of 1, 4, 4, 1 and 4, 1, 1, 4 in the four empty cells, the first in search order wins.
        CallCase{"FirstOfTwoCompletions", "023056/056023/231564/564231/312645/645312", kSolved,
                 true},
        // Columns 0 and 1 each hold a number twice: the only completion fails the full check.
        CallCase{"OnlyAnInvalidCompletion", "213456/456123/231564/564231/312645/645310",
                 "213456/456123/231564/564231/312645/645310", false},
        CallCase{"ConflictingGivensAroundFreeCells", "023056/056023/231564/564231/312645/645321",
                 "023056/056023/231564/564231/312645/645321", false},
        // The first empty cell, holding -1, has no candidate: it is set to 0.
        CallCase{"FirstEmptyCellWithoutCandidate", ".23456/456123/231564/564231/312645/145312",
                 "023456/456123/231564/564231/312645/145312", false},
        CallCase{"NoEmptyCell", kSolved, kSolved, false},
        CallCase{"NoEmptyCellInAnInvalidGrid", "213456/456123/231564/564231/312645/645312",
                 "213456/456123/231564/564231/312645/645312", false}),
    [](const testing::TestParamInfo<CallCase>& info) { return info.param.name; });

// Phase 1 prints and raises `error`, so its cases carry both.
struct SweepCase {
    const char* name;
    const char* before;
    bool errorBefore;
    const char* after;
    bool placed;
    bool errorAfter;
    const char* printed;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstPassCall : public testing::TestWithParam<SweepCase> {};

TEST_P(FirstPassCall, GridResultErrorAndLines) {
    const SweepCase& c = GetParam();
    SetBlockShape(3, 2);
    Cells cells = GridFromRows(c.before);
    bool error = c.errorBefore;
    testing::internal::CaptureStdout();
    const bool placed = FirstPass(cells.data(), 6, error);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(placed, c.placed);
    EXPECT_EQ(error, c.errorAfter);
    EXPECT_EQ(RowsOf(cells, 6), RowsOf(GridFromRows(c.after), 6));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FirstPassCall,
    testing::Values(
        // The 1 written into (0, 0) leaves (0, 1), which had two candidates, only 2.
        SweepCase{"PlacementDecidesLaterCell", "003456/456123/231564/564231/302645/645312", false,
                  kSolved, true, false, ""},
        // (0, 0) has two candidates when the sweep reaches it and waits for the next call.
        SweepCase{"CellReachedTooEarlyWaits", "003456/456123/031564/564231/312645/645312", false,
                  "023456/456123/231564/564231/312645/645312", true, false, ""},
        SweepCase{"NextCallFillsIt", "023456/456123/231564/564231/312645/645312", false, kSolved,
                  true, false, ""},
        SweepCase{"CellWithoutCandidates", "123456/456103/231564/064231/312645/645322", false,
                  "123456/456103/231564/564231/312645/645322", true, true,
                  "Cell has no possible values 4,1\n"},
        SweepCase{"SecondCallReportsItAgain", "123456/456103/231564/564231/312645/645322", false,
                  "123456/456103/231564/564231/312645/645322", false, true,
                  "Cell has no possible values 4,1\n"},
        SweepCase{"TwoCellsWithoutCandidates", "003456/456123/231564/564231/312645/125312", false,
                  "003456/456123/231564/564231/312645/125312", false, true,
                  "Cell has no possible values 0,0\nCell has no possible values 1,0\n"},
        // Rows 0 and 1 both lack only 1: (0, 0) takes it and leaves (1, 0) no candidate.
        SweepCase{"CandidateLostInTheSameSweep", "023456/056423/231564/564231/312645/645312", false,
                  "123456/056423/231564/564231/312645/645312", true, true,
                  "Cell has no possible values 0,1\n"},
        SweepCase{"NegativeCellIsEmpty", "123456/456123/231564/564231/3.2645/645312", false,
                  kSolved, true, false, ""},
        SweepCase{"NoEmptyCell", kSolved, false, kSolved, false, false, ""},
        SweepCase{"ErrorStaysRaised", kSolved, true, kSolved, false, true, ""},
        SweepCase{"AllCellsHaveTwoCandidates", "023056/056023/231564/564231/312645/645312", false,
                  "023056/056023/231564/564231/312645/645312", false, false, ""}),
    [](const testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

}  // namespace
