// The manual pages: groff reads them without a warning, they have the sections readers look for,
// and sudoku's example puzzle is the one in examples/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "read_file.h"
#include "run_command.h"

namespace {

const std::string kManPage = SUDOKU_SOURCE_DIR "/man/sudoku.1";

// Each program's page and the sections its readers look for.
struct ManPageCase {
    // Becomes the suffix of the test's name, where googletest takes only letters, digits and
    // underscores, hence sudoku_batch for sudoku-batch.1.
    const char* name;
    const char* path;
    // Exact text to find, in any order. The closing line feed makes the heading end there, so ".SH
    // NAME\n" does not match a longer title.
    std::vector<const char*> headings;
};

const ManPageCase kManPages[] = {
    {"sudoku",
     SUDOKU_SOURCE_DIR "/man/sudoku.1",
     {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH \"FILE FORMAT\"\n", ".SH OUTPUT\n",
      ".SH \"EXIT STATUS\"\n", ".SH EXAMPLES\n"}},
    {"sudoku_batch",
     SUDOKU_SOURCE_DIR "/man/sudoku-batch.1",
     {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH OPTIONS\n", ".SH \"EXIT STATUS\"\n",
      ".SH EXAMPLES\n"}},
    {"sudoku_generate",
     SUDOKU_SOURCE_DIR "/man/sudoku-generate.1",
     {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH OPTIONS\n", ".SH \"EXIT STATUS\"\n",
      ".SH EXAMPLES\n"}},
};

class ManPage : public testing::TestWithParam<ManPageCase> {};

// -ww turns on every warning and -z drops the formatted page, whose text would otherwise fail the
// check for empty output. The exit status is checked as well, since groff can warn and still exit
// with 0.
TEST_P(ManPage, GroffReadsItWithoutWarnings) {
    const std::string groff = SUDOKU_GROFF;
    // GTEST_SKIP returns from the test, so no command is built from an empty program name.
    if (groff.empty()) {
        GTEST_SKIP() << "groff not found when the build was configured";
    }
    const CommandRun run =
        RunCommand(ShellQuoted(groff) + " -man -Tutf8 -ww -z " + ShellQuoted(GetParam().path));
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.exitStatus, 0);
}

TEST_P(ManPage, HasTheUsualSections) {
    const std::string page = ReadFile(GetParam().path);
    for (const char* heading : GetParam().headings) {
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    }
}

INSTANTIATE_TEST_SUITE_P(EachProgram, ManPage, testing::ValuesIn(kManPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SudokuManPage, ShowsTheExamplePuzzleVerbatim) {
    const std::string puzzle = ReadFile(SUDOKU_SOURCE_DIR "/examples/6x6-x3y2.txt");
    // With an empty puzzle the search below would look for a bare .EX and .EE pair. The file's
    // text must also end in a line feed, because .EE has to start its own line.
    ASSERT_FALSE(puzzle.empty());
    EXPECT_NE(ReadFile(kManPage).find(".EX\n" + puzzle + ".EE\n"), std::string::npos);
}

}  // namespace
