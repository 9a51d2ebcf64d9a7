// The rater on the field's scale: on random puzzles of every shape every step it takes holds to
// the solution and the steps in order solve the puzzle; real puzzles show each technique found
// where it should be, with the reference rater's rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "random_grids.h"
#include "strategies/rating/scale/scale_rater.h"
#include "strategies/search/count_completions.h"
#include "test_grids.h"

namespace {

using rating::scale::ScaleRater;
using rating::scale::ScaleRating;
using rating::scale::Step;

// Every placement is the solution's number, no elimination removes it, and the board the steps
// leave is the solution, unless the rating is beyond the scale.
void ExpectStepsHoldToSolution(const GridShape& shape, const Cells& puzzle, const Cells& solution) {
    const ScaleRater rater(shape.size, shape.x, shape.y);
    ScaleRating rating;
    std::vector<Step> steps;
    ASSERT_EQ(rater.Rate(puzzle.data(), rating, &steps), rating::Outcome::kRated);
    Cells reached = puzzle;
    for (const Step& step : steps) {
        for (const auto& placed : step.placements) {
            ASSERT_EQ(placed.number, solution[placed.cell]) << step.technique;
            reached[placed.cell] = placed.number;
        }
        for (const auto& removed : step.eliminations) {
            ASSERT_NE(removed.number, solution[removed.cell]) << step.technique;
        }
        EXPECT_FALSE(step.placements.empty() && step.eliminations.empty()) << step.technique;
        EXPECT_LE(step.rating, rating.er);
    }
    if (!rating.Beyond()) {
        const int cells = shape.size * shape.size;
        EXPECT_TRUE(std::equal(reached.begin(), reached.begin() + cells, solution.begin()));
    }
}

class ScaleRaterSoundness : public testing::TestWithParam<GridShape> {};

TEST_P(ScaleRaterSoundness, EveryStepHoldsToTheSolution) {
    const GridShape shape = GetParam();
    std::mt19937 random(5U + static_cast<unsigned>(shape.size * 10 + shape.x));
    const int puzzles = shape.size == 16 ? 6 : 30;
    for (int i = 0; i < puzzles; ++i) {
        const Cells solution = RandomSolvedGrid(shape, random);
        // Puzzles across the scale.
        const Cells puzzle = RandomProperPuzzle(shape, solution, 0.5 + 0.5 * i / puzzles, random);
        ExpectStepsHoldToSolution(shape, puzzle, solution);
    }
}

TEST_P(ScaleRaterSoundness, SaysNoneOrMultipleAsTheCountDoes) {
    const GridShape shape = GetParam();
    std::mt19937 random(9U + static_cast<unsigned>(shape.size * 10 + shape.x));
    const ScaleRater rater(shape.size, shape.x, shape.y);
    for (int i = 0; i < 20; ++i) {
        Cells puzzle = RandomSolvedGrid(shape, random);
        EmptyCells(puzzle, shape.size, 0.5 + 0.02 * i, false, random);
        PlaceRandomCandidates(puzzle, shape.size, i % 4, random);
        const long count = search::CountCompletions(puzzle.data(), shape.size, shape.x, shape.y, 2);
        ScaleRating rating;
        EXPECT_EQ(rater.Rate(puzzle.data(), rating, nullptr), count == 0 ? rating::Outcome::kNone
                                                              : count == 1
                                                                  ? rating::Outcome::kRated
                                                                  : rating::Outcome::kMultiple);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ScaleRaterSoundness, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

Cells CellsOfLine(const std::string& line) {
    Cells cells{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        cells[i] = line[i] - '0';
    }
    return cells;
}

struct TechniqueCase {
    const char* technique;
    const char* puzzle;
    const char* rating;     // ER/EP/ED, as the reference rater gives it
    int step = 0;           // the technique's rating, in tenths, where it is not the hardest step
    const char* form = "";  // which form of the technique, where the table holds several
};

// 9 x 9 puzzles from the collections of ../shared/puzzles (see SOURCES.md there), each rated by
// the reference rater, whose hardest step is the technique named, or where `step` is given one
// of its steps, rated so by the reference too: from kaggle3m-beginner, -easy, -medium, -hard and
// -expert, 17clue (Swordfish, Jellyfish, BUG Type 2, Unique Loop Types 1 and 4), norvig-top95
// and magictour-top1465; the later ones name their collection.
const TechniqueCase kTechniques[] = {
    {"Hidden Single",
     "004000120900000000000070006780105049010049200030700500001800000890000070000000004",
     "1.5/1.2/1.2"},
    {"Direct Pointing",
     "000090057097000406010000090300860002000002730009000008000310060103008200004007000",
     "1.7/1.2/1.2"},
    {"Direct Hidden Pair",
     "008706090000000000109003000000049003040000100003005260602050000700100000004000002",
     "2.0/1.2/1.2"},
    {"Naked Single",
     "030060000810020005007040000009006870001070003003008000028000901000000050600000300",
     "2.3/1.2/1.2"},
    {"Direct Hidden Triple",
     "000060800060305010080000507042600905895000000000000000000000476009100000000500002",
     "2.5/1.2/1.2"},
    {"Pointing",
     "090000008000006050005000031070003100000060500004900027403080790560030000020040000",
     "2.6/1.2/1.2"},
    {"Claiming",
     "012000090000092500003050070300070200000200000020000906060040003000005000800009605",
     "2.8/1.2/1.2"},
    {"Naked Pair",
     "030080005407000620000000080000024096800000000000601400000059000205016009070000000",
     "3.0/1.2/1.2"},
    {"X-Wing", "043080250600000000000001094900004070000608000010200003820500000000000005034090710",
     "3.2/1.2/1.2"},
    {"Hidden Pair",
     "000000004000200600096004003600080400040500080107000200000020009005010300010760050",
     "3.4/1.2/1.2"},
    {"Naked Triple",
     "020000000305062009068000300050000000000640802004700900003000001000006000170430000",
     "3.6/1.2/1.2"},
    {"Hidden Triple",
     "400070100001904605000001000000700002002030000847006000014000806020000300600090000",
     "4.0/4.0/2.6"},
    {"XY-Wing", "000000600057010300801002000008090012010000000400000860000020408000050070004309000",
     "4.2/1.2/1.2"},
    {"XYZ-Wing",
     "500000400000080200030604501700000803406010000000000005000002004650800000307000000",
     "4.4/1.2/1.2"},
    {"Swordfish",
     "000000000000001002034000050000000000000050340100006700000400100000830000200000006",
     "3.8/1.2/1.2"},
    {"Unique Rectangle Type 1",
     "007400200000030904000080000000240009804007001000000000000901000100008650070050008",
     "4.5/1.2/1.2"},
    {"Unique Rectangle Type 2",
     "000400006706000045430002000000901000060300008070004030007000800050010000100020700",
     "4.5/1.2/1.2"},
    {"Unique Rectangle Type 3",  // 17clue; with a naked pair
     "000000000000001002003040050000000060000005030120007000000060000080930000400000008",
     "4.6/1.5/1.5", 0, "NakedPair"},
    {"Unique Rectangle Type 3",  // 17clue; with a hidden pair, rated as types 1, 2 and 4
     "000000000000001002034000050000000000006000107080350000000004001090800030700000000",
     "4.5/1.2/1.2", 0, "HiddenPair"},
    {"Unique Rectangle Type 4",  // kaggle3m-hard
     "200061080070098000006200000007140006001000000000903400000000265010000040040005008",
     "4.5/1.2/1.2"},
    {"Unique Loop Type 2",
     "035060021000000030000010605000058000000000087019400300000000702300070560001006000",
     "4.6/1.2/1.2"},
    {"Unique Loop Type 4",
     "000000000000000012003045000000000403010000000600700000000100500004000800700260000",
     "4.6/1.5/1.5"},
    {"Unique Loop Type 1",  // a loop of 8 cells
     "000000001000002000003000045000006000030150000040000270001000000600000008700400000",
     "4.7/1.2/1.2"},
    {"Jellyfish",
     "000000000000000012003045000000000000000056700180000009000003500020000000910200000",
     "5.2/1.2/1.2"},
    {"BUG Type 1",
     "000000900000380500002690000700000010460800000001200090040070300005002000070000052",
     "5.6/1.2/1.2"},
    {"BUG Type 2",
     "000000000000000012000034005000006300002000000007800000000100007060000400430200000",
     "5.7/1.2/1.2"},
    {"Aligned Pair Exclusion",
     "306800000000005013000040000040002095002000104000000000503000072020400000000100009",
     "6.2/1.2/1.2"},
    // Techniques that are not the hardest step of any puzzle found: their own rating is given.
    {"Naked Quad",  // 17clue
     "000000001000000020003004005000006000020050070080000300000208700010000000509000000",
     "5.6/1.2/1.2", 50},
    {"Hidden Quad",  // kaggle3m-hard
     "400500090701400008930080400002005040000002003000701050860000200003000069097000000",
     "8.5/1.2/1.2", 54},
    {"Unique Loop Type 3",  // 17clue; a loop of 8 cells with a hidden pair
     "000000001000002000001000034000010000000050006270000000000030000000607040809000200",
     "6.6/1.2/1.2", 47},
    {"BUG Type 3",  // kaggle3m-hard
     "094300000037010000000008500050004000003050027900070800009600000000000042400200610",
     "7.3/1.2/1.2", 58},
    {"BUG Type 4",  // 17clue
     "000000000000000012003045000000006500010000000620300000000200060005000400070008000",
     "5.7/1.2/1.2"},
    {"Aligned Triple Exclusion",  // kaggle3m-hard
     "000001800060000004308605000007020105005870000000000300201050980000000750000000001",
     "7.5/1.2/1.2"},
};

class ScaleTechniques : public testing::TestWithParam<TechniqueCase> {};

TEST_P(ScaleTechniques, FindsTheTechniqueWithTheReferenceRating) {
    const TechniqueCase& test = GetParam();
    const ScaleRater rater(9, 3, 3);
    const Cells puzzle = CellsOfLine(test.puzzle);
    ScaleRating rating;
    std::vector<Step> steps;
    ASSERT_EQ(rater.Rate(puzzle.data(), rating, &steps), rating::Outcome::kRated);
    EXPECT_EQ(rating::scale::ScaleRatingText(rating), test.rating);
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [&](const Step& step) {
        return step.technique == test.technique &&
               step.rating == (test.step != 0 ? test.step : rating.er);
    }));
}

INSTANTIATE_TEST_SUITE_P(RealPuzzles, ScaleTechniques, testing::ValuesIn(kTechniques),
                         [](const auto& info) {
                             std::string name = std::string(info.param.technique) + info.param.form;
                             std::erase_if(name, [](char ch) { return std::isalnum(ch) == 0; });
                             return name;
                         });

// Direct claiming: no 9 x 9 puzzle of the collections (17clue, kaggle3m, magictour-top1465,
// forum-hardest-1106, norvig-top95, euler96) needs it, and the reference rates no other size;
// blocks wider than tall make it frequent. From 12x12-x4y3-unique, blocks 4 wide and 3 tall.
TEST(ScaleRater, FindsDirectClaimingWhereBlocksAreWiderThanTall) {
    const std::string line =
        "05000000009C70CB0003014008100020300B000018000A000003000095080B50000000C00006900000A1"
        "0090871CB00000004030800000200A00000000072000100490B0C5000700";
    Cells puzzle{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        puzzle[i] = line[i] <= '9' ? line[i] - '0' : line[i] - 'A' + 10;
    }
    const ScaleRater rater(12, 4, 3);
    ScaleRating rating;
    std::vector<Step> steps;
    ASSERT_EQ(rater.Rate(puzzle.data(), rating, &steps), rating::Outcome::kRated);
    const auto direct = std::find_if(steps.begin(), steps.end(), [](const Step& step) {
        return step.technique == "Direct Claiming";
    });
    ASSERT_NE(direct, steps.end());
    EXPECT_EQ(direct->rating, 19);
    // r10c4 and r12c4 hold the block's 4s of column 4: the rest of the block loses them, and
    // column 2 is left one place for 4.
    EXPECT_EQ(direct->cells, (std::vector<int>{9 * 12 + 3, 11 * 12 + 3}));
    EXPECT_EQ(direct->placements, (std::vector<rating::scale::Candidate>{{6 * 12 + 1, 4}}));
}

TEST(ScaleRater, SaysWhenAPuzzleHasNoneOrSeveralSolutions) {
    const ScaleRater rater(9, 3, 3);
    ScaleRating rating;
    const Cells empty{};
    EXPECT_EQ(rater.Rate(empty.data(), rating, nullptr), rating::Outcome::kMultiple);
    Cells clash = CellsOfLine(kTechniques[0].puzzle);
    clash[0] = clash[2];  // the same number twice in the first row
    EXPECT_EQ(rater.Rate(clash.data(), rating, nullptr), rating::Outcome::kNone);
}

}  // namespace

namespace {

TEST(ScaleRater, UsesTheUniquenessTechniquesOnlyWithOneSolution) {
    const ScaleRater rater(9, 3, 3);
    for (const char* name : {"Unique Rectangle Type 1", "BUG Type 1"}) {
        const auto* test =
            std::find_if(std::begin(kTechniques), std::end(kTechniques),
                         [&](const TechniqueCase& c) { return c.technique == std::string(name); });
        const Cells puzzle = CellsOfLine(test->puzzle);
        rating::Board board;
        ASSERT_TRUE(rating::LoadBoard(board, rater.ShapeLayout(), puzzle.data()));
        std::vector<Step> steps;
        const ScaleRating rating = rater.RateBoard(board, false, &steps);
        EXPECT_GT(rating.er, 62) << name;
        EXPECT_TRUE(std::none_of(steps.begin(), steps.end(), [](const Step& step) {
            return step.technique.starts_with("Unique") || step.technique.starts_with("BUG");
        })) << name;
    }
}

}  // namespace
