// sudoku-generate's puzzle files: written whole or not at all, never over a file of an earlier
// run unless asked, named so that they sort as they were made.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "generate/puzzle_files.h"
#include "program_on_terminal.h"
#include "read_file.h"
#include "run_command.h"
#include "run_program.h"

namespace {

const std::string kGenerate = ShellQuoted(SUDOKU_GENERATE_EXECUTABLE);

// Standard error alone.
CommandRun Errors(const std::string& arguments) {
    return RunCommand(kGenerate + " " + arguments + " 2>&1 >/dev/null");
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GenerateFiles, NamesArePaddedToTheLargestNumber) {
    EXPECT_EQ(generate::NameWidth(0), 4);
    EXPECT_EQ(generate::NameWidth(9999), 4);
    EXPECT_EQ(generate::NameWidth(10000), 5);
    EXPECT_EQ(generate::NameWidth(UINT64_MAX), 20);
    EXPECT_EQ(generate::FileName("d", 0, 4), "d/puzzle-0001.txt");
    EXPECT_EQ(generate::FileName("d", 9, 5), "d/puzzle-00010.txt");
    EXPECT_EQ(generate::FileName("d", UINT64_MAX - 1, 20), "d/puzzle-18446744073709551615.txt");
}

// An earlier run's file stops the run before it makes anything, with the file named; --force
// replaces the run's own names and leaves other files alone.
TEST(GenerateFiles, AFileInTheWayStopsTheRunUnlessForced) {
    const TempDir folder;
    folder.Write("puzzle-0002.txt", "earlier\n");
    folder.Write("puzzle-0009.txt", "beyond this run\n");
    folder.Write("puzzle-00001.txt", "another width\n");
    const std::string arguments = "--format file --output " + ShellQuoted(folder.path()) + " 3";
    const CommandRun stopped = Errors(arguments);
    EXPECT_EQ(stopped.exitStatus, 2);
    EXPECT_EQ(stopped.output, "sudoku-generate: " + folder.path() +
                                  "/puzzle-0002.txt already exists; --force " + "replaces it\n");
    EXPECT_EQ(Entries(folder.path()),
              (std::vector<std::string>{"puzzle-00001.txt", "puzzle-0002.txt", "puzzle-0009.txt"}));
    EXPECT_EQ(ReadFile(folder.path() + "/puzzle-0002.txt"), "earlier\n");

    const CommandRun forced = Errors(arguments + " --force --seed 4");
    EXPECT_EQ(forced.exitStatus, 0) << forced.output;
    EXPECT_EQ(forced.output, "");
    EXPECT_EQ(Entries(folder.path()),
              (std::vector<std::string>{"puzzle-00001.txt", "puzzle-0001.txt", "puzzle-0002.txt",
                                        "puzzle-0003.txt", "puzzle-0009.txt"}));
    EXPECT_EQ(ReadFile(folder.path() + "/puzzle-0002.txt").size(), 90U);
    EXPECT_EQ(ReadFile(folder.path() + "/puzzle-0009.txt"), "beyond this run\n");
}

TEST(GenerateFiles, FolderMessages) {
    const TempDir folder;
    const std::string file = folder.Write("plain", "a file\n");
    const CommandRun notAFolder = Errors("--format file --output " + ShellQuoted(file));
    EXPECT_EQ(notAFolder.exitStatus, 1);
    EXPECT_EQ(notAFolder.output, "sudoku-generate: the output " + file + " is not a folder\n");
    EXPECT_EQ(ReadFile(file), "a file\n");
    const CommandRun missing = Errors("--format file --output " + ShellQuoted(file + "/made"));
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.output,
              "sudoku-generate: cannot make the folder " + file + "/made: Not a directory\n");
}

// A write that fails (here past the largest file size allowed, as on a full disk) leaves no file
// and no temporary one.
TEST(GenerateFiles, AFailedWriteLeavesNothing) {
    const TempDir folder;
    const CommandRun run =
        RunCommand("trap '' XFSZ; ulimit -f 0; " + kGenerate + " --format file --output " +
                   ShellQuoted(folder.path()) + " 2 2>&1");
    EXPECT_EQ(run.exitStatus, 1);
    // A build for coverage cannot write its counts under that limit either, and says so.
    std::string output;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        output += line.rfind("libgcov profiling error:", 0) == 0 ? "" : line + "\n";
    }
    EXPECT_EQ(output, "sudoku-generate: cannot write " + folder.path() +
                          "/puzzle-0001.txt: File too large\n");
    EXPECT_TRUE(Entries(folder.path()).empty());
}

// Interrupted while it writes thousands of files a second, the program leaves each file whole and
// no temporary one, and ends by the signal.
class GenerateFilesSignal : public testing::TestWithParam<int> {};

TEST_P(GenerateFilesSignal, LeavesOnlyWholeFiles) {
    const TempDir folder;
    ProgramOnTerminal run(
        SUDOKU_GENERATE_EXECUTABLE,
        {"--format", "file", "--output", folder.path(), "--size", "6", "-j", "2", "1000000"},
        ProgramOnTerminal::Output::kFile);
    ASSERT_TRUE(run.WaitFor(" puzzles per second", 60)) << run.terminal();
    // Well into the run, when files come and go all the time.
    for (int wait = 0; wait < 600 && Entries(folder.path()).size() < 2000; ++wait) {
        usleep(10000);
    }
    run.Signal(GetParam());
    const int status = run.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << status;
    const std::vector<std::string> names = Entries(folder.path());
    ASSERT_FALSE(names.empty());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], generate::FileName("", i, 7).substr(1));
        EXPECT_EQ(ReadFile(folder.path() + "/" + names[i]).size(), 5U + 6U * 7U) << names[i];
    }
}

INSTANTIATE_TEST_SUITE_P(IntOrTerm, GenerateFilesSignal, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "Int" : "Term"; });

}  // namespace
