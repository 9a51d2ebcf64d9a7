// The sudoku-generate program as a user runs it: what it writes, in which form, how it fails.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "read_file.h"
#include "run_command.h"
#include "run_program.h"
#include "strategies/rating/rater.h"
#include "strategies/search/count_completions.h"
#include "test_grids.h"

namespace {

// Runs the built programs through a shell and compares their exit status and output byte for byte.
// Output and Errors each keep one stream, so a test that checks both runs the command twice and
// leans on a fixed seed for equal results. Lines and CellsOfLine turn printed text back into
// grids, which the solution counter and the rater then judge apart from the program. Across the
// tests, exit status 2 goes with bad arguments and 1 with a run that could not be finished.
const std::string kGenerate = ShellQuoted(SUDOKU_GENERATE_EXECUTABLE);

// Standard output alone, standard error thrown away.
CommandRun Output(const std::string& arguments) {
    // The arguments are pasted into the shell command unquoted, so that one string can hold
    // several options. A path in them must go through ShellQuoted first.
    return RunCommand(kGenerate + " " + arguments + " 2>/dev/null");
}

// Standard error alone.
CommandRun Errors(const std::string& arguments) {
    // The order of the redirections matters: 2>&1 first points standard error at the captured
    // output, then standard output alone goes to /dev/null. The other way round both would be
    // thrown away.
    return RunCommand(kGenerate + " " + arguments + " 2>&1 >/dev/null");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line feed and reports no extra empty line after the last one, so "a\nb\n"
    // gives two lines and an empty text gives none.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

Cells CellsOfLine(const std::string& line, int size) {
    Cells cells{};
    for (int i = 0; i < size * size; ++i) {
        const char ch = line[i];
        // Digits stand for themselves and letters go on from 10: 'A' is 10, 'F' is 15, 'G' is 16.
        // An empty cell must be '0', since any other character takes the letter branch. The line
        // must hold at least size * size characters; callers check that before the call.
        cells[i] = ch >= '0' && ch <= '9' ? ch - '0' : ch - 'A' + 10;
    }
    return cells;
}

TEST(GenerateProgram, PuzzlesAreAllUniqueForSudokuBatch) {
    // The status of a pipeline is that of its last command, here sudoku-batch. A generator that
    // fails early shows up in the output instead, as fewer than 100 "unique" lines. No seed is
    // given, so each run checks other puzzles.
    const CommandRun run =
        RunCommand(kGenerate + " 100 | " + ShellQuoted(SUDOKU_BATCH_EXECUTABLE) + " --check");
    EXPECT_EQ(run.exitStatus, 0);
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        expected += "unique\n";
    }
    EXPECT_EQ(run.output, expected);
}

struct ShapeArguments {
    // The options given to the program; the other fields are the size and block it must arrive at
    // from them, defaults included.
    const char* arguments;
    int size;
    int blockX;
    int blockY;
};

class GenerateShape : public testing::TestWithParam<ShapeArguments> {};

// The lines have the size's length, one solution each, and the rating after them is the
// rater's; the same seed gives the same lines on one thread and on eight.
TEST_P(GenerateShape, SameSeedSameLinesOnOneAndEightThreadsEachProperAndRated) {
    const ShapeArguments& shape = GetParam();
    // The text ends in a space, so that "-j 1 " or the count can be joined straight on.
    const std::string arguments =
        std::string(shape.arguments) + " --seed 31 --with-rating --symmetry rotational ";
    const int count = shape.size == 16 ? 2 : 20;
    const CommandRun one = Output(arguments + "-j 1 " + std::to_string(count));
    const CommandRun eight = Output(arguments + "-j 8 " + std::to_string(count));
    EXPECT_EQ(one.exitStatus, 0);
    EXPECT_EQ(one.output, eight.output);
    const std::vector<std::string> lines = Lines(one.output);
    // Fatal, because the loop below would pass without checking anything if no line had been
    // written.
    ASSERT_EQ(static_cast<int>(lines.size()), count);
    const rating::Rater rater(shape.size, shape.blockX, shape.blockY);
    const auto cells = static_cast<std::size_t>(shape.size) * shape.size;
    for (const std::string& line : lines) {
        // Both checks are fatal to keep the indexing that follows within the line. For 9 x 9 the
        // grid takes characters 0 to 80, the space is at 81 and the rating starts at 82.
        ASSERT_GT(line.size(), cells);
        ASSERT_EQ(line[cells], ' ');
        const Cells puzzle = CellsOfLine(line, shape.size);
        // A limit of 2 is enough to tell the cases apart without counting every solution: 0 is
        // none, 1 is proper, 2 is several.
        EXPECT_EQ(
            search::CountCompletions(puzzle.data(), shape.size, shape.blockX, shape.blockY, 2), 1)
            << line;
        rating::Rating rating;
        ASSERT_TRUE(rater.Rate(puzzle.data(), rating));
        EXPECT_EQ(line.substr(cells + 1), rating::RatingText(rating));
    }
    // This command carries --seed 31 and then --seed 32. If the first one won, the text would be
    // the same as before.
    EXPECT_NE(Output(arguments + std::to_string(count) + " --seed 32").output, one.output);
}

// The first row gives no options and so pins the default, 9 x 9 with 3 x 3 blocks. A row with only
// --block expects the size to be the product of its sides: 2x3 and 1x6 both make 6.
const ShapeArguments kShapes[] = {
    {"", 9, 3, 3},
    {"--size 6", 6, 3, 2},
    {"--block 2x3", 6, 2, 3},
    {"--size 12", 12, 4, 3},
    {"--size 12 --block 3x4", 12, 3, 4},
    {"--block 1x6", 6, 1, 6},
    {"--size 16", 16, 4, 4},
};

INSTANTIATE_TEST_SUITE_P(EveryShape, GenerateShape, testing::ValuesIn(kShapes),
                         [](const auto& info) {
                             // Test names must be unique within the suite, and three of the rows
                             // have size 6, so the block is part of the name: size6_3x2,
                             // size6_2x3, size6_1x6.
                             return "size" + std::to_string(info.param.size) + "_" +
                                    std::to_string(info.param.blockX) + "x" +
                                    std::to_string(info.param.blockY);
                         });

TEST(GenerateProgram, RatingAskedForIsTheRatingWritten) {
    const CommandRun run = Output("--rating subsets --with-rating --seed 8 5");
    EXPECT_EQ(run.exitStatus, 0);
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(lines.size(), 5U);
    for (const std::string& line : lines) {
        // 81 cells and a space put the rating at character 82. The blank after the word is
        // compared too, so the rating must go on after the word.
        EXPECT_EQ(line.substr(82, 8), "subsets ") << line;
    }
}

TEST(GenerateProgram, StatsNameTheSeedAndCountTheRatings) {
    const CommandRun run = Errors("--stats --seed 123 --rating hidden-singles 4");
    EXPECT_EQ(run.exitStatus, 0);
    // regex_match has to cover the whole text, so nothing but this one line may be on standard
    // error. With one rating asked for, its count equals the number of puzzles and the others stay
    // at 0.
    EXPECT_TRUE(std::regex_match(
        run.output,
        std::regex("puzzles 4, seed 123, singles 0, hidden-singles 4, locked-candidates 0, "
                   "subsets 0, fish 0, search 0, seconds [0-9]+\\.[0-9]{3}, puzzles per second "
                   "[0-9]+\n")))
        << run.output;
    // Without a seed one is drawn, and giving it makes the same puzzles again.
    const CommandRun drawn = RunCommand(kGenerate + " --stats 3 2>&1");
    std::smatch seed;
    // The match keeps iterators into drawn.output, so that string has to outlive it. The comma in
    // the pattern makes the group take the seed up to its last digit.
    ASSERT_TRUE(std::regex_search(drawn.output, seed, std::regex("seed ([0-9]+),")));
    // Both streams are merged here, and the puzzles must come before the statistics: three lines
    // of 81 cells and a line feed are the first 246 characters.
    EXPECT_EQ(Output("3 --seed " + seed[1].str()).output,
              drawn.output.substr(0, std::size_t{3} * 82));
}

TEST(GenerateProgram, GivesUpOnARatingItCannotFindAndSaysWhy) {
    // Few minimal 6 x 6 puzzles need fish: with this seed none of the first 2000 does.
    const CommandRun run = Errors("--size 6 --rating fish --seed 2");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output,
              "sudoku-generate: gave up on puzzle 1: none of the 2000 puzzles made for it was "
              "rated fish\n");
}

