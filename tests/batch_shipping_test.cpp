// What a user gets of sudoku-batch beyond the program: its manual page, installed beside the
// program (the page itself is checked with sudoku's), and the README's examples, which are real
// runs.
#include <gtest/gtest.h>

#include <string>

#include "read_file.h"
#include "run_command.h"
#include "run_program.h"

namespace {

const std::string kManPage = SUDOKU_SOURCE_DIR "/man/sudoku-batch.1";

TEST(BatchInstall, ProgramAndManPageUnderThePrefix) {
    // Installed from a build tree of its own, so the user's install manifest stays as it is.
    const InstalledTree prefix;
    EXPECT_EQ(ReadFile(prefix.path() + "/share/man/man1/sudoku-batch.1"), ReadFile(kManPage));
    const CommandRun installed = RunCommand("cd " + ShellQuoted(SUDOKU_SOURCE_DIR) + " && " +
                                            ShellQuoted(prefix.path() + "/bin/sudoku-batch") +
                                            " --check examples/collection.lines");
    EXPECT_EQ(installed.exitStatus, 0) << installed.output;
    EXPECT_EQ(installed.output, RunCommand("cd " + ShellQuoted(SUDOKU_SOURCE_DIR) + " && " +
                                           ShellQuoted(SUDOKU_BATCH_EXECUTABLE) +
                                           " --check examples/collection.lines")
                                    .output);
}

// Every "$ sudoku-batch ..." example of the README's section, run from the checkout, prints
// the lines shown under it.
TEST(BatchReadme, ExamplesAreRealRuns) {
    const std::string readme = ReadFile(SUDOKU_SOURCE_DIR "/README.md");
    const std::string prompt = "$ sudoku-batch";
    int examples = 0;
    for (std::size_t at = readme.find(prompt); at != std::string::npos;
         at = readme.find(prompt, at + 1)) {
        const std::size_t lineEnd = readme.find('\n', at);
        const std::string command = readme.substr(at + 2 + 12, lineEnd - at - 14);
        const std::size_t blockEnd = readme.find("```\n", lineEnd);
        const std::size_t nextPrompt = readme.find("\n$ ", lineEnd);
        const std::size_t shownEnd =
            std::min(blockEnd, nextPrompt == std::string::npos ? blockEnd : nextPrompt + 1);
        const std::string shown = readme.substr(lineEnd + 1, shownEnd - lineEnd - 1);
        const CommandRun run = RunCommand("cd " + ShellQuoted(SUDOKU_SOURCE_DIR) + " && " +
                                          ShellQuoted(SUDOKU_BATCH_EXECUTABLE) + command);
        EXPECT_EQ(run.output, shown) << prompt << command;
        ++examples;
    }
    EXPECT_GE(examples, 3);
}

}  // namespace
