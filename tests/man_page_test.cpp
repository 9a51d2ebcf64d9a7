// The manual page: groff reads it without a warning, it has the sections readers look for, and
// its example puzzle is the one in examples/.
#include <gtest/gtest.h>

#include <string>

#include "read_file.h"
#include "run_command.h"

namespace {

const std::string kManPage = SUDOKU_SOURCE_DIR "/man/sudoku.1";

TEST(ManPage, GroffReadsItWithoutWarnings) {
    const std::string groff = SUDOKU_GROFF;
    if (groff.empty()) {
        GTEST_SKIP() << "groff not found when the build was configured";
    }
    const CommandRun run = RunCommand(ShellQuoted(groff) + " -man -ww -z " + ShellQuoted(kManPage));
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.exitStatus, 0);
}

TEST(ManPage, HasTheUsualSections) {
    const std::string page = ReadFile(kManPage);
    for (const char* heading :
         {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH \"FILE FORMAT\"\n",
          ".SH OUTPUT\n", ".SH \"EXIT STATUS\"\n", ".SH EXAMPLES\n"}) {
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    }
}

TEST(ManPage, ShowsTheExamplePuzzleVerbatim) {
    const std::string puzzle = ReadFile(SUDOKU_SOURCE_DIR "/examples/6x6-x3y2.txt");
    ASSERT_FALSE(puzzle.empty());
    EXPECT_NE(ReadFile(kManPage).find(".EX\n" + puzzle + ".EE\n"), std::string::npos);
}

}  // namespace
