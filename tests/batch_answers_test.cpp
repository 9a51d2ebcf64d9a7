// sudoku-batch answers as the library does: its solutions are the whole solve's finished grids
// on thousands of lines of every shape, its counts agree with a plain brute-force count, and the
// answers depend neither on the number of threads nor on how the input is split.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "brute_force_count.h"
#include "grid/checks.h"
#include "main/solve_puzzle.h"
#include "one_line/write_line.h"
#include "random_grids.h"

namespace {

// Puzzles of every kind for one shape: proper ones, ones with several solutions, ones without,
// and ones whose givens already conflict.
std::vector<Cells> MixedPuzzles(const GridShape& shape, int count, std::mt19937& random) {
    std::vector<Cells> puzzles;
    for (int i = 0; i < count; ++i) {
        Cells cells = RandomSolvedGrid(shape, random);
        EmptyCells(cells, shape.size, 0.2 + 0.1 * (i % 7), false, random);
        if (i % 4 == 1) {
            PlaceRandomCandidates(cells, shape.size, 3, random);
        }
        if (i % 9 == 4) {
            OverwriteCells(cells, shape.size, 1, 1, shape.size, random);
        }
        puzzles.push_back(cells);
    }
    return puzzles;
}

std::string InputOf(const std::vector<Cells>& puzzles, int size) {
    std::string input;
    for (const Cells& cells : puzzles) {
        input += one_line::LineOf(cells.data(), size * size) + "\n";
    }
    return input;
}

// What the program sudoku finishes with: its whole solve, then the verdict.
std::string WholeSolveAnswers(std::vector<Cells> puzzles, const GridShape& shape) {
    SetBlockShape(shape.x, shape.y);
    // The whole solve reports every pass; only the finished grids count here.
    testing::internal::CaptureStdout();
    std::string answers;
    for (Cells& cells : puzzles) {
        SolvePuzzle(cells.data(), shape.size);
        answers += CheckPuzzle(cells.data(), shape.size)
                       ? one_line::LineOf(cells.data(), shape.size * shape.size)
                       : "none";
        answers += "\n";
    }
    testing::internal::GetCapturedStdout();
    return answers;
}

std::vector<std::string> BlockOption(const GridShape& shape) {
    if (shape.size == 9 || shape.size == 16) {
        return {};
    }
    return {"--block", std::to_string(shape.x) + "x" + std::to_string(shape.y)};
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class BatchAnswers : public testing::TestWithParam<GridShape> {};

TEST_P(BatchAnswers, SolutionsAreTheWholeSolvesFinishedGrids) {
    const GridShape shape = GetParam();
    std::mt19937 random(static_cast<unsigned>(7 * shape.size + shape.x));
    const std::vector<Cells> puzzles = MixedPuzzles(shape, 400, random);
    const std::string input = InputOf(puzzles, shape.size);
    const BatchRun run = RunBatch(BlockOption(shape), input);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    const std::string expected = WholeSolveAnswers(puzzles, shape);
    ASSERT_EQ(run.out, expected);
    // Both kinds of answer must be there, or the comparison proves little.
    std::istringstream lines(expected);
    int none = 0;
    for (std::string line; std::getline(lines, line);) {
        none += line == "none" ? 1 : 0;
    }
    EXPECT_GT(none, 0);
    EXPECT_LT(none, 300);
}

// The lines answered "none", one per line of `out`, as '1', the others as '0'.
std::string NoneLines(const std::string& out) {
    std::istringstream lines(out);
    std::string marks;
    for (std::string line; std::getline(lines, line);) {
        marks += line == "none" || line == "0" ? '1' : '0';
    }
    return marks;
}

TEST_P(BatchAnswers, OneThreadAnswersAsManyAndTheModesAgree) {
    const GridShape shape = GetParam();
    std::mt19937 random(static_cast<unsigned>(11 * shape.size + shape.y));
    const std::string input = InputOf(MixedPuzzles(shape, 300, random), shape.size);
    std::vector<std::string> outputs;
    for (const std::vector<std::string>& mode :
         std::vector<std::vector<std::string>>{{}, {"--count", "--limit", "7"}, {"--check"}}) {
        const std::vector<std::string> args = With(BlockOption(shape), mode);
        const BatchRun one = RunBatch(With(args, {"-j1"}), input);
        const BatchRun many = RunBatch(With(args, {"--jobs=8"}), input);
        EXPECT_EQ(one.exitStatus, 0);
        EXPECT_EQ(one.out, many.out);
        EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 300);
        outputs.push_back(one.out);
    }
    // The count says no solution exactly where the solve finds none.
    EXPECT_EQ(NoneLines(outputs[0]), NoneLines(outputs[1]));
    EXPECT_EQ(NoneLines(outputs[0]), NoneLines(outputs[2]));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, BatchAnswers, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

// Many batches of uneven work, slow 16 x 16 lines among quick 9 x 9 ones and comments: the
// answers come out in input order with any number of threads.
TEST(BatchOrder, KeptAcrossManyUnevenBatches) {
    std::mt19937 random(17);
    const std::vector<Cells> nines = MixedPuzzles({9, 3, 3}, 4000, random);
    const std::vector<Cells> sixteens = MixedPuzzles({16, 4, 4}, 400, random);
    std::string input;
    for (std::size_t i = 0; i < nines.size(); ++i) {
        input += one_line::LineOf(nines[i].data(), 9 * 9) + "\n";
        if (i % 10 == 0) {
            input += one_line::LineOf(sixteens[i / 10].data(), 16 * 16) + "\n";
        }
        if (i % 97 == 0) {
            input += "# line " + std::to_string(i) + "\n";
        }
    }
    const BatchRun one = RunBatch({"-j1"}, input);
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'),
              std::count(input.begin(), input.end(), '\n'));
    for (const char* jobs : {"-j3", "-j8", "-j15"}) {
        EXPECT_EQ(RunBatch({jobs}, input).out, one.out) << jobs;
    }
}

// Counts and checks of small grids, against the brute-force count.
TEST(BatchCounts, AgreeWithBruteForce) {
    for (const GridShape shape : {GridShape{6, 3, 2}, GridShape{6, 2, 3}, GridShape{9, 3, 3}}) {
        std::mt19937 random(static_cast<unsigned>(shape.x));
        std::vector<Cells> puzzles;
        std::string counts;
        std::string checks;
        for (int i = 0; i < 120; ++i) {
            Cells cells = RandomSolvedGrid(shape, random);
            EmptyCells(cells, shape.size, (shape.size == 6 ? 0.85 : 0.6) * (i % 5 + 1) / 5, false,
                       random);
            if (i % 6 == 2) {
                PlaceRandomCandidates(cells, shape.size, 2, random);
            }
            puzzles.push_back(cells);
            const long count = BruteForceCount(cells, shape.size, shape.x, shape.y, 40);
            counts += std::to_string(count) + "\n";
            checks += count == 0 ? "none\n" : count == 1 ? "unique\n" : "multiple\n";
        }
        const std::string input = InputOf(puzzles, shape.size);
        EXPECT_EQ(RunBatch(With(BlockOption(shape), {"--count", "--limit=40"}), input).out, counts);
        EXPECT_EQ(RunBatch(With(BlockOption(shape), {"--check"}), input).out, checks);
        EXPECT_NE(counts.find("\n40\n"), std::string::npos);
        EXPECT_NE(checks.find("unique"), std::string::npos);
        EXPECT_NE(checks.find("none"), std::string::npos);
    }
}

// Any split of the input, answered piece by piece and joined, gives the whole input's answers:
// what distributing the work over machines relies on.
TEST(BatchSplit, PiecesJoinedAnswerAsTheWhole) {
    std::mt19937 random(3);
    std::string input = "# a collection\n\n";
    for (const GridShape shape : {GridShape{6, 3, 2}, GridShape{9, 3, 3}, GridShape{12, 4, 3}}) {
        input += InputOf(MixedPuzzles(shape, 100, random), shape.size);
        input += "bad line\n# next size\n";
    }
    const std::vector<std::string> args = {"--block", "3x2", "--block", "4x3"};
    const BatchRun whole = RunBatch(args, input);
    EXPECT_EQ(whole.exitStatus, 1);  // the bad lines
    std::vector<std::string> lines;
    std::istringstream stream(input);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line + "\n");
    }
    for (int split = 0; split < 5; ++split) {
        std::string joined;
        std::size_t at = 0;
        while (at < lines.size()) {
            const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 90)(random);
            std::string piece;
            for (std::size_t i = at; i < std::min(lines.size(), at + length); ++i) {
                piece += lines[i];
            }
            at += length;
            joined += RunBatch(args, piece).out;
        }
        EXPECT_EQ(joined, whole.out) << "split " << split;
    }
}

}  // namespace
