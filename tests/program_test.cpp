// The whole program on complete grids of every size and block shape, and its argument handling.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "expected_output.h"
#include "run_program.h"
#include "test_grids.h"

namespace {

// The missing argument is reported on standard output, and the exit status is still 0.
TEST(Program, NoArgument) {
    const ProgramRun run = RunSudoku({}, ".");
    EXPECT_EQ(run.output, "Error parameter for txt file containing data missing\n");
    EXPECT_EQ(run.exitStatus, 0);
}

// Both runs use the same directory and file name, so their outputs can be compared whole. The
// second argument names a file this test never writes and the third looks like an option; neither
// may change a byte.
TEST(Program, OnlyTheFirstArgumentCounts) {
    const TempDir dir;
    dir.Write("p.txt", SolvedGridFile(3, 3));
    const ProgramRun one = RunSudoku({"p.txt"}, dir.path());
    const ProgramRun more = RunSudoku({"p.txt", "other.txt", "-x"}, dir.path());
    EXPECT_EQ(more.output, one.output);
    EXPECT_EQ(more.exitStatus, 0);
}

// Pins the complete output of a puzzle that needs every phase and then brute force. The logic
// phases add seven numbers to the eleven given, which leaves 18 of the 36 cells for the search.
// The comparison is exact, spelling included, so a change to a message must be made here too. The
// closing summary counts four phase 1 iterations, one more than the lines above it name.
TEST(Program, SolvesTheSixByExample) {
    // The path is relative to the source directory because the program repeats it in its first
    // line; an absolute one would make the expected text depend on the machine.
    const ProgramRun run = RunSudoku({"examples/six.txt"}, SUDOKU_SOURCE_DIR);
    EXPECT_EQ(run.output,
              "FILE OPEN examples/six.txt\n"
              "Open success size=6\n"
              "Start:\n"
              "---------\n"
              "|1  |   |\n"
              "|2  |165|\n"
              "---------\n"
              "|  2|  1|\n"
              "|   | 52|\n"
              "---------\n"
              "|   |4  |\n"
              "|   | 2 |\n"
              "---------\n"
              "Puzzle incomplete after pass 1 phase 1 iteration 1\n"
              "Pass 1 phase 2 iteration 1 yeilded new numbers, returning to phase 1\n"
              "Pass 2 phase 1 iteration 2 yeilded new numbers, repeating\n"
              "Puzzle incomplete after pass 2 phase 1 iteration 3\n"
              "Pass 2 phase 2 iteration 2, no new numbers, try phase 3\n"
              "Pass 2 phase 3 iteration 1, no new numbers, brute force required\n"
              "Before brute force:\n"
              "---------\n"
              "|1  |234|\n"
              "|2  |165|\n"
              "---------\n"
              "|  2| 41|\n"
              "|   | 52|\n"
              "---------\n"
              "| 2 |41 |\n"
              "|   |52 |\n"
              "---------\n"
              "Solved by recursive brute force.\n"
              "Puzzle filled after 2 passes 4 phase 1 iterations 2 phase 2 iterations 1 phase 3 "
              "iterations 1 brute force attempts\n"
              "PUZZLE CHECKED OK\n"
              "Finished:\n"
              "---------\n"
              "|156|234|\n"
              "|234|165|\n"
              "---------\n"
              "|562|341|\n"
              "|341|652|\n"
              "---------\n"
              "|625|413|\n"
              "|413|526|\n"
              "---------\n");
    EXPECT_EQ(run.exitStatus, 0);
}

// With nothing to fill in, the grid is rendered alike at the start and at the end, hence kNine
// twice, and the check at the end must pass.
TEST(Program, ValidCompleteGrid) {
    const TempDir dir;
    dir.Write("p.txt", SolvedGridFile(3, 3));
    const ProgramRun run = RunSudoku({"p.txt"}, dir.path());
    EXPECT_EQ(run.output, SuccessfulRun("p.txt", 9, kNine, kAlreadyFull, true, kNine));
    EXPECT_EQ(run.exitStatus, 0);
}

// A full grid that breaks the rules is still opened, printed and reported on like a valid one;
// only the verdict differs, which is the false passed to SuccessfulRun.
TEST(Program, CompleteGridWithANumberTwiceInARow) {
    const TempDir dir;
    std::string file = SolvedGridFile(3, 3);
    // The first byte is the top left cell, a 1 in the solved grid. Making it 2 gives the first row
    // 2 2 3, and the 2 is now also twice in the first column, where the fourth row starts with 2,
    // and twice in the first block.
    file[0] = '2';
    dir.Write("p.txt", file);
    const char* const rendering =
        "-------------\n"
        "|223|456|789|\n"
        "|456|789|123|\n"
        "|789|123|456|\n"
        "-------------\n"
        "|234|567|891|\n"
        "|567|891|234|\n"
        "|891|234|567|\n"
        "-------------\n"
        "|345|678|912|\n"
        "|678|912|345|\n"
        "|912|345|678|\n"
        "-------------\n";
    const ProgramRun run = RunSudoku({"p.txt"}, dir.path());
    EXPECT_EQ(run.output, SuccessfulRun("p.txt", 9, rendering, kAlreadyFull, false, rendering));
    // A failed check does not show in the exit status, so the output is the only place to see it.
    EXPECT_EQ(run.exitStatus, 0);
}

// One complete grid with the marker text before it and the output it should lead to.
struct ShapeCase {
    const char* name;
    const char* markers;  // written on a line of their own before the rows
    // Block width in columns, then height in rows; their product is the grid's size. They describe
    // the blocks expected in the output, which need not be those the markers ask for.
    int x;
    int y;
    // Expected at the start and at the end alike, so a case must look the same before and after
    // solving.
    const char* rendering;
    // What the program prints between the two renderings: kAlreadyFull when no cell is empty,
    // otherwise the solver's progress lines and its summary.
    const char* solveLines;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramShapes : public testing::TestWithParam<ShapeCase> {};

// Writes the markers followed by a solved grid of the case's shape and compares the entire output.
// A marker read wrongly shows up as separators in the wrong places or as a failed check, since the
// grid is valid only for its own blocks.
TEST_P(ProgramShapes, CompleteGridIsReadPrintedAndJudged) {
    const ShapeCase& c = GetParam();
    const TempDir dir;
    dir.Write("grid.txt", std::string(c.markers) + SolvedGridFile(c.x, c.y));
    const ProgramRun run = RunSudoku({"grid.txt"}, dir.path());
    EXPECT_EQ(run.output,
              SuccessfulRun("grid.txt", c.x * c.y, c.rendering, c.solveLines, true, c.rendering));
    EXPECT_EQ(run.exitStatus, 0);
}

// The cases vary how markers are written as well as the shapes: small and capital letters, both on
// one line or on two, y before x, and blank lines around them. The 16 x 16 case carries x2y8 and
// still expects 4 x 4 blocks. Its rows have one empty cell each, 16 in all; the first phase 1
// iteration fills them, and the summary counts two iterations with no other phase used. The last
// argument takes each test's name from the case, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProgramShapes,
    testing::Values(
        ShapeCase{"SixWideBlocks", "x3y2\n", 3, 2, kSixWide, kAlreadyFull},
        ShapeCase{"SixTallBlocks", "X2Y3\n", 2, 3,
                  "----------\n"
                  "|12|34|56|\n"
                  "|34|56|12|\n"
                  "|56|12|34|\n"
                  "----------\n"
                  "|23|45|61|\n"
                  "|45|61|23|\n"
                  "|61|23|45|\n"
                  "----------\n",
                  kAlreadyFull},
        // Markers never change the blocks of a 9 x 9 grid.
        ShapeCase{"NineIgnoresMarkers", "x2y2\n", 3, 3, kNine, kAlreadyFull},
        ShapeCase{"TwelveWideBlocks", "x4\ny3\n", 4, 3,
                  "----------------\n"
                  "|1234|5678|9ABC|\n"
                  "|5678|9ABC|1234|\n"
                  "|9ABC|1234|5678|\n"
                  "----------------\n"
                  "|2345|6789|ABC1|\n"
                  "|6789|ABC1|2345|\n"
                  "|ABC1|2345|6789|\n"
                  "----------------\n"
                  "|3456|789A|BC12|\n"
                  "|789A|BC12|3456|\n"
                  "|BC12|3456|789A|\n"
                  "----------------\n"
                  "|4567|89AB|C123|\n"
                  "|89AB|C123|4567|\n"
                  "|C123|4567|89AB|\n"
                  "----------------\n",
                  kAlreadyFull},
        ShapeCase{"TwelveTallBlocks", "\ny4x3\n\n", 3, 4,
                  "-----------------\n"
                  "|123|456|789|ABC|\n"
                  "|456|789|ABC|123|\n"
                  "|789|ABC|123|456|\n"
                  "|ABC|123|456|789|\n"
                  "-----------------\n"
                  "|234|567|89A|BC1|\n"
                  "|567|89A|BC1|234|\n"
                  "|89A|BC1|234|567|\n"
                  "|BC1|234|567|89A|\n"
                  "-----------------\n"
                  "|345|678|9AB|C12|\n"
                  "|678|9AB|C12|345|\n"
                  "|9AB|C12|345|678|\n"
                  "|C12|345|678|9AB|\n"
                  "-----------------\n",
                  kAlreadyFull},
        // No character stands for 16, so its cells are given empty; they look the same filled.
        ShapeCase{"SixteenWithItsSixteensEmpty", "x2y8\n", 4, 4,
                  "---------------------\n"
                  "|1234|5678|9ABC|DEF |\n"
                  "|5678|9ABC|DEF |1234|\n"
                  "|9ABC|DEF |1234|5678|\n"
                  "|DEF |1234|5678|9ABC|\n"
                  "---------------------\n"
                  "|2345|6789|ABCD|EF 1|\n"
                  "|6789|ABCD|EF 1|2345|\n"
                  "|ABCD|EF 1|2345|6789|\n"
                  "|EF 1|2345|6789|ABCD|\n"
                  "---------------------\n"
                  "|3456|789A|BCDE|F 12|\n"
                  "|789A|BCDE|F 12|3456|\n"
                  "|BCDE|F 12|3456|789A|\n"
                  "|F 12|3456|789A|BCDE|\n"
                  "---------------------\n"
                  "|4567|89AB|CDEF| 123|\n"
                  "|89AB|CDEF| 123|4567|\n"
                  "|CDEF| 123|4567|89AB|\n"
                  "| 123|4567|89AB|CDEF|\n"
                  "---------------------\n",
                  "Pass 1 phase 1 iteration 1 yeilded new numbers, repeating\n"
                  "Puzzle filled after 1 passes 2 phase 1 iterations 0 phase 2 iterations 0 "
                  "phase 3 iterations 0 brute force attempts\n"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

}  // namespace
