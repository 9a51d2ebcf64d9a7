// Inputs that the fuzzers found crashing, hanging or too slow, each with the exact output of
// the whole program that it must give now.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "run_program.h"

namespace {

struct FindingCase {
    std::string name;
    std::string bytes;
    std::string output;  // after "FILE OPEN p.txt\n"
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

INSTANTIATE_TEST_SUITE_P(
    Fuzzers, FuzzFinding,
    testing::Values(FindingCase{
        "RowWithATwiceOverAnEmptyGrid", "Y1223x\n234561\n",
        std::string("Open success size=9\nStart:\n") + kTwiceTwoOverEmpty +
            "Puzzle incomplete after pass 1 phase 1 iteration 1\n"
            "Pass 1 phase 2 iteration 1, no new numbers, try phase 3\n"
            "Pass 1 phase 3 iteration 1, no new numbers, brute force required\n"
            "Before brute force:\n" +
            kTwiceTwoOverEmpty +
            "Recursive brute force failed.\n"
            "PUZZLE CHECK FAILED\n"
            "Finished:\n" +
            kTwiceTwoOverEmpty}),
    [](const testing::TestParamInfo<FindingCase>& info) { return info.param.name; });

}  // namespace
