// The solve loop's ends and counters, seen through the whole program's output.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "expected_output.h"
#include "run_program.h"

namespace {

// One run of the program: the input file to create and the complete standard output it must
// produce. The input and the output describe the same grid twice, once as raw digits and once as
// framed prints, so a change to a digit in file has to be carried into the start print, any print
// before brute force, the final print and the counters.
struct RunCase {
    // Becomes the last part of the generated test name, so it must be unique among the cases and
    // hold only letters, digits and underscores.
    const char* name;
    // Passed to the program as a bare name and echoed by it after FILE OPEN, so the same name must
    // stand in the first line of output.
    const char* fileName;
    // One text line per row, with 0 for an empty cell. A leading line such as x3y2 sets blocks 3
    // wide and 2 high and so a size of 3 * 2 = 6; the cases without that line hold rows of nine
    // digits and open as size 9.
    const char* file;
    // A std::string, unlike the other fields, because some cases join a literal to the shared
    // print kNine at run time. Adjacent literals merge first, so the + there appends the grid to
    // the whole preceding text, right after the Finished line.
    std::string output;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RunCase.
// Without it, a failure message would show the parameter as raw bytes instead of the case name.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state of its own: each case gets a new directory and a new process, so the cases can
// run in any order or alone.
class SolveLoopRun : public testing::TestWithParam<RunCase> {};

// Running in the directory with a relative file name keeps the random temporary path out of the
// output, which is what makes an exact comparison possible. The directory is removed when dir goes
// out of scope, after RunSudoku has waited for the process to end.
TEST_P(SolveLoopRun, ExactOutput) {
    const RunCase& c = GetParam();
    const TempDir dir;
    dir.Write(c.fileName, c.file);
    const ProgramRun run = RunSudoku({c.fileName}, dir.path());
    // The whole text is compared, so wording, spacing and line order all count. In the dead-end
    // case, for example, the message 8,0 gives the column first and then the row: the cell is the
    // last one of the top row.
    EXPECT_EQ(run.output, c.output);
    // The status is 0 even when the puzzle is not solved. In SearchFails the four open cells each
    // allow 1 or 4, which leaves two ways to fill them, but column 4 already holds 2 twice and
    // column 5 holds 1 twice, so neither passes the check. The failed search leaves those cells
    // empty again, and the final print equals the one before brute force.
    EXPECT_EQ(run.exitStatus, 0);
}

// The phase 1 counter includes the last sweep, which places nothing and prints no iteration line
// when the grid is full. In SeveralSweeps, the first sweep reaches (0, 0) while both 1 and 2 fit
// and leaves it; it then puts 2 at row 0, column 1, since column 1 already has 1, and 2 at row 2,
// column 0. The second sweep can now put 1 at (0, 0), and the third finds the grid full: two
// repeating lines, but 3 iterations. EmptyNineByNine likewise counts 2, with one sweep before the
// search and one after it.
INSTANTIATE_TEST_SUITE_P(
    Ends, SolveLoopRun,
    testing::Values(
        // A complete 9 x 9 grid with one cell emptied: one productive sweep.
        RunCase{"OneCellEmptied", "one.txt",
                "123456789\n"
                "456789123\n"
                "789123456\n"
                "234507891\n"
                "567891234\n"
                "891234567\n"
                "345678912\n"
                "678912345\n"
                "912345678\n",
                "FILE OPEN one.txt\n"
                "Open success size=9\n"
                "Start:\n"
                "-------------\n"
                "|123|456|789|\n"
                "|456|789|123|\n"
                "|789|123|456|\n"
                "-------------\n"
                "|234|5 7|891|\n"
                "|567|891|234|\n"
                "|891|234|567|\n"
                "-------------\n"
                "|345|678|912|\n"
                "|678|912|345|\n"
                "|912|345|678|\n"
                "-------------\n"
                "Pass 1 phase 1 iteration 1 yeilded new numbers, repeating\n"
                "Puzzle filled after 1 passes 2 phase 1 iterations 0 phase 2 iterations 0 phase 3 "
                "iterations 0 brute force attempts\n"
                "PUZZLE CHECKED OK\n"
                "Finished:\n" +
                    std::string(kNine)},
        // Every cell empty: the phases stall and the search gives the first grid in search order.
        RunCase{"EmptyNineByNine", "empty.txt",
                "000000000\n"
                "000000000\n"
                "000000000\n"
                "000000000\n"
                "000000000\n"
                "000000000\n"
                "000000000\n"
                "000000000\n"
                "000000000\n",
                "FILE OPEN empty.txt\n"
                "Open success size=9\n"
                "Start:\n"
                "-------------\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "-------------\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "-------------\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "-------------\n"
                "Puzzle incomplete after pass 1 phase 1 iteration 1\n"
                "Pass 1 phase 2 iteration 1, no new numbers, try phase 3\n"
                "Pass 1 phase 3 iteration 1, no new numbers, brute force required\n"
                "Before brute force:\n"
                "-------------\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "-------------\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "-------------\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "|   |   |   |\n"
                "-------------\n"
                "Solved by recursive brute force.\n"
                "Puzzle filled after 1 passes 2 phase 1 iterations 1 phase 2 iterations 1 phase 3 "
                "iterations 1 brute force attempts\n"
                "PUZZLE CHECKED OK\n"
                "Finished:\n"
                "-------------\n"
                "|123|456|789|\n"
                "|456|789|123|\n"
                "|789|123|456|\n"
                "-------------\n"
                "|214|365|897|\n"
                "|365|897|214|\n"
                "|897|214|365|\n"
                "-------------\n"
                "|531|642|978|\n"
                "|642|978|531|\n"
                "|978|531|642|\n"
                "-------------\n"},
        // Row 0 lacks 9, which row 4 holds in the same column; the sweep still fills (1, 0)
        // and prints no repetition line.
        RunCase{"DeadEndAfterPlacing", "dead2.txt",
                "123456780\n"
                "056789123\n"
                "789123456\n"
                "234567891\n"
                "567891239\n"
                "891234567\n"
                "345678912\n"
                "678912345\n"
                "912345678\n",
                "FILE OPEN dead2.txt\n"
                "Open success size=9\n"
                "Start:\n"
                "-------------\n"
                "|123|456|78 |\n"
                "| 56|789|123|\n"
                "|789|123|456|\n"
                "-------------\n"
                "|234|567|891|\n"
                "|567|891|239|\n"
                "|891|234|567|\n"
                "-------------\n"
                "|345|678|912|\n"
                "|678|912|345|\n"
                "|912|345|678|\n"
                "-------------\n"
                "Cell has no possible values 8,0\n"
                "Found cell with no valid numbers Puzzle is buggered...ooops\n"
                "PUZZLE CHECK FAILED\n"
                "Finished:\n"
                "-------------\n"
                "|123|456|78 |\n"
                "|456|789|123|\n"
                "|789|123|456|\n"
                "-------------\n"
                "|234|567|891|\n"
                "|567|891|239|\n"
                "|891|234|567|\n"
                "-------------\n"
                "|345|678|912|\n"
                "|678|912|345|\n"
                "|912|345|678|\n"
                "-------------\n"},
        // Columns 4 and 5 hold a number twice, around four cells that have two candidates each.
        RunCase{"SearchFails", "fail.txt",
                "x3y2\n"
                "023056\n"
                "056023\n"
                "231564\n"
                "564231\n"
                "312645\n"
                "645321\n",
                "FILE OPEN fail.txt\n"
                "Open success size=6\n"
                "Start:\n"
                "---------\n"
                "| 23| 56|\n"
                "| 56| 23|\n"
                "---------\n"
                "|231|564|\n"
                "|564|231|\n"
                "---------\n"
                "|312|645|\n"
                "|645|321|\n"
                "---------\n"
                "Puzzle incomplete after pass 1 phase 1 iteration 1\n"
                "Pass 1 phase 2 iteration 1, no new numbers, try phase 3\n"
                "Pass 1 phase 3 iteration 1, no new numbers, brute force required\n"
                "Before brute force:\n"
                "---------\n"
                "| 23| 56|\n"
                "| 56| 23|\n"
                "---------\n"
                "|231|564|\n"
                "|564|231|\n"
                "---------\n"
                "|312|645|\n"
                "|645|321|\n"
                "---------\n"
                "Recursive brute force failed.\n"
                "PUZZLE CHECK FAILED\n"
                "Finished:\n"
                "---------\n"
                "| 23| 56|\n"
                "| 56| 23|\n"
                "---------\n"
                "|231|564|\n"
                "|564|231|\n"
                "---------\n"
                "|312|645|\n"
                "|645|321|\n"
                "---------\n"},
        // Phase 1 needs two productive sweeps.
        RunCase{"SeveralSweeps", "sweeps.txt",
                "x3y2\n"
                "003456\n"
                "456123\n"
                "031564\n"
                "564231\n"
                "312645\n"
                "645312\n",
                "FILE OPEN sweeps.txt\n"
                "Open success size=6\n"
                "Start:\n"
                "---------\n"
                "|  3|456|\n"
                "|456|123|\n"
                "---------\n"
                "| 31|564|\n"
                "|564|231|\n"
                "---------\n"
                "|312|645|\n"
                "|645|312|\n"
                "---------\n"
                "Pass 1 phase 1 iteration 1 yeilded new numbers, repeating\n"
                "Pass 1 phase 1 iteration 2 yeilded new numbers, repeating\n"
                "Puzzle filled after 1 passes 3 phase 1 iterations 0 phase 2 iterations 0 phase 3 "
                "iterations 0 brute force attempts\n"
                "PUZZLE CHECKED OK\n"
                "Finished:\n"
                "---------\n"
                "|123|456|\n"
                "|456|123|\n"
                "---------\n"
                "|231|564|\n"
                "|564|231|\n"
                "---------\n"
                "|312|645|\n"
                "|645|312|\n"
                "---------\n"},
        // A file with eight rows of nine: the cells it does not supply are empty.
        RunCase{"MissingRowIsEmpty", "eight.txt",
                "123456789\n"
                "456789123\n"
                "789123456\n"
                "234567891\n"
                "567891234\n"
                "891234567\n"
                "345678912\n"
                "678912345\n",
                "FILE OPEN eight.txt\n"
                "Open success size=9\n"
                "Start:\n"
                "-------------\n"
                "|123|456|789|\n"
                "|456|789|123|\n"
                "|789|123|456|\n"
                "-------------\n"
                "|234|567|891|\n"
                "|567|891|234|\n"
                "|891|234|567|\n"
                "-------------\n"
                "|345|678|912|\n"
                "|678|912|345|\n"
                "|   |   |   |\n"
                "-------------\n"
                "Pass 1 phase 1 iteration 1 yeilded new numbers, repeating\n"
                "Puzzle filled after 1 passes 2 phase 1 iterations 0 phase 2 iterations 0 phase 3 "
                "iterations 0 brute force attempts\n"
                "PUZZLE CHECKED OK\n"
                "Finished:\n" +
                    std::string(kNine)}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