// --tries sets the puzzles made for one; the puzzles before the one given up on are written, the
// same whatever the jobs, and the threads on those after it stop.
TEST(GenerateProgram, TriesGiveUpAtTheSamePuzzleOnAnyJobs) {
    const std::string arguments = "--rating locked-candidates --tries 3 --seed 3 10";
    const CommandRun one = Output(arguments + " -j 1");
    EXPECT_EQ(one.exitStatus, 1);
    // Puzzles are numbered from 1 in the messages: four lines are written, and the fifth puzzle is
    // the one given up on. With eight threads a later puzzle may run out of tries before the fifth
    // does, yet the output and the message must still be those of the fifth.
    EXPECT_EQ(Lines(one.output).size(), 4U);
    EXPECT_EQ(Output(arguments + " -j 8").output, one.output);
    const CommandRun eight = Errors(arguments + " -j 8");
    EXPECT_EQ(eight.exitStatus, 1);
    EXPECT_EQ(eight.output,
              "sudoku-generate: gave up on puzzle 5: none of the 3 puzzles made for it was rated "
              "locked-candidates\n");
}

// The largest count makes puzzles like any other: no sum of it overflows.
TEST(GenerateProgram, TheLargestCountMakesPuzzles) {
    // A run of just two puzzles is the reference, as the first puzzles must not depend on how many
    // are asked for.
    const CommandRun first = Output("--seed 1 -j 2 2");
    // The second count is 2^64 - 1 and the first is 14 less, so adding even a small number to
    // either can wrap around in 64 bits.
    for (const char* count : {"18446744073709551601", "18446744073709551615"}) {
        // head leaves after two lines, and the closed pipe is what ends a run that would otherwise
        // go on without end. The status would be that of head, so only the output is compared.
        EXPECT_EQ(
            RunCommand(kGenerate + " --seed 1 -j 2 " + count + " 2>/dev/null | head -n 2").output,
            first.output)
            << count;
    }
}

