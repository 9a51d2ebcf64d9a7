// sudoku-batch on the field's difficulty scale: --rate=se, --explain, --json and --hint, with
// puzzle lines and pencil-mark lines, the summary of --stats, and bad input and usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_run.h"

namespace {

// A 6 x 6 puzzle of 6x6-x3y2-unique (../shared/puzzles), blocks 3 wide.
const std::string kPuzzle = "005000640000000050053100020000001204";

// The pencil-mark line of the puzzle's own candidates: each given alone, every number in every
// empty cell, as a player starts; `removed` candidates ("cell:number") taken out.
std::string PencilMarks(const std::string& puzzle,
                        const std::vector<std::pair<int, int>>& removed) {
    std::string marks;
    for (const char given : puzzle) {
        for (char number = '1'; number <= '6'; ++number) {
            marks += given == '0' || given == number ? number : '0';
        }
    }
    for (const auto& [cell, number] : removed) {
        marks[static_cast<std::size_t>(cell * 6 + number - 1)] = '.';
    }
    return marks;
}

TEST(BatchScale, ExplainsEveryStepThenTheRating) {
    const BatchRun run = RunBatch({"--explain", "--block", "3x2"}, "# one\n" + kPuzzle + "\n");
    EXPECT_EQ(run.exitStatus, 0);
    const std::string steps =
        "1.5 Hidden Single: r6c1 on 5 => r6c1=5\n"
        "2.0 Direct Hidden Pair: r1c1,r1c2 on 1,3 => r2c3=2\n"
        "2.6 Pointing: r1c1,r1c2 on 1 => r1c5<>1, r1c6<>1\n"
        "2.6 Pointing: r1c1,r1c2 on 3 => r1c4<>3, r1c5<>3, r1c6<>3\n";
    EXPECT_EQ(run.out.substr(0, 6 + steps.size()), "# one\n" + steps);
    EXPECT_TRUE(run.out.ends_with("1.0 Last Value: r5c6 on 1 => r5c6=1\n2.6/1.5/1.5\n"));
    EXPECT_EQ(RunBatch({"--rate=se", "--block", "3x2"}, kPuzzle + "\n").out, "2.6/1.5/1.5\n");
}

TEST(BatchScale, WritesOneJsonObjectAPuzzle) {
    const BatchRun run = RunBatch({"--hint", "--json", "--block", "3x2"},
                                  kPuzzle + "\n000000000000000000000000000000000000\n123\n");
    EXPECT_EQ(run.out,
              "{\"result\":\"hint\",\"steps\":[{\"rating\":1.5,\"technique\":\"Hidden Single\","
              "\"cells\":[[6,1]],\"numbers\":[5],\"placements\":[[6,1,5]],\"eliminations\":[]}]}\n"
              "{\"result\":\"multiple\",\"steps\":[]}\n"
              "{\"result\":\"error\",\"steps\":[]}\n");
    const BatchRun explained = RunBatch({"--explain", "--json", "--block", "3x2"}, kPuzzle + "\n");
    EXPECT_TRUE(explained.out.starts_with(
        "{\"result\":\"2.6/1.5/"
        "1.5\",\"er\":2.6,\"ep\":1.5,\"ed\":1.5,\"steps\":[{\"rating\":1.5,"));
    EXPECT_TRUE(explained.out.ends_with("\"eliminations\":[]}]}\n"));
}

TEST(BatchScale, HintsFromAPlayersPencilMarks) {
    // The puzzle's own marks give its first step; with r6c1 left only its 5, the next; with
    // the solution's 5 taken from r6c1, nothing fits.
    const std::vector<std::pair<int, int>> placed = {{30, 1}, {30, 2}, {30, 3}, {30, 4}, {30, 6}};
    const std::string input = PencilMarks(kPuzzle, {}) + "\n" + PencilMarks(kPuzzle, placed) +
                              "\n" + PencilMarks(kPuzzle, {{30, 5}}) + "\n";
    const BatchRun run = RunBatch({"--hint", "--block", "3x2"}, input);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out,
              "1.5 Hidden Single: r6c1 on 5 => r6c1=5\n"
              "2.0 Direct Hidden Pair: r1c1,r1c2 on 1,3 => r2c3=2\n"
              "none\n");
}

