// Every file in examples/ through the whole program: puzzles get their verdict, broken files the
// reader's message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_program.h"

namespace {

// A file the reader takes. The size is the one printed on opening, and the verdict is the line
// just before "Finished:".
struct AcceptedExample {
    const char* file;
    int size;
    const char* verdict;
};

// A file the reader refuses, with its message in full, line feed included, since the whole output
// is compared.
struct RejectedExample {
    const char* file;
    const char* message;
};

const char* const kSolved = "PUZZLE CHECKED OK";
const char* const kUnsupportedZero = "Error: unsupported size(0) 6,9,12,16 square required\n";
const char* const kInvalidCharacter = "Error reading: invalid number -1\n";

// Being accepted means only that the file can be read: the puzzle without a solution belongs here
// too, with the failed verdict.
const AcceptedExample kAccepted[] = {
    {"examples/six.txt", 6, kSolved},
    {"examples/6x6-x3y2.txt", 6, kSolved},
    {"examples/6x6-x2y3.txt", 6, kSolved},
    {"examples/9x9.txt", 9, kSolved},
    {"examples/12x12-x4y3.txt", 12, kSolved},
    {"examples/12x12-x3y4.txt", 12, kSolved},
    {"examples/16x16.txt", 16, kSolved},
    {"examples/no-solution.txt", 9, "PUZZLE CHECK FAILED"},
};

const RejectedExample kRejected[] = {
    {"examples/errors/empty.txt", kUnsupportedZero},
    // A directory reads like an empty file.
    {"examples/errors", kUnsupportedZero},
    {"examples/errors/no-block-size.txt", "Error: missing block size parameters\n"},
    {"examples/errors/blocks-do-not-fit.txt", "Error: block size x4 y4 does not fit size 12\n"},
    {"examples/errors/dots-for-empty.txt", kInvalidCharacter},
    {"examples/errors/sixteen-as-g.txt", kInvalidCharacter},
    {"examples/errors/short-row.txt", "Error reading: line size mismatch 8 != 9\n"},
    {"examples/errors/blank-last-line.txt", "Error reading: line size mismatch 0 != 9\n"},
    {"examples/errors/ten-rows.txt", "Error reading: too many lines\n"},
    {"examples/errors/eight-by-eight.txt",
     "Error: unsupported size(8) 6,9,12,16 square required\n"},
    {"examples/errors/seventeen-wide.txt", "Error reading: size too large 17 (max 16*16)\n"},
};

// Only text ended by a line feed counts as a line: "a\n\nb\n" gives "a", "" and "b", with no empty
// line at the end, and an unfinished last line is dropped.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The rendering of a grid that starts at line `first`: its dash lines and rows.
std::vector<std::string> GridAt(const std::vector<std::string>& lines, std::size_t first) {
    std::vector<std::string> grid;
    // Stops at the first line that begins with neither a dash nor a bar, so the start grid ends
    // where the solver's messages begin. A start past the last line gives an empty grid.
    for (std::size_t i = first;
         i < lines.size() && !lines[i].empty() && (lines[i][0] == '-' || lines[i][0] == '|'); ++i) {
        grid.push_back(lines[i]);
    }
    return grid;
}

// Named by the path within examples/.
std::string TestName(const char* file) {
    // The path is worked out from its text alone, without touching the disk:
    // "examples/errors/short-row.txt" becomes "errors/short-row.txt" and then
    // "errors_short_row_txt".
    return CaseName(std::filesystem::path(file).lexically_relative("examples").string());
}

class AcceptedExampleRun : public testing::TestWithParam<AcceptedExample> {};

// With a single solution, a grid that passes the check and keeps every clue is that solution.
TEST_P(AcceptedExampleRun, VerdictAndEveryClueKept) {
    const AcceptedExample& c = GetParam();
    // Run from the source directory, so that the relative path in the table both finds the file
    // and appears unchanged in the "FILE OPEN" line.
    const ProgramRun run = RunSudoku({c.file}, SUDOKU_SOURCE_DIR);
    EXPECT_EQ(run.exitStatus, 0);
    const std::string head = std::string("FILE OPEN ") + c.file +
                             "\nOpen success size=" + std::to_string(c.size) + "\nStart:\n";
    // Fatal on a mismatch, because the fixed line index used for the start grid below relies on
    // these three lines.
    ASSERT_EQ(run.output.substr(0, head.size()), head);

    const std::vector<std::string> lines = SplitLines(run.output);
    const auto finished = std::find(lines.begin(), lines.end(), "Finished:");
    ASSERT_NE(finished, lines.end()) << run.output;
    // A line before "Finished:" must exist, since the head matched above already fills the first
    // three lines.
    EXPECT_EQ(*std::prev(finished), c.verdict);

    const std::vector<std::string> start = GridAt(lines, 3);
    ASSERT_FALSE(start.empty()) << run.output;
    const auto finalAt = static_cast<std::size_t>(std::distance(lines.begin(), finished)) + 1;
    const std::vector<std::string> final = GridAt(lines, finalAt);
    // Holds only if no line follows the final grid, which also shows that GridAt did not stop
    // early.
    ASSERT_EQ(finalAt + final.size(), lines.size()) << "the final grid ends the output";
    ASSERT_EQ(final.size(), start.size());
    for (std::size_t row = 0; row < start.size(); ++row) {
        // Equal widths are needed before the loop below uses one column index for both lines.
        ASSERT_EQ(final[row].size(), start[row].size());
        for (std::size_t column = 0; column < start[row].size(); ++column) {
            // Spaces in the start grid are skipped, as the solver may fill them. Everything else
            // must stay in place, the clues as well as the bars and dashes of the frame.
            if (start[row][column] != ' ') {
                EXPECT_EQ(final[row][column], start[row][column])
                    << "line " << row << ", character " << column;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, AcceptedExampleRun, testing::ValuesIn(kAccepted),
                         [](const testing::TestParamInfo<AcceptedExample>& info) {
                             return TestName(info.param.file);
                         });

class RejectedExampleRun : public testing::TestWithParam<RejectedExample> {};

// A refused file still ends the program with status 0, so the text alone tells the failure. It is
// compared whole, and any extra line fails the test.
TEST_P(RejectedExampleRun, ReaderMessageThenOpenFailed) {
    const RejectedExample& c = GetParam();
    const ProgramRun run = RunSudoku({c.file}, SUDOKU_SOURCE_DIR);
    EXPECT_EQ(run.output, FailedRun(c.file, c.message));
    EXPECT_EQ(run.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, RejectedExampleRun, testing::ValuesIn(kRejected),
                         [](const testing::TestParamInfo<RejectedExample>& info) {
                             return TestName(info.param.file);
                         });

// A new example file must join one of the tables above.
TEST(Examples, EveryFileHasACase) {
    // Paths are gathered from both tables just as written there, relative to the source directory.
    std::vector<std::string> covered;
    for (const AcceptedExample& c : kAccepted) {
        covered.emplace_back(c.file);
    }
    for (const RejectedExample& c : kRejected) {
        covered.emplace_back(c.file);
    }
    const std::filesystem::path source = SUDOKU_SOURCE_DIR;
    int files = 0;
    // Goes into subdirectories too, so the files under examples/errors are checked with the rest.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / "examples")) {
        // The library's consumer example is built with CMake; its CMakeLists.txt is no puzzle.
        if (!entry.is_regular_file() || entry.path().extension() != ".txt" ||
            entry.path().filename() == "CMakeLists.txt") {
            continue;
        }
        ++files;
        // Cuts the source directory off, giving the form the tables use, such as
        // "examples/errors/empty.txt".
        const std::string file = entry.path().lexically_relative(source).string();
        // Not fatal, so one run names every file that lacks a case.
        EXPECT_NE(std::find(covered.begin(), covered.end(), file), covered.end()) << file;
    }
    // Without this, a search that met no example file would pass having checked nothing.
    EXPECT_GT(files, 0);
}

}  // namespace
