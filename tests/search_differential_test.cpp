// BruteForceRecursive against the plain cell-order search that defines its answer, on random
// grids of every block shape: both must give the same result and leave the same grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

#include "random_grids.h"
#include "reference_search.h"
#include "strategies/brute_force_recursive.h"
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
void CompareOnRandomGrids(const BlockShape& shape, const Search& search, unsigned seed) {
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
                const bool anyEmpty = std::any_of(grid.begin(), grid.begin() + size * size,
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

class SearchAgreesWithReference : public testing::TestWithParam<std::tuple<BlockShape, Search>> {};

TEST_P(SearchAgreesWithReference, ResultAndGrid) {
    const auto [shape, search] = GetParam();
    CompareOnRandomGrids(shape, search,
                         20261222U + static_cast<unsigned>(shape.size * 100 + shape.x));
}

INSTANTIATE_TEST_SUITE_P(EveryBlockShape, SearchAgreesWithReference,
                         testing::Combine(testing::ValuesIn(kBlockShapes),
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
    CompareOnRandomGrids(BlockShape{9, 3, 3}, search, seed);
}

INSTANTIATE_TEST_SUITE_P(MoreSeeds, NineByNineAgreesWithReference,
                         testing::Combine(testing::ValuesIn(kNineByNineSearches),
                                          testing::Values(1U, 2U, 3U, 4U)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
