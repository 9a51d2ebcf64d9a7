// The techniques below chains skip where they found nothing at earlier steps of a rating
// (strategies/rating/scale/fruitless.h) and keep the places of each unit from step to step: at
// every step of real puzzles and of random ones of every shape, each technique finds with those
// notes just the step it finds looking everywhere afresh.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "random_grids.h"
#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/fruitless.h"
#include "strategies/rating/scale/places.h"
#include "strategies/rating/scale/scale_rater.h"

namespace {

using rating::Board;
using rating::scale::Fruitless;
using rating::scale::PlacesCache;
using rating::scale::Position;
using rating::scale::ScaleRater;
using rating::scale::ScaleRating;
using rating::scale::Step;
using rating::scale::Technique;

void ExpectSameStep(const Step& afresh, const Step& noted) {
    EXPECT_EQ(afresh.rating, noted.rating);
    EXPECT_EQ(afresh.technique, noted.technique);
    EXPECT_EQ(afresh.cells, noted.cells);
    EXPECT_EQ(afresh.numbers, noted.numbers);
    EXPECT_EQ(afresh.placements, noted.placements);
    EXPECT_EQ(afresh.eliminations, noted.eliminations);
}

// Follows the rater's steps on the puzzle, and at each asks every technique below chains for its
// step twice: on a position that knows nothing, and on one whose notes have been kept since the
// first step. Every other step asks with a ceiling just above the technique's least rating, so
// that the notes also come of looking at part of the board.
void ExpectNotesChangeNothing(const GridShape& shape, const Cells& puzzle) {
    const ScaleRater rater(shape.size, shape.x, shape.y);
    ScaleRating rating;
    std::vector<Step> steps;
    ASSERT_EQ(rater.Rate(puzzle.data(), rating, &steps), rating::Outcome::kRated);
    const Layout& layout = rater.ShapeLayout();
    Board board;
    ASSERT_TRUE(rating::LoadBoard(board, layout, puzzle.data()));
    PlacesCache places(board, layout);
    Fruitless fruitless;
    int index = 0;
    for (const Step& taken : steps) {
        places.Changed(board.changedUnits);
        fruitless.Changed(board);
        const Position afresh{board, layout, true};
        const Position noted{board, layout, true, &places, &fruitless};
        for (const Technique& technique : rating::scale::TechniquesBelowChains()) {
            const int ceiling = index % 2 == 0 ? rating::scale::kBeyondScale : technique.lowest + 3;
            Step fromScratch;
            Step fromNotes;
            const bool found = technique.find(afresh, ceiling, fromScratch);
            ASSERT_EQ(found, technique.find(noted, ceiling, fromNotes))
                << "step " << index << ", technique rated from " << technique.lowest;
            if (found) {
                ExpectSameStep(fromScratch, fromNotes);
            }
        }
        ASSERT_TRUE(rating::scale::ApplyStep(board, layout, taken));
        ++index;
    }
}

Cells CellsOfLine(const std::string& line) {
    Cells cells{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        cells[i] = line[i] - '0';
    }
    return cells;
}

// 9 x 9 puzzles of ../shared/puzzles whose steps range over the techniques below chains, rated
// 2.5 to 6.2 by this rater: from 17clue, but for the 3.0 and 4.2 (kaggle3m-hard) and the 4.4
// (magictour-top1465).
const char* const kRealPuzzles[] = {
    "000000000000001002034000050000000030100060000700002000000408390060000000500900000",
    "040000070000020300001400000020006000800000600009100083000060502300001000100008406",
    "000000000000001002003040050000000040000060370250000000000370000120000008900000000",
    "000000001000000023004056000000005000070000030230000080000080600000200000401000000",
    "000000000000001002034000050000000000000060340100007800000400100000930000200000007",
    "000000001000000020003045000000000300000006705040100000000420000007000000805000009",
    "000020000050000070809706200620090001000000043010040000000003980100200000007004000",
    "412030000070500000000000004304098000059000020000200900060780003840000001007000000",
    "000000000000000012003004000000005406030000000210070000000080300005000600800020000",
    "000000001000002000003040056000000200000007800160000000000060009007100000208000000",
    "000000000000000012003045000000000000000056700180000009000003500020000000910200000",
    "000000001000000020003004000000000305000060000060210000000003700020000400100850000",
    "000000000000001002034000005000000160000007000008020000000100730205400000800000000",
    "000000000000001002034000050000000607000003400800050000000040000100000000950700001",
};

TEST(FruitlessNotes, ChangeNoStepOfRealPuzzles) {
    for (const char* line : kRealPuzzles) {
        SCOPED_TRACE(line);
        ExpectNotesChangeNothing({9, 3, 3}, CellsOfLine(line));
    }
}

class FruitlessNotesOnShapes : public testing::TestWithParam<GridShape> {};

TEST_P(FruitlessNotesOnShapes, ChangeNoStepOfRandomPuzzles) {
    const GridShape shape = GetParam();
    std::mt19937 random(17U + static_cast<unsigned>(shape.size * 10 + shape.x));
    const int puzzles = shape.size == 16 ? 3 : 12;
    for (int i = 0; i < puzzles; ++i) {
        const Cells solution = RandomSolvedGrid(shape, random);
        ExpectNotesChangeNothing(
            shape, RandomProperPuzzle(shape, solution, 0.6 + 0.4 * i / puzzles, random));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, FruitlessNotesOnShapes, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