TEST(GenerateProgram, PuzzleFilesAreSolvedBySudoku) {
    const TempDir folder;
    // This folder does not exist yet, so the program has to make it.
    const std::string out = folder.path() + "/made";
    const CommandRun run =
        Output("--format file --output " + ShellQuoted(out) + " --block 2x3 --seed 5 3");
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, "");
    for (const char* name : {"puzzle-0001.txt", "puzzle-0002.txt", "puzzle-0003.txt"}) {
        const std::string file = ReadFile(out + "/" + name);
        EXPECT_EQ(file.substr(0, 5), "x2y3\n") << name;
        const ProgramRun solved = RunSudoku({out + "/" + name}, folder.path());
        // The line feeds on both sides make sure that the verdict stands on a line of its own.
        EXPECT_NE(solved.output.find("\nPUZZLE CHECKED OK\n"), std::string::npos) << file;
    }
    EXPECT_EQ(ReadFile(out + "/puzzle-0004.txt"), "");
}

TEST(GenerateProgram, SixteenBySixteenPuzzleFilesHaveNoGiven16AndOneSolution) {
    const TempDir folder;
    ASSERT_EQ(Output("--format file --output " + ShellQuoted(folder.path()) + " --size 16 --seed 3")
                  .exitStatus,
              0);
    const std::string file = ReadFile(folder.path() + "/puzzle-0001.txt");
    // Sixteen rows of 16 cells and a line feed make 272 characters. That leaves no room for a
    // block line such as the "x2y3" of a 6 x 6 file.
    ASSERT_EQ(file.size(), 16U * 17U);
    std::string line;
    // Each step of 17 passes over one row and its line feed, so the joined text is the 256
    // characters that CellsOfLine reads.
    for (std::size_t at = 0; at < file.size(); at += 17) {
        line += file.substr(at, 16);  // no character stands for 16
    }
    const Cells puzzle = CellsOfLine(line, 16);
    EXPECT_EQ(search::CountCompletions(puzzle.data(), 16, 4, 4, 2), 1) << file;
}

struct UsageCase {
    const char* arguments;
    // Only the reason itself: the test adds the program's name before it and the hint about --help
    // after it.
    const char* message;
};

class GenerateUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(GenerateUsage, ExitsTwoWithTheReason) {
    const CommandRun run = Errors(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, std::string("sudoku-generate: ") + GetParam().message +
                              "\nTry 'sudoku-generate --help' for more information.\n");
}

// The number rows sit just outside the limits: 18446744073709551616 is 2^64, one more than fits,
// and the tries are refused at 0 and at 1000000001. Several other rows hold options that are valid
// alone but not together, or not without another one.
const UsageCase kUsage[] = {
    {"--size 7", "the size must be 6, 9, 12 or 16: '7'"},
    {"--size 12 --block 4x4", "a block of 4x4 does not fit size 12"},
    {"--format file --output x --block 12x1",
     "a puzzle file marks its blocks with one digit each: no 12x1 blocks in --format file"},
    {"--size 9 --block 3x2", "a block of 3x2 does not fit size 9"},
    {"--symmetry spiral", "the symmetry must be none, rotational, mirror or diagonal: 'spiral'"},
    {"--rating easy",
     "the rating must be singles, hidden-singles, locked-candidates, subsets, fish or search: "
     "'easy'"},
    {"--seed -1", "the seed must be a whole number from 0 to 18446744073709551615: '-1'"},
    {"--format grid", "the format must be line or file: 'grid'"},
    {"--format file", "--format file needs --output DIR"},
    {"--output x", "--output is for --format file"},
    {"--format file --output x --with-rating",
     "--with-rating is for the line format; a puzzle file holds only the grid"},
    {"ten", "the number of puzzles must be a whole number from 0 to 18446744073709551615: 'ten'"},
    {"18446744073709551616",
     "the number of puzzles must be a whole number from 0 to 18446744073709551615: "
     "'18446744073709551616'"},
    {"1 2", "one number of puzzles at most: '2'"},
    {"--size", "option '--size' needs a value"},
    {"--tries 5", "--tries works only with --rating"},
    {"--rating fish --tries 0", "the tries must be a whole number from 1 to 1000000000: '0'"},
    {"--rating fish --tries 1000000001",
     "the tries must be a whole number from 1 to 1000000000: '1000000001'"},
    {"--force", "--force is for --format file"},
};

