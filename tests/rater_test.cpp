// The rater: puzzles whose hardest technique is known get that rung, and on random grids every
// number it places by logic is the one the puzzle's solution holds there.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "random_grids.h"
#include "strategies/rating/rater.h"
#include "strategies/search/count_completions.h"
#include "strategies/search/smallest_completion.h"
#include "test_grids.h"

namespace {

// Cells past the end of the line stay 0. The index is not checked, so the line must not be longer
// than Cells.
Cells CellsOfLine(const std::string& line) {
    Cells cells{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        // Digits stand for themselves and capital letters continue from 10, so 'C' gives 12 and
        // 'G' gives 16.
        cells[i] = ch >= '0' && ch <= '9' ? ch - '0' : ch - 'A' + 10;
    }
    return cells;
}

// A puzzle with the hardest technique that it should need.
struct RatedCase {
    const char* name;
    GridShape shape;
    const char* puzzle;  // one line, 0 for an empty cell, A .. G for 10 .. 16
    // The rung's name exactly as RungWord spells it.
    const char* word;
};

// From the collections in ../shared/puzzles (sources in bench/puzzles/SOURCES.md): the 9 x 9 ones
// from euler96-easy50 but the last, from forum-hardest-1905-11plus; the others from the unique
// collections of their shape and from vu-kr.
const RatedCase kRated[] = {
    {"Singles9",
     {9, 3, 3},
     "003020600900305001001806400008102900700000008006708200002609500800203009005010300",
     "singles"},
    {"HiddenSingles9",
     {9, 3, 3},
     "200080300060070084030500209000105408000000000402706000301007040720040060004010003",
     "hidden-singles"},
    {"LockedCandidates9",
     {9, 3, 3},
     "100920000524010000000000070050008102000000000402700090060000000000030945000071006",
     "locked-candidates"},
    {"Subsets9",
     {9, 3, 3},
     "001900003900700160030005007050000009004302600200000070600100030042007006500006800",
     "subsets"},
    {"Fish9",
     {9, 3, 3},
     "043080250600000000000001094900004070000608000010200003820500000000000005034090710",
     "fish"},
    {"Search9",
     {9, 3, 3},
     "980700600750040000003008070500007030009400000000020100300000001090005080005200006",
     "search"},
    {"Singles6Wide", {6, 3, 2}, "002000061000024050000300000001005002", "singles"},
    {"HiddenSingles6Wide", {6, 3, 2}, "004000310000040500000002005403020000", "hidden-singles"},
    {"Subsets6Wide", {6, 3, 2}, "005000640000000050053100020000001204", "subsets"},
    {"Search6Tall", {6, 2, 3}, "200010000350000006003002000100300040", "search"},
    {"LockedCandidates12Wide",
     {12, 4, 3},
     "0A0700400000306B2C01700005000086C000060300500B7000000000000917000802050000000008000080A069"
     "100C050009A30402080030000000100000C06000000B1000753A00",
     "locked-candidates"},
    {"Fish12Wide",
     {12, 4, 3},
     "0C0802310005B3006008000100740A00003000C0500007000A0000000820050008000A037000A00B390001008"
     "6070000000010020000085000000060A0600000740B0020CB008000",
     "fish"},
    {"Fish12Tall",
     {12, 3, 4},
     "B108490200000A9500006000000A0B35000008006009B7040080002A000B0B0781C00905400C2000903810C9B"
     "65030009021040B580080B6000003000400C0930502060092000001",
     "fish"},
    {"Subsets16",
     {16, 4, 4},
     "0040030F9E08A00080EC40000000000706DAE005100GC0007502008D000C0000D0000F0070C300BA010E60C00"
     "040000F2060070000A00D9E30000D02000F000000007000F010000G14G00C0000200B0D50000800060B30C0CD"
     "00BE0300G000040000D0006F0040G2000D3006G00791F0600000000002EA0C000G5021C0300600",
     "subsets"},
};

class RatedPuzzle : public testing::TestWithParam<RatedCase> {};

// Checks the rating from several sides: the rung's name, the step counts, the trail of placements,
// and a second rating made with the solution supplied.
TEST_P(RatedPuzzle, GetsItsRungAndPlacesEveryEmptyCellOnce) {
    const RatedCase& c = GetParam();
    const Cells cells = CellsOfLine(c.puzzle);
    const rating::Rater rater(c.shape.size, c.shape.x, c.shape.y);
    rating::Rating rating;
    std::vector<rating::Placement> trail;
    ASSERT_TRUE(rater.Rate(cells.data(), rating, &trail));
    EXPECT_STREQ(rating::RungWord(rating.hardest), c.word);
    // The hardest rung must have been used at least once, and the loop below checks that no rung
    // above it was. For a puzzle rated as search that loop has nothing to visit, search being the
    // last rung.
    EXPECT_GT(rating.steps[static_cast<int>(rating.hardest)], 0);
    for (int rung = static_cast<int>(rating.hardest) + 1; rung < rating::kRungCount; ++rung) {
        EXPECT_EQ(rating.steps[rung], 0) << rating::RatingText(rating);
    }
    // Numbers are placed by singles and search only, each into an empty cell.
    int empty = 0;
    for (int cell = 0; cell < c.shape.size * c.shape.size; ++cell) {
        empty += cells[cell] == 0 ? 1 : 0;
    }
    // Indexes 0 and 1 are the singles and 5 is the search. Indexes 2 to 4 are left out because
    // their steps place no number. The sum and the trail's length must both equal the number of
    // empty cells, so no cell is missed or filled twice.
    EXPECT_EQ(rating.steps[0] + rating.steps[1] + rating.steps[5], empty);
    EXPECT_EQ(static_cast<int>(trail.size()), empty);

    // Each puzzle here has one solution: handed over, it rates the same.
    Cells solution = cells;
    // Completes its argument in place, which is why it works on a copy: the untouched puzzle is
    // needed again for the rating below.
    ASSERT_TRUE(search::CompleteSmallest(solution.data(), c.shape.size, c.shape.x, c.shape.y,
                                         search::SearchBudget(c.shape.size)));
    rating::Rating given;
    rater.RateWithSolution(cells.data(), solution.data(), given);
    // Comparing the texts compares the hardest rung and all the step counts at once.
    EXPECT_EQ(rating::RatingText(given), rating::RatingText(rating));
}

INSTANTIATE_TEST_SUITE_P(FromTheCollections, RatedPuzzle, testing::ValuesIn(kRated),
                         [](const auto& info) { return std::string(info.param.name); });

// Fixes the text form that other tests here use to compare ratings, and checks that each rung's
// word leads back to the same rung.
TEST(RatingText, GivesTheWordThenTheStepsOfEachRung) {
    rating::Rating rating;
    rating.hardest = rating::Rung::kSubsets;
    rating.steps = {41, 12, 2, 1, 0, 0};
    EXPECT_EQ(rating::RatingText(rating), "subsets 41 12 2 1 0 0");
    for (int rung = 0; rung < rating::kRungCount; ++rung) {
        const auto back = rating::RungOfWord(rating::RungWord(static_cast<rating::Rung>(rung)));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(static_cast<int>(*back), rung);
    }
    // A word that names no rung gives an empty result rather than some default rung.
    EXPECT_FALSE(rating::RungOfWord("easy").has_value());
}

TEST(Rater, RefusesShapesThatMakeNoGridAndGivensThatConflict) {
    // Blocks 3 wide and 2 tall hold 6 cells, not the 9 that a unit needs.
    EXPECT_FALSE(rating::Rater(9, 3, 2).Fits());
    // Here the block does hold 17 cells, so a matching product alone is not enough to fit.
    EXPECT_FALSE(rating::Rater(17, 17, 1).Fits());
    rating::Rating rating;
    Cells cells = CellsOfLine(kRated[0].puzzle);
    cells[0] = 6;  // a second 6 in the first row
    EXPECT_FALSE(rating::Rater(9, 3, 3).Rate(cells.data(), rating));
    // Replaces the second 6, so the row no longer conflicts; what must be refused now is a value
    // above 9.
    cells[0] = 10;
    EXPECT_FALSE(rating::Rater(9, 3, 3).Rate(cells.data(), rating));
}

class RaterOnRandomGrids : public testing::TestWithParam<GridShape> {};

// Logic keeps every solution, so what it places before the first search step is what the grid
// the puzzle came from holds there; when that grid is the only solution, so is every later
// number. A rating exists exactly when a solution does.
TEST_P(RaterOnRandomGrids, PlacesOnlyTheSolutionsNumbers) {
    const GridShape shape = GetParam();
    const int cells = shape.size * shape.size;
    const rating::Rater rater(shape.size, shape.x, shape.y);
    // Size and block width enter the seed, so each shape draws its own grids and a failure can be
    // repeated: 9 x 9 with 3 wide blocks uses 4242 + 90 + 3 = 4335.
    std::mt19937 random(4242U + static_cast<unsigned>(shape.size * 10 + shape.x));
    const int rounds = shape.size == 16 ? 15 : 60;
    for (int round = 0; round < rounds; ++round) {
        const Cells solution = RandomSolvedGrid(shape, random);
        Cells puzzle = solution;
        // The share of emptied cells climbs from 0.45 to 0.74 over 30 rounds and then starts
        // again; the 15 rounds of the 16 x 16 shape reach only 0.59.
        EmptyCells(puzzle, shape.size, 0.45 + 0.01 * (round % 30), false, random);
        // A limit of 2 is enough, since all that matters is whether the solution is the only one.
        const long count = search::CountCompletions(puzzle.data(), shape.size, shape.x, shape.y, 2);
        rating::Rating rating;
        std::vector<rating::Placement> trail;
        // The puzzle was cut from a solved grid, so a solution exists and a refusal is an error.
        ASSERT_TRUE(rater.Rate(puzzle.data(), rating, &trail));
        bool searched = false;
        for (const rating::Placement& placed : trail) {
            // Set before the comparison, so the first number placed by search is already exempt.
            // With several solutions the search may rightly settle on another grid than
            // `solution`.
            searched = searched || placed.rung == rating::Rung::kSearch;
            if (!searched || count == 1) {
                ASSERT_EQ(placed.number, solution[placed.cell])
                    << RowsOf(puzzle, shape.size) << " cell " << placed.cell;
            }
        }
        int empty = 0;
        for (int cell = 0; cell < cells; ++cell) {
            empty += puzzle[cell] == 0 ? 1 : 0;
        }
        // Every empty cell must be filled even when the puzzle has several solutions.
        EXPECT_EQ(static_cast<int>(trail.size()), empty);
    }
}

// Compares Rate's answer with an independent count on grids that may or may not have a solution.
TEST_P(RaterOnRandomGrids, RatesExactlyThePuzzlesThatHaveASolution) {
    const GridShape shape = GetParam();
    const rating::Rater rater(shape.size, shape.x, shape.y);
    std::mt19937 random(99U + static_cast<unsigned>(shape.size * 10 + shape.y));
    const int rounds = shape.size == 16 ? 15 : 60;
    for (int round = 0; round < rounds; ++round) {
        Cells puzzle = RandomSolvedGrid(shape, random);
        // Even rounds mark empty cells with -1 and odd ones with 0, so both must be taken as
        // empty.
        EmptyCells(puzzle, shape.size, 0.7, round % 2 == 0, random);
        // Every third round writes one to four values from 0 to size + 1, which may empty a cell,
        // break a unit or be out of range. The other rounds add one to five candidates, which
        // break no unit but may still rule out every solution. Round 3 overwrites up to four
        // cells; round 4 tries to place five candidates.
        if (round % 3 == 0) {
            OverwriteCells(puzzle, shape.size, 1 + round % 4, 0, shape.size + 1, random);
        } else {
            PlaceRandomCandidates(puzzle, shape.size, 1 + round % 5, random);
        }
        // With a limit of 1 the count says only whether there is a solution at all.
        const bool solvable =
            search::CountCompletions(puzzle.data(), shape.size, shape.x, shape.y, 1) == 1;
        rating::Rating rating;
        EXPECT_EQ(rater.Rate(puzzle.data(), rating), solvable) << RowsOf(puzzle, shape.size);
    }
}

// Proper, several solutions or none, as the count says; a proper puzzle rated as Rate rates it.
TEST_P(RaterOnRandomGrids, RatesOnlyProperPuzzlesWhenAskedTo) {
    const GridShape shape = GetParam();
    const rating::Rater rater(shape.size, shape.x, shape.y);
    std::mt19937 random(713U + static_cast<unsigned>(shape.size * 10 + shape.x));
    const int rounds = shape.size == 16 ? 15 : 60;
    for (int round = 0; round < rounds; ++round) {
        Cells puzzle = RandomSolvedGrid(shape, random);
        EmptyCells(puzzle, shape.size, 0.4 + 0.01 * (round % 40), round % 2 == 0, random);
        // Only these rounds can end without a solution: a candidate may contradict the grid the
        // puzzle came from. In all others that grid still completes the puzzle, so the count is at
        // least 1.
        if (round % 4 == 1) {
            PlaceRandomCandidates(puzzle, shape.size, 1 + round % 3, random);
        }
        const long count = search::CountCompletions(puzzle.data(), shape.size, shape.x, shape.y, 2);
        // A count of 2 stands for two or more, because the counting was limited to 2.
        const rating::Outcome expected = count == 0   ? rating::Outcome::kNone
                                         : count == 1 ? rating::Outcome::kRated
                                                      : rating::Outcome::kMultiple;
        rating::Rating rating;
        ASSERT_EQ(rater.RateProper(puzzle.data(), rating), expected) << RowsOf(puzzle, shape.size);
        // Only a proper puzzle has a rating to compare; for the other outcomes the outcome itself
        // is the whole check.
        if (expected == rating::Outcome::kRated) {
            rating::Rating alone;
            ASSERT_TRUE(rater.Rate(puzzle.data(), alone));
            EXPECT_EQ(rating::RatingText(rating), rating::RatingText(alone));
        }
    }
}

// Runs each of the three tests above once per shape, with names such as 12x12_4wide3tall that a
// test filter can pick out.
INSTANTIATE_TEST_SUITE_P(EveryShape, RaterOnRandomGrids, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
