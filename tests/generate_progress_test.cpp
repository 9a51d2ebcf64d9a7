// sudoku-generate's progress line: drawn only on a terminal that the puzzles do not go to, and
// never left behind, not even by Ctrl-C.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <csignal>

#include <regex>
#include <string>

#include "program_on_terminal.h"
#include "run_command.h"

namespace {

std::string Generated(const std::string& arguments) {
    return RunCommand(ShellQuoted(SUDOKU_GENERATE_EXECUTABLE) + " " + arguments + " 2>/dev/null")
        .output;
}

int LineCount(const std::string& text) {
    int lines = 0;
    for (const char ch : text) {
        lines += ch == '\n' ? 1 : 0;
    }
    return lines;
}

// Drawn at once with the first puzzle, then a few times a second, and cleared at the end.
TEST(GenerateProgress, OnTheTerminalWhenThePuzzlesGoToAFile) {
    ProgramOnTerminal run(SUDOKU_GENERATE_EXECUTABLE, {"400", "--seed", "3", "-j", "2"},
                          ProgramOnTerminal::Output::kFile);
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(run.output(), Generated("400 --seed 3 -j 2"));
    EXPECT_EQ(LineCount(run.output()), 400);
    EXPECT_TRUE(std::regex_match(
        run.terminal(),
        std::regex("\rsudoku-generate: 1 of 400 puzzles, [0-9]+ puzzles per second\x1b\\[K"
                   "(\rsudoku-generate: [0-9]+ of 400 puzzles, [0-9]+ puzzles per second\x1b\\[K)*"
                   "\r\x1b\\[K")))
        << run.terminal();
}

TEST(GenerateProgress, NoneWhenThePuzzlesGoToTheSameTerminal) {
    ProgramOnTerminal run(SUDOKU_GENERATE_EXECUTABLE, {"20", "--seed", "5"},
                          ProgramOnTerminal::Output::kSameTerminal);
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The terminal writes each line feed as CR LF.
    EXPECT_EQ(run.terminal(),
              std::regex_replace(Generated("20 --seed 5"), std::regex("\n"), "\r\n"));
}

// Interrupted while it works, the program takes its line away and ends as the signal ends a
// program, so that the shell sees the usual status.
class GenerateProgressSignal : public testing::TestWithParam<int> {};

TEST_P(GenerateProgressSignal, ClearsTheLineAndEndsByTheSignal) {
    // 16 x 16 puzzles take a tenth of a second or more each: far from done at the signal.
    ProgramOnTerminal run(SUDOKU_GENERATE_EXECUTABLE, {"100000", "--size", "16", "-j", "1"},
                          ProgramOnTerminal::Output::kFile);
    ASSERT_TRUE(run.WaitFor(" puzzles per second", 60)) << run.terminal();
    run.Signal(GetParam());
    const int status = run.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << status;
    EXPECT_TRUE(std::regex_match(
        run.terminal(),
        std::regex("(\rsudoku-generate: [0-9]+ of 100000 puzzles, [0-9]+ puzzles per second"
                   "\x1b\\[K)+\r\x1b\\[K")))
        << run.terminal();
}

INSTANTIATE_TEST_SUITE_P(IntOrTerm, GenerateProgressSignal, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "Int" : "Term"; });

}  // namespace
