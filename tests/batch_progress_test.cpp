// sudoku-batch's progress line: drawn only where it cannot mix with the answers, with the share
// done and the time left when the input's size is known, and never left behind, not even by
// Ctrl-C.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <regex>
#include <string>

#include "batch/report.h"
#include "program_on_terminal.h"
#include "read_file.h"
#include "run_program.h"

namespace {

struct LineCase {
    const char* name;
    batch::Tally total;
    double seconds;
    std::uint64_t bytesDone;
    std::uint64_t totalBytes;
    const char* line;
};

class ProgressText : public testing::TestWithParam<LineCase> {};

TEST_P(ProgressText, SaysHowFarAndHowLong) {
    const LineCase& c = GetParam();
    EXPECT_EQ(batch::ProgressText(c.total, c.seconds, c.bytesDone, c.totalBytes), c.line);
}

batch::Tally Answered(std::uint64_t puzzles, std::uint64_t errors) {
    batch::Tally total;
    total.puzzles = puzzles;
    total.errors = errors;
    return total;
}

INSTANTIATE_TEST_SUITE_P(
    Batch, ProgressText,
    testing::Values(
        LineCase{"SizeUnknown", Answered(64, 0), 0.5, 5248, 0,
                 "sudoku-batch: 64 puzzles, 0 errors, 128/s"},
        LineCase{"HalfOfAFile", Answered(64, 1), 2, 5248, 10496,
                 "sudoku-batch: 64 puzzles, 1 errors, 32/s, 50% of 10.5 kB, 0:02 left"},
        LineCase{"NothingDoneYet", Answered(0, 0), 0.1, 0, 812,
                 "sudoku-batch: 0 puzzles, 0 errors, 0/s, 0% of 812 bytes"},
        LineCase{"HoursLeft", Answered(12000000, 0), 3600, 1000000000, 4000000000,
                 "sudoku-batch: 12000000 puzzles, 0 errors, 3333/s, 25% of 4.0 GB, 3:00:00 left"},
        LineCase{"ShareRoundedDown", Answered(7, 0), 1, 999, 1000,
                 "sudoku-batch: 7 puzzles, 0 errors, 7/s, 99% of 1.0 kB, 0:00 left"},
        // Standard input named twice is read once: more cannot be done than there was.
        LineCase{"MoreThanTheTotal", Answered(9, 0), 1, 2000, 1000,
                 "sudoku-batch: 9 puzzles, 0 errors, 9/s, 100% of 1.0 kB, 0:00 left"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Which standard error gets the line, given standard output: a terminal that is not the one the
// answers go to.
TEST(ProgressWhere, OnlyOnATerminalThatHasNoAnswers) {
    const TwoTerminals terminals;
    const TempDir dir;
    dir.Write("out.txt", "");
    const int file = open((dir.path() + "/out.txt").c_str(), O_WRONLY);
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int sameTerminal = dup(terminals.slave[0]);
    ASSERT_GE(file, 0);

    EXPECT_TRUE(program::ShowsProgress(terminals.slave[0], file));
    EXPECT_TRUE(program::ShowsProgress(terminals.slave[0], pipeEnds[1]));
    EXPECT_TRUE(program::ShowsProgress(terminals.slave[0], terminals.slave[1]));
    EXPECT_FALSE(program::ShowsProgress(terminals.slave[0], terminals.slave[0]));
    EXPECT_FALSE(program::ShowsProgress(terminals.slave[0], sameTerminal));
    EXPECT_FALSE(program::ShowsProgress(file, terminals.slave[0]));
    EXPECT_FALSE(program::ShowsProgress(pipeEnds[1], file));
    for (const int fd : {file, pipeEnds[0], pipeEnds[1], sameTerminal}) {
        close(fd);
    }
}

const std::string kNine =
    "083400090070001000010620000000089500801000000039000020040700008000016003005300000";
const std::string kNineSolved =
    "683475192572891346914623785267189534851234679439567821346752918728916453195348267";

std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

// 128 lines are two batches: the line is drawn when the first is written, half of the file.
TEST(ProgressOnTerminal, ShareOfAFileAndClearedAtTheEnd) {
    const TempDir dir;
    const std::string path = dir.Write("p.txt", Repeated(kNine + "\n", 128));
    ProgramOnTerminal run(SUDOKU_BATCH_EXECUTABLE, {"-j", "2", path},
                          ProgramOnTerminal::Output::kFile);
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(run.output(), Repeated(kNineSolved + "\n", 128));
    const std::string& terminal = run.terminal();
    EXPECT_TRUE(
        std::regex_search(terminal, std::regex("^\rsudoku-batch: 64 puzzles, 0 errors, [0-9]+/s, "
                                               "50% of 10.5 kB, [0-9]+:[0-9]{2} left\x1b\\[K\r")))
        << terminal;
    EXPECT_EQ(terminal.substr(terminal.size() - 4), "\r\x1b[K") << terminal;
}

TEST(ProgressOnTerminal, NoneWhenTheAnswersGoToTheSameTerminal) {
    const TempDir dir;
    const std::string path = dir.Write("p.txt", Repeated(kNine + "\n", 200));
    ProgramOnTerminal run(SUDOKU_BATCH_EXECUTABLE, {path},
                          ProgramOnTerminal::Output::kSameTerminal);
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The terminal writes each line feed as CR LF.
    EXPECT_EQ(run.terminal(), Repeated(kNineSolved + "\r\n", 200));
}

// Interrupted while it waits for more input, the program takes its line away and ends as the
// signal ends a program, so that the shell sees the usual status.
class ProgressSignal : public testing::TestWithParam<int> {};

TEST_P(ProgressSignal, ClearsTheLineAndEndsByTheSignal) {
    ProgramOnTerminal run(SUDOKU_BATCH_EXECUTABLE, {}, ProgramOnTerminal::Output::kFile);
    run.WriteInput(kNine + "\n");
    ASSERT_TRUE(run.WaitFor(" errors, ", 30)) << run.terminal();
    run.Signal(GetParam());
    const int status = run.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << status;
    EXPECT_TRUE(std::regex_match(
        run.terminal(),
        std::regex("\rsudoku-batch: 1 puzzles, 0 errors, [0-9]+/s\x1b\\[K\r\x1b\\[K")))
        << run.terminal();
}

INSTANTIATE_TEST_SUITE_P(Batch, ProgressSignal, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "Interrupt" : "Terminate");
                         });

}  // namespace
