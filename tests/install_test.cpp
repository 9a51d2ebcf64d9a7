// `cmake --install` into a fresh prefix gives a working program, its manual page and README.
#include <gtest/gtest.h>

#include <string>

#include "read_file.h"
#include "run_command.h"
#include "run_program.h"

namespace {

TEST(Install, ProgramAndManPageUnderThePrefix) {
    const TempDir prefix;
    const CommandRun install =
        RunCommand(ShellQuoted(SUDOKU_CMAKE_COMMAND) + " --install " +
                   ShellQuoted(SUDOKU_BINARY_DIR) + " --prefix " + ShellQuoted(prefix.path()));
    ASSERT_EQ(install.exitStatus, 0) << install.output;

    const std::string manPage = ReadFile(prefix.path() + "/share/man/man1/sudoku.1");
    EXPECT_FALSE(manPage.empty());
    EXPECT_EQ(manPage, ReadFile(SUDOKU_SOURCE_DIR "/man/sudoku.1"));
    // The manual page sends its readers to the README for the full tables.
    EXPECT_EQ(ReadFile(prefix.path() + "/share/doc/sudoku/README.md"),
              ReadFile(SUDOKU_SOURCE_DIR "/README.md"));

    const CommandRun installed =
        RunCommand("cd " + ShellQuoted(SUDOKU_SOURCE_DIR) + " && " +
                   ShellQuoted(prefix.path() + "/bin/sudoku") + " examples/9x9.txt");
    EXPECT_EQ(installed.exitStatus, 0);
    EXPECT_NE(installed.output.find("\nPUZZLE CHECKED OK\n"), std::string::npos)
        << installed.output;
    EXPECT_EQ(installed.output, RunSudoku({"examples/9x9.txt"}, SUDOKU_SOURCE_DIR).output);
}

}  // namespace
