// sudoku-generate on the field's difficulty scale: --rating=LOW-HIGH makes puzzles whose ER is
// in the range, --with-rating=se writes it as sudoku-batch --rate=se rates the puzzle, the same
// at any number of threads; malformed values are usage errors.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

// Checks ratings on the scale by letting two programs agree: sudoku-generate writes puzzles with
// their ratings, then the same command is piped into sudoku-batch, which rates the bare grids
// again. The two outputs are read side by side, line by line. Both runs must make the same
// puzzles, which the fixed seed provides.
const std::string kGenerate = ShellQuoted(SUDOKU_GENERATE_EXECUTABLE);
const std::string kBatch = ShellQuoted(SUDOKU_BATCH_EXECUTABLE);

TEST(GenerateScale, MakesPuzzlesInTheRangeRatedAsSudokuBatchRatesThem) {
    for (const std::string shape :
         {"--size 9 --rating=4.0-5.0", "--size 6 --rating=1.0-2.5", "--size 12 --rating=2.0-4.0"}) {
        const std::string made = " --seed 11 " + shape + " --with-rating=se 6";
        const CommandRun one = RunCommand(kGenerate + made + " -j 1");
        ASSERT_EQ(one.exitStatus, 0) << shape;
        EXPECT_EQ(RunCommand(kGenerate + made + " -j 4").output, one.output);
        const std::string block = shape.find("12") != std::string::npos ? "4x3" : "3x2";
        std::string rate = kGenerate + made;
        // Cuts off the rating after the space, so that sudoku-batch sees only the grid and has to
        // find the rating itself.
        rate += " | cut -d' ' -f1 | ";
        rate += kBatch;
        rate += " --rate=se --block ";
        rate += block;
        const CommandRun rated = RunCommand(rate);
        std::istringstream lines(one.output);
        std::istringstream ratings(rated.output);
        // stod stops at the first character that cannot belong to the number: "4.0-5.0" after the
        // '=' gives 4.0, and what follows the last '-' gives 5.0.
        const double low = std::stod(shape.substr(shape.find('=') + 1));
        const double high = std::stod(shape.substr(shape.rfind('-') + 1));
        int count = 0;
        // The loop ends with the shorter of the two outputs, so the count checked after it also
        // catches a missing line or rating.
        for (std::string line, rating; std::getline(lines, line) && std::getline(ratings, rating);
             ++count) {
            EXPECT_EQ(line.substr(line.find(' ') + 1), rating) << shape;
            const double er = std::stod(rating);
            // The 0.01 allows for rounding: 5.0 passes a high end of 5.0, while 5.1 does not.
            EXPECT_TRUE(er >= low - 0.01 && er <= high + 0.01) << shape << ": " << rating;
        }
        EXPECT_EQ(count, 6) << shape;
    }
}

TEST(GenerateScale, RefusesMalformedValues) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--rating=3-2",
         "a rating on the scale must be LOW-HIGH with LOW at most HIGH, such as 7.0-8.0: '3-2'"},
        {"--rating=7.25-8",
         "a rating on the scale must be LOW-HIGH with LOW at most HIGH, such as 7.0-8.0: "
         "'7.25-8'"},
        {"--with-rating=words",
         "--with-rating takes no value, or se for the field's difficulty scale: 'words'"},
    };
    for (const auto& [arguments, message] : cases) {
        // Both streams are captured together, so the comparison also shows that nothing was
        // written to standard output.
        const CommandRun run = RunCommand(kGenerate + " " + (arguments + " 2>&1"));
        EXPECT_EQ(run.exitStatus, 2) << arguments;
        EXPECT_EQ(run.output, "sudoku-generate: " + message +
                                  "\nTry 'sudoku-generate --help' for more information.\n");
    }
}

}  // namespace
