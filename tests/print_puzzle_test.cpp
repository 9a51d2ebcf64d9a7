/*
 * Compares the text PrintPuzzle writes to standard output with expected drawings of the grid. Two
 * tests spell out whole 6 x 6 grids, one puts values without a digit into a 16 x 16 grid, and a
 * table checks the top lines and line count for six block shapes. PrintPuzzle is passed only the
 * cells and the size, so each test calls SetBlockShape before Render.
 */
#include "grid/print_puzzle.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "test_grids.h"

namespace {

// Captures standard output around the one call. googletest allows a single capture at a time, so
// the capture has to be ended here before the next Render.
std::string Render(const Cells& cells, int size) {
    testing::internal::CaptureStdout();
    PrintPuzzle(cells.data(), size);
    return testing::internal::GetCapturedStdout();
}

TEST(PrintPuzzle, WideBlocks) {
    SetBlockShape(3, 2);
    EXPECT_EQ(Render(GridFromRows("123456/456123/200564/564231/302645/645312"), 6),
              "---------\n"
              "|123|456|\n"
              "|456|123|\n"
              "---------\n"
              "|2  |564|\n"
              "|564|231|\n"
              "---------\n"
              "|3 2|645|\n"
              "|645|312|\n"
              "---------\n");
}

TEST(PrintPuzzle, TallBlocks) {
    SetBlockShape(2, 3);
    // Three blocks across need four bars, so the dash line is 6 + 4 = 10 wide, and one follows
    // every third row.
    EXPECT_EQ(Render(GridFromRows("042536/203614/361425/415263/526341/634152"), 6),
              "----------\n"
              "| 4|25|36|\n"
              "|2 |36|14|\n"
              "|36|14|25|\n"
              "----------\n"
              "|41|52|63|\n"
              "|52|63|41|\n"
              "|63|41|52|\n"
              "----------\n");
}

TEST(PrintPuzzle, NegativeAndOutOfRangeValuesAreSpaces) {
    SetBlockShape(4, 4);
    Cells cells = GridFromRows("0123456789ABCDEF");
    cells[0] = 16;
    cells[1] = -3;
    cells[2] = 99;
    const std::string text = Render(cells, 16);
    // The dash line takes indexes 0 to 20 and its line feed 21, so the search from 22 finds the
    // end of the first row.
    EXPECT_EQ(text.substr(0, text.find('\n', 22) + 1),
              "---------------------\n"
              "|   3|4567|89AB|CDEF|\n");
}

struct FirstLinesCase {
    const char* name;
    int x;
    int y;
    const char* firstRow;
    const char* firstLines;
    int lineCount;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FirstLinesCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintPuzzleShapes : public testing::TestWithParam<FirstLinesCase> {};

TEST_P(PrintPuzzleShapes, DashLineWidthAndFirstRow) {
    const FirstLinesCase& c = GetParam();
    SetBlockShape(c.x, c.y);
    const int size = c.x * c.y;
    const std::string text = Render(GridFromRows(c.firstRow), size);
    const std::string firstLines = c.firstLines;
    // Only the start is compared, as the table gives just the first row; output that is too short
    // fails here too.
    EXPECT_EQ(text.substr(0, firstLines.size()), firstLines);
    int lines = 0;
    for (const char ch : text) {
        lines += ch == '\n' ? 1 : 0;
    }
    EXPECT_EQ(lines, c.lineCount);
}

// lineCount is the rows plus one dash line per band and one more: 4 x 3 blocks give 12 + 4 + 1 =
// 17, 3 x 4 blocks 12 + 3 + 1 = 16.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrintPuzzleShapes,
    testing::Values(FirstLinesCase{"SixWide", 3, 2, "123456", "---------\n|123|456|\n", 10},
                    FirstLinesCase{"SixTall", 2, 3, "123456", "----------\n|12|34|56|\n", 9},
                    FirstLinesCase{"Nine", 3, 3, "530070000", "-------------\n|53 | 7 |   |\n", 13},
                    FirstLinesCase{"TwelveWide", 4, 3, "123456789ABC",
                                   "----------------\n|1234|5678|9ABC|\n", 17},
                    FirstLinesCase{"TwelveTall", 3, 4, "123456789ABC",
                                   "-----------------\n|123|456|789|ABC|\n", 16},
                    FirstLinesCase{"Sixteen", 4, 4, "0123456789ABCDEF",
                                   "---------------------\n| 123|4567|89AB|CDEF|\n", 21}),
    [](const testing::TestParamInfo<FirstLinesCase>& info) { return info.param.name; });

}  // namespace
