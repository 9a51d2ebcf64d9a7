// Inputs that the fuzzers found crashing, hanging or too slow, each with the exact output of
// the whole program that it must give now and the most branches its search may take.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "grid/block_size.h"
#include "main/solve_puzzle.h"
#include "puzzle_file/open_puzzle.h"
#include "run_program.h"
#include "strategies/search/smallest_completion.h"

namespace {

struct FindingCase {
    std::string name;
    std::string bytes;
    std::string output;  // after "FILE OPEN p.txt\n"
    // The most branches the search may take: the slow searches the fuzzers found tried millions
    // of fillings before they answered.
    long maxBranches;
};

void PrintTo(const FindingCase& c, std::ostream* os) {
    *os << c.name;
}

class FuzzFinding : public testing::TestWithParam<FindingCase> {};

TEST_P(FuzzFinding, ExactOutput) {
    const FindingCase& c = GetParam();
    const TempDir dir;
    dir.Write("p.txt", c.bytes);
    const ProgramRun run = RunSudoku({"p.txt"}, dir.path());
    EXPECT_EQ(run.output, "FILE OPEN p.txt\n" + c.output);
    EXPECT_EQ(run.exitStatus, 0);
}

// The same run in process, its work counted: the branches of its search, which do not depend on
// the machine as a time limit would.
TEST_P(FuzzFinding, SearchStaysWithinItsBranches) {
    const FindingCase& c = GetParam();
    const TempDir dir;
    s_blockSizeX = -1;
    s_blockSizeY = -1;
    int size = 0;
    const std::unique_ptr<int[]> puzzle = OpenPuzzle(dir.Write("p.txt", c.bytes).c_str(), size);
    ASSERT_NE(puzzle, nullptr);
    const long before = search::BranchesOnThisThread();
    testing::internal::CaptureStdout();
    SolvePuzzle(puzzle.get(), size);
    const std::string solveLines = testing::internal::GetCapturedStdout();
    const long branches = search::BranchesOnThisThread() - before;
    EXPECT_NE(c.output.find(solveLines), std::string::npos) << solveLines;
    EXPECT_LE(branches, c.maxBranches);
}

// One row holding 2 twice over an otherwise empty 9 x 9 grid: no completion exists, and the
// first search tried every filling of the empty rows before saying so (over a second each).
// The marker x takes the LF as its digit, so the two lines form one row.
const char* const kTwiceTwoOverEmpty =
    "-------------\n"
    "|223|234|561|\n"
    "|   |   |   |\n"
    "|   |   |   |\n"
    "-------------\n"
    "|   |   |   |\n"
    "|   |   |   |\n"
    "|   |   |   |\n"
    "-------------\n"
    "|   |   |   |\n"
    "|   |   |   |\n"
    "|   |   |   |\n"
    "-------------\n";

// Partial rows over an empty 16 x 16 grid: the search hands them to the SAT solver. Each of
// them once took over a second to settle, depending on where the solver's decisions started.
const char* const kTwoPartialRows =
    "---------------------\n"
    "| 12 |3 78| 9BC|    |\n"
    "|5678|9 CD|    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "---------------------\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "---------------------\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "---------------------\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "---------------------\n";

const char* const kTwoPartialRowsSolved =
    "---------------------\n"
    "|412A|3578|69BC|DEF |\n"
    "|5678|91CD|2EF |34AB|\n"
    "|39BC|2EF |14AD|5678|\n"
    "|DEF |46AB|3578|129C|\n"
    "---------------------\n"
    "|1234|5769|8ACB|ED F|\n"
    "|6587|1234|DF E|9BCA|\n"
    "|9ACB|DF E|4123|6587|\n"
    "|ED F|8ABC|5697|2134|\n"
    "---------------------\n"
    "|2315|6487|9CDA|F BE|\n"
    "|7846|A31F|B E2|C95D|\n"
    "|BCA9|E D2|F315|7846|\n"
    "|F DE|BC95|7846|A312|\n"
    "---------------------\n"
    "|8451|792A|EB6F| CD3|\n"
    "|A762|C841| D39|BFE5|\n"
    "|CF9D| BE3|A254|8761|\n"
    "| BE3|FD56|C781|4A29|\n"
    "---------------------\n";

const char* const kOnePartialRow =
    "---------------------\n"
    "|  2 |31B9|    | C  |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "---------------------\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "---------------------\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "---------------------\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "|    |    |    |    |\n"
    "---------------------\n";

const char* const kOnePartialRowSolved =
    "---------------------\n"
    "|4526|31B9|78AD|ECF |\n"
    "|1378|2456|CEF |9ABD|\n"
    "|9ABC|DEF |1234|5678|\n"
    "|DEF |78AC|569B|1234|\n"
    "---------------------\n"
    "|2134|5678|9ABC|DE F|\n"
    "|5687|1234|DF E|A9CB|\n"
    "|A9CB|ED F|2143|6587|\n"
    "|ED F|9ACB|6578|2143|\n"
    "---------------------\n"
    "|3215|476A|89CF|B DE|\n"
    "|7849|B312|E D5|CF6A|\n"
    "|BC6A|F DE|3412|7859|\n"
    "|F DE|8C95|AB67|3412|\n"
    "---------------------\n"
    "|6451|AB23|F789| DEC|\n"
    "|8792|C54D| 3E1|FBA6|\n"
    "|CBA3| FE1|4D26|8795|\n"
    "| FED|6987|BC5A|4321|\n"
    "---------------------\n";

// The loop's lines up to the search, for a grid that the phases cannot start on.
const char* const kSearchRequired =
    "Puzzle incomplete after pass 1 phase 1 iteration 1\n"
    "Pass 1 phase 2 iteration 1, no new numbers, try phase 3\n"
    "Pass 1 phase 3 iteration 1, no new numbers, brute force required\n"
    "Before brute force:\n";

// The output after the FILE OPEN line for a 16 x 16 grid that the search completes.
std::string SixteenSolvedBySearch(const char* start, const char* solved) {
    return std::string("Open success size=16\nStart:\n") + start + kSearchRequired + start +
           "Solved by recursive brute force.\n"
           "Puzzle filled after 1 passes 2 phase 1 iterations 1 phase 2 iterations 1 phase 3 "
           "iterations 1 brute force attempts\n"
           "PUZZLE CHECKED OK\n"
           "Finished:\n" +
           solved;
}

INSTANTIATE_TEST_SUITE_P(
    Fuzzers, FuzzFinding,
    testing::Values(FindingCase{"RowWithATwiceOverAnEmptyGrid", "Y1223x\n234561\n",
                                std::string("Open success size=9\nStart:\n") + kTwiceTwoOverEmpty +
                                    kSearchRequired + kTwiceTwoOverEmpty +
                                    "Recursive brute force failed.\n"
                                    "PUZZLE CHECK FAILED\n"
                                    "Finished:\n" +
                                    kTwiceTwoOverEmpty,
                                // Propagation alone proves that no completion exists.
                                100},
                    FindingCase{"TwoPartialRowsOfSixteen", "x4\n0120307809BC0000\n567890CD0",
                                SixteenSolvedBySearch(kTwoPartialRows, kTwoPartialRowsSolved),
                                // The own search gives up at its budget; the SAT solver settles it.
                                search::SearchBudget(16)},
                    FindingCase{"OnePartialRowOfSixteen", "002031B900000C00\n",
                                SixteenSolvedBySearch(kOnePartialRow, kOnePartialRowSolved),
                                search::SearchBudget(16)}),
    [](const testing::TestParamInfo<FindingCase>& info) { return info.param.name; });

}  // namespace
