// The guide to `sudoku` (docs/sudoku.md) shows real files and a real run: what it prints must be
// what the program does.
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "read_file.h"
#include "run_program.h"

namespace {

std::string Readme() {
    return ReadFile(SUDOKU_SOURCE_DIR "/docs/sudoku.md");
}

// `text` standing as a whole code block of the guide.
bool ReadmeShowsBlock(const std::string& text) {
    return Readme().find("```\n" + text + "```\n") != std::string::npos;
}

class ReadmeExampleFile : public testing::TestWithParam<const char*> {};

TEST_P(ReadmeExampleFile, ShownVerbatim) {
    const std::string file = ReadFile(std::string(SUDOKU_SOURCE_DIR "/") + GetParam());
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(ReadmeShowsBlock(file)) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExampleFile,
                         testing::Values("examples/6x6-x3y2.txt", "examples/6x6-x2y3.txt",
                                         "examples/9x9.txt", "examples/12x12-x4y3.txt",
                                         "examples/16x16.txt"),
                         [](const auto& info) { return CaseName(info.param); });

TEST(Readme, SampleRunIsTheProgramsOutput) {
    const ProgramRun run = RunSudoku({"examples/six.txt"}, SUDOKU_SOURCE_DIR);
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(ReadmeShowsBlock(run.output)) << run.output;
}

}  // namespace
