// BruteForceRecursive against the plain cell-order search that defines its answer, on random
// grids of every block shape: both must give the same result and leave the same grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

#include "grid/block_size.h"
#include "random_grids.h"
#include "reference_search.h"
#include "strategies/search/brute_force_recursive.h"
#include "strategies/search/smallest_completion.h"

namespace {

// Placements the reference may make before a grid is left out as too slow for it.
constexpr long kReferenceBudget = 20000;
constexpr int kGridsPerVariant = 150;

// Which results a variant's grids give.
enum class Results { kCompletedWhenEmptyCell, kAny, kBoth, kNeverCompleted };

// How a variant spoils a solved grid.
struct Variant {
    const char* name;
    double maxEmptyShare;  // each cell is emptied with a probability up to this
    bool negativeEmpty;    // emptied cells hold -1 instead of 0
    int placed;            // empty cells then given one of their candidates
    int overwritten;       // cells then given a random value, 1 .. size ...
    bool aboveSize;        // ... or size + 1 .. 15 (19 for 16 x 16)
    Results results;
};

const Variant kVariants[] = {
    // Many empty cells give several completions; the smallest in cell order must win.
    {"EmptiedCells", 0.75, true, 0, 0, false, Results::kCompletedWhenEmptyCell},
    // Mostly a number twice in a unit.
    {"OverwrittenCell", 0.3, false, 0, 1, false, Results::kAny},
    {"ValueAboveSize", 0.3, false, 0, 1, true, Results::kNeverCompleted},
    // No number twice in a unit, yet often no completion left.
    {"PlacedCandidates", 0.6, false, 3, 0, false, Results::kBoth},
};

// The searches compared with the reference: the program's own; the SAT solver alone, which
// otherwise only takes the hard tail of large puzzles; the own search cut short after a few
// branches, deep in its tree, before the SAT solver takes over; and the count to two first.
struct Search {
    const char* name;
    bool (*complete)(int* puzzle, int size);
};

void PrintTo(const Search& search, std::ostream* os) {
    *os << search.name;
}

const Search kSearches[] = {
    {"BruteForceRecursive", BruteForceRecursive},
    {"SatSolverAlone",
     [](int* puzzle, int size) {
         return search::CompleteSmallest(puzzle, size, s_blockSizeX, s_blockSizeY, 0);
     }},
    {"SearchCutShort",
     [](int* puzzle, int size) {
         return search::CompleteSmallest(puzzle, size, s_blockSizeX, s_blockSizeY, 3);
     }},
    // Up to 12 x 12, a budget below 25 branches starts with the count to two, so that grids with
    // one, two or more and no completions all take it.
    {"CountFirst",
     [](int* puzzle, int size) {
         return search::CompleteSmallest(puzzle, size, s_blockSizeX, s_blockSizeY, 24);
     }},
};

// Compares the search with the reference on kGridsPerVariant grids of every variant, drawn from
// the seed.
void CompareOnRandomGrids(const GridShape& shape, const Search& search, unsigned seed) {
    const int size = shape.size;
    SetBlockShape(shape.x, shape.y);
    std::mt19937 random(seed);
    for (const Variant& variant : kVariants) {
        // Larger grids take the reference longer, so they get fewer empty cells.
        const double maxShare = variant.maxEmptyShare * (size <= 9 ? 1.0 : 9.0 / size);
        std::uniform_real_distribution<double> share(0.02, maxShare);
        int compared = 0;
        int completed = 0;
        for (int i = 0; i < kGridsPerVariant; ++i) {
            Cells grid = RandomSolvedGrid(shape, random);
            EmptyCells(grid, size, share(random), variant.negativeEmpty, random);
            PlaceRandomCandidates(grid, size, variant.placed, random);
            if (variant.aboveSize) {
                OverwriteCells(grid, size, variant.overwritten, size + 1, std::max(15, size + 3),
                               random);
            } else {
                OverwriteCells(grid, size, variant.overwritten, 1, size, random);
            }
            Cells expected = grid;
            long budget = kReferenceBudget;
            const bool expectedResult = ReferenceBruteForce(expected.data(), size, budget);
            if (budget < 0) {
                continue;
            }
            Cells actual = grid;
            const bool result = search.complete(actual.data(), size);
            ASSERT_EQ(result, expectedResult) << variant.name << " on " << RowsOf(grid, size);
            ASSERT_EQ(RowsOf(actual, size), RowsOf(expected, size))
                << variant.name << " on " << RowsOf(grid, size);
            ++compared;
            completed += result ? 1 : 0;
            if (variant.results == Results::kCompletedWhenEmptyCell) {
                // Without an empty cell there is nothing to search, and the result is false.
                const bool anyEmpty = std::any_of(
                    grid.begin(), grid.begin() + static_cast<std::ptrdiff_t>(size) * size,
                    [](int value) { return value <= 0; });
                EXPECT_EQ(result, anyEmpty) << RowsOf(grid, size);
            }
        }
        // Most grids must be quick enough for the reference, or the comparison proves little.
        EXPECT_GE(compared, kGridsPerVariant / 2) << variant.name;
        if (variant.results == Results::kCompletedWhenEmptyCell ||
            variant.results == Results::kBoth) {
            EXPECT_GT(completed, 0) << variant.name << ": no grid completed";
        }
        if (variant.results == Results::kBoth || variant.results == Results::kNeverCompleted) {
            EXPECT_LT(completed, compared) << variant.name << ": every grid completed";
        }
    }
}

class SearchAgreesWithReference : public testing::TestWithParam<std::tuple<GridShape, Search>> {};

TEST_P(SearchAgreesWithReference, ResultAndGrid) {
    const auto [shape, search] = GetParam();
    CompareOnRandomGrids(shape, search,
                         20261222U + static_cast<unsigned>(shape.size * 100 + shape.x));
}

INSTANTIATE_TEST_SUITE_P(EveryBlockShape, SearchAgreesWithReference,
                         testing::Combine(testing::ValuesIn(kGridShapes),
                                          testing::ValuesIn(kSearches)),
                         [](const auto& info) {
                             return ShapeName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The 9 x 9 search starts in cell order and then counts completions to two on the cells with
// the fewest candidates, with a cell-order search again for grids with more. Below 25 branches
// it starts with the count: so every grid goes down that path, with one, two or no
// completions, and with a budget of a few branches often on to the SAT solver too.
const Search kNineByNineSearches[] = {
    {"BruteForceRecursive", BruteForceRecursive},
    {"CountFirst",
     [](int* puzzle, int size) {
         return search::CompleteSmallest(puzzle, size, s_blockSizeX, s_blockSizeY, 24);
     }},
    {"CountCutShort",
     [](int* puzzle, int size) {
         return search::CompleteSmallest(puzzle, size, s_blockSizeX, s_blockSizeY, 2);
     }},
};

class NineByNineAgreesWithReference : public testing::TestWithParam<std::tuple<Search, unsigned>> {
};

TEST_P(NineByNineAgreesWithReference, ResultAndGrid) {
    const auto [search, seed] = GetParam();
    CompareOnRandomGrids(GridShape{9, 3, 3}, search, seed);
}

INSTANTIATE_TEST_SUITE_P(MoreSeeds, NineByNineAgreesWithReference,
                         testing::Combine(testing::ValuesIn(kNineByNineSearches),
                                          testing::Values(1U, 2U, 3U, 4U)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Puzzles that propagation leaves with no cell of two candidates (from
// /work/shared/puzzles: lines 48472, 24908, 25960, 39795, 28636 and 40529 of 9x9-17clue.txt,
// 89 and 275 of 9x9-magictour-top1465.txt), where the count branches on a number with two places
// in a unit. The plain search is too slow for them, so the SAT solver alone, which shares no
// search with the 9 x 9 board, gives the expected answer: for each puzzle as it is (one
// completion), with givens taken out (often several) and with a candidate placed (often none).
const char* const kPuzzlesWithoutTwoCandidateCells[] = {
    "000000001000002003004050000000060050030000007080100000000300280006000000100007000",
    "000000000000001002034000050000000000003000640700028000000000008000030900005460000",
    "000000000000001002034000050000000030000002000205006070000080000007300080100000006",
    "000000001000000023004005000000000600000070000010200008000006040020000500370010000",
    "000000000000001002034000050000050000000340020100000006000700340006008000900000000",
    "000000001000000023004005000000004000010020000060000700000060070008000500200310000",
    "000300500050010030007004001200000400060090000001006002800700200090080050005009007",
    "000205000000100700030000004501700000000000083000060000100000250000040800060000000",
};

Cells NineByNine(const std::string& line) {
    Cells cells{};
    for (int cell = 0; cell < 81; ++cell) {
        cells[cell] = line[cell] - '0';
    }
    return cells;
}

// Empties `count` random givens.
void TakeOutGivens(Cells& cells, int count, std::mt19937& random) {
    std::uniform_int_distribution<int> pick(0, 80);
    for (int done = 0; done < count;) {
        const int cell = pick(random);
        if (cells[cell] > 0) {
            cells[cell] = 0;
            ++done;
        }
    }
}

TEST(NineByNineWithoutTwoCandidateCells, AgreesWithTheSatSolver) {
    SetBlockShape(3, 3);
    std::mt19937 random(20261223U);
    int completed = 0;
    int none = 0;
    int grids = 0;
    for (const char* line : kPuzzlesWithoutTwoCandidateCells) {
        for (int round = 0; round < 12; ++round) {
            Cells grid = NineByNine(line);
            TakeOutGivens(grid, round / 4, random);
            if (round % 4 == 3) {
                PlaceRandomCandidates(grid, 9, 1, random);
            }
            Cells expected = grid;
            const bool expectedResult = search::CompleteSmallest(expected.data(), 9, 3, 3, 0);
            for (const long budget : {20000L, 24L, 2L}) {
                Cells actual = grid;
                const bool result = search::CompleteSmallest(actual.data(), 9, 3, 3, budget);
                ASSERT_EQ(result, expectedResult) << RowsOf(grid, 9) << " budget " << budget;
                ASSERT_EQ(RowsOf(actual, 9), RowsOf(expected, 9)) << " budget " << budget;
            }
            ++grids;
            completed += expectedResult ? 1 : 0;
            none += expectedResult ? 0 : 1;
        }
    }
    EXPECT_GT(completed, grids / 2);
    EXPECT_GT(none, 0);
}

}  // namespace
