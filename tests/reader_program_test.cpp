// The whole program on small files that the reader rejects or reads in unusual ways.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "reader_cases.h"
#include "run_program.h"

// Names a case in test output instead of dumping its bytes; found by argument-dependent lookup.
void PrintTo(const RejectedCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const EquivalentCase& c, std::ostream* os) {
    *os << c.name;
}

namespace {

class RejectedFile : public testing::TestWithParam<RejectedCase> {};

// A rejected file gives the reader's own message within the output that FailedRun builds around
// it, and the exit status stays 0.
TEST_P(RejectedFile, ReaderMessageThenOpenFailed) {
    const RejectedCase& c = GetParam();
    const TempDir dir;
    dir.Write("p.txt", c.bytes);
    const ProgramRun run = RunSudoku({"p.txt"}, dir.path());
    EXPECT_EQ(run.output, FailedRun("p.txt", c.message));
    EXPECT_EQ(run.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(Reader, RejectedFile, testing::ValuesIn(RejectedCases()),
                         [](const testing::TestParamInfo<RejectedCase>& info) {
                             return info.param.name;
                         });

// A suite prefix of its own lets the large files be run or left out by a test filter.
INSTANTIATE_TEST_SUITE_P(LargeFiles, RejectedFile, testing::ValuesIn(LargeRejectedCases()),
                         [](const testing::TestParamInfo<RejectedCase>& info) {
                             return info.param.name;
                         });

class EquivalentFile : public testing::TestWithParam<EquivalentCase> {};

// Runs the program on an unusual spelling of a grid and on its plain form, and expects the same
// output from both.
TEST_P(EquivalentFile, SameOutputAsThePlainFile) {
    const EquivalentCase& c = GetParam();
    const TempDir dir;
    dir.Write("p.txt", c.bytes);
    const ProgramRun run = RunSudoku({"p.txt"}, dir.path());
    // The name is used again on purpose: the program prints it, so a second name would make the
    // outputs differ.
    dir.Write("p.txt", c.plain);
    const ProgramRun plain = RunSudoku({"p.txt"}, dir.path());
    // Without this check, two files that were both rejected with the same message would pass as
    // equivalent.
    EXPECT_NE(plain.output.find("Open success"), std::string::npos) << plain.output;
    EXPECT_EQ(run.output, plain.output);
    EXPECT_EQ(run.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(Reader, EquivalentFile, testing::ValuesIn(EquivalentCases()),
                         [](const testing::TestParamInfo<EquivalentCase>& info) {
                             return info.param.name;
                         });

}  // namespace