// The test names come from the arguments, so no two rows may have the same ones.
INSTANTIATE_TEST_SUITE_P(Table, GenerateUsage, testing::ValuesIn(kUsage),
                         [](const auto& info) { return CaseName(info.param.arguments); });

TEST(GenerateProgram, FolderThatCannotBeMadeExitsOne) {
    // /dev/null is not a folder, so making one below it fails whatever rights the user of the
    // tests has.
    const CommandRun run = Errors("--format file --output /dev/null/made");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output,
              "sudoku-generate: cannot make the folder /dev/null/made: Not a directory\n");
}

TEST(GenerateProgram, OutputThatCannotBeWrittenExitsOne) {
    for (const char* count : {"3", "20000"}) {  // within the output buffer, and past it
        // On Linux every write to /dev/full fails as on a full disk. Three puzzles are 246 bytes,
        // so their failure appears only when the buffer is flushed at the end; 20000 are 1640000
        // bytes and fail on the way.
        const CommandRun run =
            RunCommand(kGenerate + " --seed 1 -j 2 " + count + " 2>&1 >/dev/full");
        EXPECT_EQ(run.exitStatus, 1) << count;
        EXPECT_EQ(run.output,
                  "sudoku-generate: cannot write the output: No space left on device\n");
    }
}

TEST(GenerateProgram, HelpAndVersion) {
    const CommandRun help = Output("--help");
    EXPECT_EQ(help.exitStatus, 0);
    // rfind with position 0 can match only at the very start, which makes this a test for a
    // prefix.
    EXPECT_EQ(help.output.rfind("Usage: sudoku-generate [OPTION]... [N]\n", 0), 0U);
    const CommandRun version = Output("--version");
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_TRUE(std::regex_match(version.output, std::regex("sudoku-generate [0-9.]+\n")));
}

// Every "$ sudoku-generate ..." example of the README, run from the checkout, prints the lines
// shown under it.
TEST(GenerateReadme, ExamplesAreRealRuns) {
    const std::string readme = ReadFile(SUDOKU_SOURCE_DIR "/README.md");
    const std::string prompt = "$ sudoku-generate";
    int examples = 0;
    for (std::size_t at = readme.find(prompt); at != std::string::npos;
         at = readme.find(prompt, at + 1)) {
        const std::size_t lineEnd = readme.find('\n', at);
        const std::string arguments =
            readme.substr(at + prompt.size(), lineEnd - at - prompt.size());
        // The output shown runs up to the closing fence, so a code block can hold only one
        // command: a second prompt in it would count as output of the first. Standard error is not
        // compared, so an example cannot show it.
        const std::size_t blockEnd = readme.find("```\n", lineEnd);
        const std::string shown = readme.substr(lineEnd + 1, blockEnd - lineEnd - 1);
        EXPECT_EQ(Output(arguments).output, shown) << prompt << arguments;
        ++examples;
    }
    // Guards against a changed prompt or README layout, with which the loop would find nothing and
    // the test would pass unnoticed.
    EXPECT_GE(examples, 4);
}

TEST(GenerateInstall, ProgramAndManPageUnderThePrefix) {
    // Installed from a build tree of its own, so the user's install manifest stays as it is.
    const InstalledTree prefix;
    EXPECT_EQ(ReadFile(prefix.path() + "/share/man/man1/sudoku-generate.1"),
              ReadFile(SUDOKU_SOURCE_DIR "/man/sudoku-generate.1"));
    const CommandRun installed =
        RunCommand(ShellQuoted(prefix.path() + "/bin/sudoku-generate") + " --seed 2 4");
    EXPECT_EQ(installed.exitStatus, 0);
    // The installed program must print what the one in the build tree prints for the same seed.
    EXPECT_EQ(installed.output, Output("--seed 2 4").output);
}

}  // namespace
