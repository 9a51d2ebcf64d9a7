// The line reader at the edges of its buffer: lines shorter than it, as long as it and longer,
// the last line without a line feed, and the rest of a long line skipped or copied.
#include "batch/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;  // each part handed out, "+" after one that is not whole
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

// Reads `input` through a reader that holds 4 bytes, skipping the rest of each long line.
std::vector<std::string> PartsOf(const std::string& input) {
    const TempDir dir;
    const std::string path = dir.Write("in.txt", input);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    batch::LineReader reader(fileno(file), 4);
    std::vector<std::string> parts;
    batch::Line line;
    while (reader.Next(line) == batch::LineReader::Status::kLine) {
        parts.push_back(std::string(line.text) + (line.whole ? "" : "+"));
    }
    std::fclose(file);
    return parts;
}

class LineReaderEdges : public testing::TestWithParam<ReaderCase> {};

TEST_P(LineReaderEdges, PartsHandedOut) {
    EXPECT_EQ(PartsOf(GetParam().input), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineReaderEdges,
    testing::Values(ReaderCase{"empty_input", "", {}},
                    ReaderCase{"short_lines", "ab\n\nc\n", {"ab", "", "c"}},
                    ReaderCase{"last_line_without_feed", "ab\ncd", {"ab", "cd"}},
                    ReaderCase{"three_bytes_and_feed_fit", "abc\nd\n", {"abc", "d"}},
                    ReaderCase{"four_bytes_do_not", "abcd\ne\n", {"abcd+", "e"}},
                    ReaderCase{"long_line_skipped", "abcdefghij\nk\n", {"abcd+", "k"}},
                    ReaderCase{"long_last_line", "abcdefghij", {"abcd+"}},
                    ReaderCase{"crlf_kept", "a\r\n", {"a\r"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReaderRest, CopiedWithoutItsLineFeed) {
    const TempDir dir;
    const std::string path = dir.Write("in.txt", "#comment that is long\nnext\n");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    batch::LineReader reader(fileno(file), 4);
    batch::Line line;
    ASSERT_EQ(reader.Next(line), batch::LineReader::Status::kLine);
    EXPECT_EQ(line.text, "#com");
    char* copied = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&copied, &size);
    EXPECT_TRUE(reader.CopyRest(out));
    std::fclose(out);
    EXPECT_EQ(std::string(copied, size), "ment that is long");
    std::free(copied);
    ASSERT_EQ(reader.Next(line), batch::LineReader::Status::kLine);
    EXPECT_EQ(line.text, "next");
    EXPECT_EQ(reader.Next(line), batch::LineReader::Status::kEnd);
    std::fclose(file);
}

// After each line, and after the rest of a long one is skipped: how far into the input the
// reader is, and whether the line ended in CR before its line feed.
TEST(LineReaderPosition, OffsetAndLineEndAfterEachLine) {
    const TempDir dir;
    const std::string path = dir.Write("in.txt", "ab\r\n\ncdefgh\r\nijklm\nno\r");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    batch::LineReader reader(fileno(file), 4);
    batch::Line line;
    std::vector<std::string> seen;
    const auto note = [&](const std::string& what) {
        seen.push_back(what + " " + std::to_string(reader.Offset()) +
                       (reader.EndedInCr() ? " cr" : ""));
    };
    while (reader.Next(line) == batch::LineReader::Status::kLine) {
        note(std::string(line.text));
        if (!line.whole) {
            EXPECT_TRUE(reader.SkipRest());
            note("rest");
        }
    }
    std::fclose(file);
    EXPECT_EQ(seen, (std::vector<std::string>{"ab\r 4 cr", " 5", "cdef 9", "rest 13 cr", "ijkl 17",
                                              "rest 19", "no\r 22 cr"}));
}

}  // namespace
