// The 9 x 9 search's cell sets: the count of a set's cells, which steers the search's choices
// and limits, against the popcount of its two words.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "strategies/search/nine_by_nine/cell_set.h"

namespace {

using search::nine_by_nine::CellSet;
using search::nine_by_nine::CountCells;
using search::nine_by_nine::FromBands;
using search::nine_by_nine::kAllCells;
using search::nine_by_nine::SingleCell;

int Popcount(CellSet set) {
    return std::popcount(set.low) + std::popcount(set.high);
}

TEST(CellSet, CountsTheCellsOfWholeBandsAndOfTheGrid) {
    const CellSet cases[] = {
        {0, 0},
        kAllCells,
        FromBands(kBandCells, 0, 0),
        FromBands(0, kBandCells, 0),
        FromBands(0, 0, kBandCells),
        FromBands(kBandCells, kBandCells, 0),
        FromBands(0, kBandCells, kBandCells),
        SingleCell(0),
        SingleCell(80),
    };
    for (const CellSet& set : cases) {
        EXPECT_EQ(CountCells(set), Popcount(set)) << set.low << " " << set.high;
    }
    EXPECT_EQ(CountCells(kAllCells), 81);
}

TEST(CellSet, CountsTheCellsOfSeededSets) {
    std::mt19937 random(20261224);
    std::bernoulli_distribution in(0.5);
    std::bernoulli_distribution dense(0.9);
    for (int round = 0; round < 2000; ++round) {
        // Dense sets too: a byte of each word with all its bits set is where the count's partial
        // sums are largest.
        std::bernoulli_distribution& take = round % 2 == 0 ? in : dense;
        CellSet set{0, 0};
        for (int cell = 0; cell < 81; ++cell) {
            if (take(random)) {
                set = set | SingleCell(cell);
            }
        }
        ASSERT_EQ(CountCells(set), Popcount(set)) << set.low << " " << set.high;
    }
}

}  // namespace