TEST(BatchScale, AnswersBadLinesWithErrorNamingTheColumn) {
    std::string badMark = PencilMarks(kPuzzle, {});
    badMark[8] = '5';  // the place of 3 in r1c2
    std::string noCandidate = PencilMarks(kPuzzle, {});
    noCandidate.replace(12, 6, "0.0000");
    const BatchRun run =
        RunBatch({"--hint", "--block", "3x2"},
                 badMark + "\n" + noCandidate + "\n" + std::string(100, '0') + "\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "error\nerror\nerror\n");
    EXPECT_EQ(run.err,
              "(standard input):1: bad pencil mark '5' in column 9: only 3, 0 or . stand there\n"
              "(standard input):2: cell r1c3 has no candidate, in columns 13-18\n"
              "(standard input):3: wrong length: 100 cell characters (a puzzle has 36, 81, 144 "
              "or 256, a pencil-mark line 216, 729, 1728 or 4096)\n");
}

TEST(BatchScale, GivesUpOnPencilMarksTooHardToCount) {
    // Pencil marks that a fuzzer made: a 12 x 12 board with 2 in its first cell, whose other
    // cells repeat 16 sets of candidates in turn (bit k for the number k + 1). No solution fits
    // them, but proving it takes the count more than it may spend.
    const std::vector<unsigned> turn = {0x130, 0x898, 0x44c, 0xa26, 0xd13, 0x689, 0xb44, 0xda2,
                                        0x6d1, 0x368, 0x9b4, 0xcda, 0x66d, 0x336, 0x99b, 0x4cd};
    const std::string numbers = "123456789ABC";
    std::string marks;
    for (std::size_t cell = 0; cell < 144; ++cell) {
        const unsigned set = cell == 0 ? 0x002 : turn[cell % turn.size()];
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            marks += (set >> k & 1U) != 0 ? numbers[k] : '0';
        }
    }
    const BatchRun run = RunBatch({"--hint", "--block", "3x4"}, marks + "\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "error\n");
    EXPECT_EQ(
        run.err,
        "(standard input):1: too hard to tell whether one solution fits these pencil marks\n");
}

TEST(BatchScale, CountsEachWholeNumberOfTheScale) {
    const BatchRun run =
        RunBatch({"--rate=se", "--stats", "--block", "3x2", "-j", "2"},
                 kPuzzle + "\n" + kPuzzle + "\n000000000000000000000000000000000000\n");
    EXPECT_EQ(run.out, "2.6/1.5/1.5\n2.6/1.5/1.5\nmultiple\n");
    EXPECT_NE(run.err.find("puzzles 3, unique 2, multiple 1, 0.x 0, 1.x 0, 2.x 2, 3.x 0, 4.x 0, "
                           "5.x 0, 6.x 0, 7.x 0, 8.x 0, 9.x 0, 10.x 0, 11.x 0, beyond 0, none 0, "
                           "errors 0, seconds "),
              std::string::npos)
        << run.err;
}

TEST(BatchScale, RefusesOptionsThatDoNotGoTogether) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--hint", "--count"}, "--hint excludes --count and --check"},
        {{"--explain", "--check"}, "--explain excludes --count and --check"},
        {{"--rate=se", "--count"}, "--rate=se excludes --count and --check"},
        {{"--explain", "--hint"}, "--explain and --hint exclude each other"},
        {{"--json"}, "--json works only with --explain or --hint"},
        {{"--rate=words"},
         "--rate takes no value, or se for the field's difficulty scale: 'words'"},
    };
    for (const auto& [args, message] : cases) {
        const BatchRun run = RunBatch(args, "");
        EXPECT_EQ(run.exitStatus, 2) << message;
        EXPECT_EQ(run.err, "sudoku-batch: " + message +
                               "\nTry 'sudoku-batch --help' for more information.\n");
    }
}

}  // namespace
