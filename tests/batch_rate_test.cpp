// sudoku-batch --rate: each proper puzzle answered with the rater's rating, others with multiple
// or none, on every shape and whatever the number of threads; --stats counts the ratings.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "batch_run.h"
#include "one_line/write_line.h"
#include "random_grids.h"
#include "strategies/rating/rater.h"
#include "strategies/search/count_completions.h"

namespace {

// Size, block width, block height: 6 and 12 come in both orientations, which tells a swapped width
// and height apart.
const GridShape kShapes[] = {{6, 3, 2}, {6, 2, 3}, {9, 3, 3}, {12, 4, 3}, {12, 3, 4}};

std::string BlockOption(const GridShape& shape) {
    return std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

class BatchRate : public testing::TestWithParam<GridShape> {};

TEST_P(BatchRate, AnswersEachPuzzleWithItsRatingOrMultipleOrNone) {
    const GridShape shape = GetParam();
    // The seed depends on the shape alone, so a failing run repeats exactly; {6, 3, 2} gives 17 +
    // 63 = 80 and {6, 2, 3} gives 79.
    std::mt19937 random(17U + static_cast<unsigned>(shape.size * 10 + shape.x));
    const rating::Rater rater(shape.size, shape.x, shape.y);
    std::string input = "# rated\n";
    std::string expected = "# rated\n";
    for (int i = 0; i < 40; ++i) {
        Cells cells = RandomSolvedGrid(shape, random);
        EmptyCells(cells, shape.size, 0.4 + 0.01 * i, false, random);
        // Eight of the 40 grids (i = 3, 8, up to 38) get extra numbers after the emptying.
        // Emptying a solved grid leaves it at least one completion, so this is the step that can
        // lead to "none".
        if (i % 5 == 3) {
            PlaceRandomCandidates(cells, shape.size, 4, random);
        }
        input += one_line::LineOf(cells.data(), shape.size * shape.size) + "\n";
        // A limit of 2 is enough to tell none, one and several apart; counting stops there, so 2
        // below means two or more.
        const long count = search::CountCompletions(cells.data(), shape.size, shape.x, shape.y, 2);
        rating::Rating rating;
        if (count == 1) {
            ASSERT_TRUE(rater.Rate(cells.data(), rating));
        }
        expected += count == 0   ? "none\n"
                    : count == 2 ? "multiple\n"
                                 : rating::RatingText(rating) + "\n";
    }
    // The thread count must stay at index 2, where it is overwritten for the second run; the block
    // option therefore goes at the end.
    std::vector<std::string> args = {"--rate", "-j", "1"};
    // These sizes have two block shapes in the table, so the program has to be told which one is
    // meant.
    if (shape.size == 6 || shape.size == 12) {
        args.insert(args.end(), {"--block", BlockOption(shape)});
    }
    const BatchRun one = RunBatch(args, input);
    EXPECT_EQ(one.exitStatus, 0);
    EXPECT_EQ(one.out, expected);
    args[2] = "8";
    // The same text is expected from eight threads, so answers must come in input order and not in
    // the order they are finished.
    EXPECT_EQ(RunBatch(args, input).out, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, BatchRate, testing::ValuesIn(kShapes),
                         [](const auto& info) { return ShapeName(info.param); });

TEST(BatchRateStats, CountsEachRating) {
    const std::string input =
        "003020600900305001001806400008102900700000008006708200002609500800203009005010300\n"
        "200080300060070084030500209000105408000000000402706000301007040720040060004010003\n"
        "200080300060070084030500209000105408000000000402706000301007040720040060004010003\n"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000\n"
        "12\n";
    const BatchRun run = RunBatch({"--rate", "--stats"}, input);
    // One malformed line sets the status to 1, yet the four puzzles before it are still answered.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out,
              "singles 49 0 0 0 0 0\nhidden-singles 38 13 0 0 0 0\nhidden-singles 38 13 0 0 0 "
              "0\nmultiple\nerror\n");
    // The rejected line is left out of the puzzle count: 4 puzzles are 3 unique and 1 multiple,
    // and the 3 are 1 singles and 2 hidden-singles. Only the timings vary, so only they are
    // matched by pattern.
    EXPECT_TRUE(std::regex_search(
        run.err, std::regex("\npuzzles 4, unique 3, multiple 1, singles 1, hidden-singles 2, "
                            "locked-candidates 0, subsets 0, fish 0, search 0, none 0, errors 1, "
                            "seconds [0-9.]+, puzzles per second [0-9]+\n$")))
        << run.err;
}

TEST(BatchRateOptions, ExcludesCountAndCheck) {
    for (const char* other : {"--count", "--check"}) {
        const BatchRun run = RunBatch({"--rate", other}, "");
        // Status 2 sets a wrong command line apart from the 1 given for bad input.
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err,
                  "sudoku-batch: --rate excludes --count and --check\nTry 'sudoku-batch --help' "
                  "for more information.\n");
    }
}

}  // namespace
