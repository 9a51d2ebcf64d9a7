// The whole program reading pipes and endless streams, and writing to a standard output that
// cannot take the report.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "expected_output.h"
#include "run_command.h"
#include "run_program.h"
#include "test_grids.h"

namespace {

const std::string kUnsupportedZero = "Error: unsupported size(0) 6,9,12,16 square required\n";

struct StreamCase {
    std::string name;
    std::string writer;    // a shell command whose output sudoku reads as /dev/stdin
    std::string expected;  // everything sudoku writes, standard error included
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Sudoku() {
    return ShellQuoted(SUDOKU_EXECUTABLE);
}

// A pipe has no length: it is read until its writer is done, however slow, and an endless one
// is cut off after a bounded amount, then answered like a file holding what was read.
class StreamInput : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamInput, ReadToItsEnd) {
    const StreamCase& c = GetParam();
    const TempDir dir;
    const std::string puzzle = dir.Write("p.txt", SolvedGridFile(3, 3));
    const CommandRun run = RunCommand("cd " + ShellQuoted(dir.path()) + " && { " + c.writer +
                                      "; } | " + Sudoku() + " /dev/stdin");
    EXPECT_EQ(run.output, c.expected);
    EXPECT_EQ(run.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StreamInput,
    testing::Values(StreamCase{"Pipe", "cat p.txt",
                               SuccessfulRun("/dev/stdin", 9, kNine, kAlreadyFull, true, kNine)},
                    // The first rows arrive, then nothing for a while, then the rest.
                    StreamCase{"SlowWriter", "head -c 35 p.txt; sleep 0.5; tail -c +36 p.txt",
                               SuccessfulRun("/dev/stdin", 9, kNine, kAlreadyFull, true, kNine)},
                    StreamCase{"EmptyPipe", "true", FailedRun("/dev/stdin", kUnsupportedZero)},
                    StreamCase{"EndlessMarkers", "yes", FailedRun("/dev/stdin", kUnsupportedZero)},
                    StreamCase{"EndlessFirstRow", "yes 1 | tr -d '\\n'",
                               FailedRun("/dev/stdin", kUnsupportedZero)},
                    StreamCase{"EndlessRows", "yes 123456789",
                               FailedRun("/dev/stdin", "Error reading: too many lines\n")}),
    [](const testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

// A character device is a stream too: /dev/zero gives NUL bytes until it is stopped.
TEST(StreamInput, DevZeroIsReadAsNulBytes) {
    const TempDir dir;
    const ProgramRun run = RunSudoku({"/dev/zero"}, dir.path());
    EXPECT_EQ(run.output, FailedRun("/dev/zero", "Error reading: invalid number -1\n"));
    EXPECT_EQ(run.exitStatus, 0);
}

struct OutputCase {
    std::string name;
    std::string redirection;
    std::string message;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

// The report lost is a failure: one line on standard error says why, and the status is 1.
class LostOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(LostOutput, ReportedOnStandardError) {
    const OutputCase& c = GetParam();
    const TempDir dir;
    dir.Write("p.txt", SolvedGridFile(3, 3));
    const CommandRun run =
        RunCommand("cd " + ShellQuoted(dir.path()) + " && " + Sudoku() + " p.txt " + c.redirection);
    EXPECT_EQ(run.output, "sudoku: write error: " + c.message + "\n");
    EXPECT_EQ(run.exitStatus, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Output, LostOutput,
    testing::Values(OutputCase{"FullDisk", ">/dev/full", "No space left on device"},
                    OutputCase{"ClosedStandardOutput", ">&-", "Bad file descriptor"}),
    [](const testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

// A run whose output arrives keeps status 0 and says nothing on standard error, also when the
// puzzle could not be read.
TEST(LostOutput, NothingOnStandardErrorWhenTheOutputArrives) {
    const TempDir dir;
    const CommandRun run = RunCommand("cd " + ShellQuoted(dir.path()) + " && " + Sudoku() +
                                      " missing.txt 2>&1 >/dev/null");
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.exitStatus, 0);
}

}  // namespace
