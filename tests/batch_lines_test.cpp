// How sudoku-batch reads lines: puzzle notations, lines it copies, malformed lines and inputs,
// options, exit statuses, and a stream that stays a stream.
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "read_file.h"
#include "run_command.h"
#include "run_program.h"

namespace {

// A puzzle file of examples/ as one line: its rows joined, the marker line left out.
std::string OneLine(const std::string& name) {
    // Collects the file without its line feeds, which leaves the rows in reading order, as the
    // one-line notation wants them.
    std::string line;
    // SUDOKU_SOURCE_DIR must be a string literal, as it is joined to the literal beside it by the
    // compiler.
    for (const char ch : ReadFile(SUDOKU_SOURCE_DIR "/examples/" + name)) {
        line += ch == '\n' ? "" : std::string(1, ch);
    }
    // With the line feeds gone, a marker line such as x3y2 is simply the first four characters, so
    // this works only for block sizes of one digit. For an empty string line[0] is the terminating
    // NUL, and the empty line is returned.
    return line[0] == 'x' ? line.substr(4) : line;
}

// The three puzzles are read from the example files before main runs. The solutions below are
// written out by hand, so a change to one of those files needs a change here too.
const std::string kNine = OneLine("9x9.txt");
const std::string kSix = OneLine("6x6-x3y2.txt");
const std::string kTwelve = OneLine("12x12-x4y3.txt");
// Their solutions, as the program sudoku prints them finished.
const std::string kNineSolved =
    "683475192572891346914623785267189534851234679439567821346752918728916453195348267";
// This answer belongs to blocks 3 wide and 2 tall: the first holds 163 over 542. Taken as 2 wide
// and 3 tall, the first block would hold 16, 54 and 61, with 1 and 6 twice, so the cases that
// expect it must pass --block 3x2.
const std::string kSixSolved = "163524542361614253235146421635356412";
const std::string kTwelveSolved =
    "72451C6A89B3316B4298A75CA89C7B352416B5A92681C347C61794A3B582832457CB169A2483C5796BA15C716AB4"
    "38299AB683124C756B5A314792C84932A85C716B17C8B9265A34";

// One run of the program: the arguments and standard input that go in, and the exact output,
// messages and status that must come out. The name becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores only.
struct LineCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err;
    // In the table, 0 means that every line was answered or copied, 1 that some line or input gave
    // an error though the rest was still answered, and 2 that the options were refused.
    int exitStatus;
};

// GoogleTest finds this overload through the namespace of LineCase, so it must stay beside the
// struct. Without it a failure would show the struct as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchLines : public testing::TestWithParam<LineCase> {};

// The checks are EXPECT, not ASSERT, so one failing run shows its output, messages and status
// together.
TEST_P(BatchLines, AnswersAndMessages) {
    const LineCase& c = GetParam();
    const BatchRun run = RunBatch(c.args, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
}

// Works on its own copy and changes only '0', so a puzzle can be given in both notations for empty
// cells and must get the same answer.
std::string Dotted(std::string line) {
    for (char& ch : line) {
        ch = ch == '0' ? '.' : ch;
    }
    return line;
}

// The end of the message for a 9 x 9 line that is one cell short; the case puts the input's name
// and line number before it.
const std::string kWrongLength =
    ": wrong length: 80 cell characters (a puzzle has 36, 81, 144 or 256)\n";

INSTANTIATE_TEST_SUITE_P(
    Table, BatchLines,
    testing::Values(
        LineCase{"dots_crlf_and_trailing_text",
                 {},
                 Dotted(kNine) + "\r\n" + kNine + "\t rating 3.4 # from a forum\n" + kNine,
                 kNineSolved + "\r\n" + kNineSolved + "\n" + kNineSolved + "\n",
                 "",
                 0},
        LineCase{"copied_lines_keep_their_place",
                 {},
                 "# title\n\n  \t\n" + kNine + "\n#\r\n",
                 "# title\n\n  \t\n" + kNineSolved + "\n#\r\n",
                 "",
                 0},
        // Every output line ends as its input line did, answers, errors and copied lines alike;
        // a last line without a line feed is answered with one.
        LineCase{"line_ends_as_the_input_lines_did",
                 {"--check"},
                 "# title\r\n\r\n" + kNine + "\r\n" + kNine + "\nbad\r\n\n# lf\n" + kNine +
                     " rated\r\n" + std::string(81, '0') + "\r",
                 "# title\r\n\r\nunique\r\nunique\nerror\r\n\n# lf\nunique\r\nmultiple\r\n",
                 "(standard input):5: wrong length: 3 cell characters (a puzzle has 36, 81, 144 or "
                 "256)\n",
                 1},
        LineCase{"malformed_lines_answered_error",
                 {},
                 kNine.substr(1) + "\n" + kNine + "\n" + kNine.substr(0, 80) + "x\n" +
                     kNine.substr(0, 80) + "A\n" + kNine.substr(0, 40) + " " + kNine.substr(41) +
                     "\n" + " " + kNine + "\n",
                 "error\n" + kNineSolved + "\nerror\nerror\nerror\nerror\n",
                 "(standard input):1" + kWrongLength +
                     "(standard input):3: bad character 'x' in column 81\n"
                     "(standard input):4: value 10 in column 81 is above the size 9\n"
                     "(standard input):5: wrong length: 40 cell characters (a puzzle has 36, "
                     "81, 144 or 256)\n"
                     "(standard input):6: bad character ' ' in column 1\n",
                 1},
        // Forum lists keep ratings after a ';', CSV files the solution after a ','.
        LineCase{"separators_end_the_cells",
                 {},
                 kNine + ";11.9;11.9;10.5\n" + Dotted(kNine) + "," + kNineSolved + "\r\n" + kNine +
                     "|7\n" + kNine + ":hard\n" + kNine + ",\n",
                 kNineSolved + "\n" + kNineSolved + "\r\n" + kNineSolved + "\n" + kNineSolved +
                     "\n" + kNineSolved + "\n",
                 "",
                 0},
        LineCase{"csv_header_and_separators_before_the_cells",
                 {},
                 "puzzle,solution\n;" + kNine + "\n" + kNine.substr(0, 40) + "," +
                     kNine.substr(40) + "\n",
                 "error\nerror\nerror\n",
                 "(standard input):1: bad character 'p' in column 1\n"
                 "(standard input):2: bad character ';' in column 1\n"
                 "(standard input):3: wrong length: 40 cell characters (a puzzle has 36, 81, 144 "
                 "or 256)\n",
                 1},
        // The first byte that is no cell character is named wherever it stands among the cells,
        // before any length: a byte-order mark, a letter of two bytes, an inserted NUL, a tab.
        LineCase{"bad_byte_named_before_the_length",
                 {},
                 "\xEF\xBB\xBF" + kNine + "\n" + kNine.substr(0, 40) + "\xC3\xA9" +
                     kNine.substr(41) + "\n" + kNine.substr(0, 40) + std::string(1, '\0') +
                     kNine.substr(40) + "\n\t" + kNine + "\n" + kNine + "x" +
                     std::string(600, '0') + "\n",
                 "error\nerror\nerror\nerror\nerror\n",
                 "(standard input):1: bad character byte 0xef in column 1\n"
                 "(standard input):2: bad character byte 0xc3 in column 41\n"
                 "(standard input):3: bad character byte 0x00 in column 41\n"
                 "(standard input):4: bad character byte 0x09 in column 1\n"
                 "(standard input):5: bad character 'x' in column 82\n",
                 1},
        LineCase{"control_byte_shown_by_its_code",
                 {},
                 kNine.substr(0, 80) + std::string(1, '\0') + "\n",
                 "error\n",
                 "(standard input):1: bad character byte 0x00 in column 81\n",
                 1},
        LineCase{"six_by_six_needs_its_block_shape",
                 {},
                 kSix + "\n",
                 "error\n",
                 "(standard input):1: a 6x6 puzzle needs its block shape: --block 3x2 or "
                 "--block 2x3\n",
                 1},
        LineCase{"block_shapes_of_both_sizes",
                 {"--block", "3x2", "-b", "4x3"},
                 kSix + "\n" + kTwelve + "\n",
                 kSixSolved + "\n" + kTwelveSolved + "\n",
                 "",
                 0},
        LineCase{
            "none_and_counts",
            {"--count"},
            "110000000000000000000000000000000000000000000000000000000000000000000000000000000\n" +
                kNine + "\n" + std::string(81, '0') + "\n",
            "0\n1\n2\n",
            "",
            0},
        LineCase{"check",
                 {"--check"},
                 std::string(80, '0') + "1\n" + kNine + "\n" + kNineSolved + "\n" +
                     kNineSolved.substr(0, 80) + "5\n",
                 "multiple\nunique\nunique\nnone\n",
                 "",
                 0},
        LineCase{"full_grid_in_the_default_mode",
                 {},
                 kNineSolved + "\n" + kNineSolved.substr(0, 80) + "5\n",
                 kNineSolved + "\nnone\n",
                 "",
                 0},
        LineCase{"unreadable_input_and_the_next",
                 {"missing.txt", "-"},
                 kNine + "\n",
                 "error\n" + kNineSolved + "\n",
                 "missing.txt: cannot open: No such file or directory\n",
                 1},
        LineCase{"unknown_option",
                 {"--fast"},
                 "",
                 "",
                 "sudoku-batch: unknown option '--fast'\nTry 'sudoku-batch --help' for more "
                 "information.\n",
                 2},
        LineCase{"bad_values",
                 {"--jobs", "0"},
                 "",
                 "",
                 "sudoku-batch: the jobs must be a whole number from 1 to 1024: '0'\nTry "
                 "'sudoku-batch --help' for more information.\n",
                 2},
        LineCase{"square_block_shape_given_twice",
                 {"--block=3x3", "-b", "3x3"},
                 "",
                 "",
                 "sudoku-batch: --block given twice for 9x9 puzzles: 3x3 and 3x3\nTry "
                 "'sudoku-batch --help' for more information.\n",
                 2},
        LineCase{"square_block_shape_changes_nothing",
                 {"--block", "3x3", "--block", "4x3"},
                 kNine + "\n" + kTwelve + "\n",
                 kNineSolved + "\n" + kTwelveSolved + "\n",
                 "",
                 0},
        LineCase{"block_shape_given_twice_for_one_size",
                 {"-b", "4x3", "--block", "3x2", "--block=2x3"},
                 "",
                 "",
                 "sudoku-batch: --block given twice for 6x6 puzzles: 3x2 and 2x3\nTry "
                 "'sudoku-batch --help' for more information.\n",
                 2},
        LineCase{"same_block_shape_twice",
                 {"-b", "4x3", "-b", "4x3"},
                 "",
                 "",
                 "sudoku-batch: --block given twice for 12x12 puzzles: 4x3 and 4x3\nTry "
                 "'sudoku-batch --help' for more information.\n",
                 2},
        LineCase{"limit_without_count",
                 {"--limit", "5"},
                 kNine + "\n",
                 "",
                 "sudoku-batch: --limit works only with --count\nTry 'sudoku-batch --help' for "
                 "more information.\n",
                 2},
        LineCase{"limit_with_check",
                 {"--check", "-l", "3"},
                 kNine + "\n",
                 "",
                 "sudoku-batch: --limit works only with --count\nTry 'sudoku-batch --help' for "
                 "more information.\n",
                 2},
        LineCase{"limit_out_of_range",
                 {"--count", "--limit", "99999999999999999999"},
                 "",
                 "",
                 "sudoku-batch: the limit must be a whole number from 1 to " +
                     std::to_string(LONG_MAX) +
                     ": '99999999999999999999'\nTry 'sudoku-batch --help' for more information.\n",
                 2},
        LineCase{"count_and_check_together",
                 {"--count", "--check"},
                 "",
                 "",
                 "sudoku-batch: --count and --check exclude each other\nTry 'sudoku-batch "
                 "--help' for more information.\n",
                 2},
        LineCase{"missing_value",
                 {"--limit"},
                 "",
                 "",
                 "sudoku-batch: option '--limit' needs a value\nTry 'sudoku-batch --help' for "
                 "more information.\n",
                 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BatchLongLines, MillionCharacterLinesAreErrorsOrCopied) {
    const std::string comment = "#" + std::string(1000000, 'c');
    // The first line has too many cells. The comment must come back whole. The third line is a
    // good puzzle, because its cells end at the space and the 200,000 characters behind it do not
    // count. The last line has no line feed but still gets an answer that ends in one.
    const std::string input = std::string(1000000, '1') + "\n" + comment + "\n" + kNine + " " +
                              std::string(200000, 'n') + "\n" + std::string(70000, '2');
    const BatchRun run = RunBatch({}, input);
    EXPECT_EQ(run.out, "error\n" + comment + "\n" + kNineSolved + "\nerror\n");
    // Beyond 512 cells the message gives only that bound, not the real length, so 1,000,000 and
    // 70,000 cells read alike. The numbers 1 and 4 show that the long comment and the long puzzle
    // line each counted as one line.
    EXPECT_EQ(run.err,
              "(standard input):1: wrong length: over 512 cell characters (a puzzle has 36, 81, "
              "144 or 256)\n"
              "(standard input):4: wrong length: over 512 cell characters (a puzzle has 36, 81, "
              "144 or 256)\n");
    EXPECT_EQ(run.exitStatus, 1);
}

// A line longer than the reader holds at once ends in CR LF, and so does its answer, also when
// the CR is the last byte held and the line feed comes after.
TEST(BatchLongLines, CrLfKeptPastTheReadersCapacity) {
    // This must equal the reader's own capacity, or the second and third lines no longer meet its
    // edge.
    const std::size_t capacity = std::size_t{64} * 1024;
    // With 65,536 bytes held, 65,535 twos and their CR fill the room exactly and the LF is the
    // next byte. The threes fill it without a CR, so their answer must end in a plain LF. The
    // first line runs well past the edge before its CR LF, and the last has a CR but no LF, which
    // is answered with CR LF.
    const BatchRun run =
        RunBatch({}, std::string(70000, '1') + "\r\n" + std::string(capacity - 1, '2') + "\r\n" +
                         std::string(capacity, '3') + "\n" + std::string(70000, '4') + "\r");
    EXPECT_EQ(run.out, "error\r\nerror\r\nerror\nerror\r\n");
    EXPECT_EQ(run.exitStatus, 1);
}

// head leaves after three lines and closes the pipe, so the program learns of it only when it
// writes again. The timeout keeps a program that reads on from holding up the tests for good.
TEST(BatchStream, EndsAtOnceWhenTheReaderStops) {
    // An endless input: the program must stop when head has its lines, not read on.
    const CommandRun run = RunCommand("yes " + kNine + " | timeout 20 " +
                                      ShellQuoted(SUDOKU_BATCH_EXECUTABLE) + " -j 2 | head -n 3");
    EXPECT_EQ(run.output, kNineSolved + "\n" + kNineSolved + "\n" + kNineSolved + "\n");
}

TEST(BatchStream, AnswersEachLineBeforeTheNextArrives) {
    // Two lines three seconds apart: the first answer must come out when its line is read, not
    // with the second one when the input ends. Each answer is marked with the time it arrived.
    const CommandRun run = RunCommand("{ echo " + kNine + "; sleep 3; echo " + kNine + "; } | " +
                                      ShellQuoted(SUDOKU_BATCH_EXECUTABLE) +
                                      " | while read -r line; do echo \"$line $(date +%s)\"; done");
    std::istringstream lines(run.output);
    std::string first;
    std::string second;
    long firstTime = 0;
    long secondTime = 0;
    // Each output line is an answer, a space and a time in seconds, so plain extraction yields the
    // four fields in order. If the second line is missing, its time stays 0, the difference turns
    // negative and the last check fails.
    lines >> first >> firstTime >> second >> secondTime;
    EXPECT_EQ(first, kNineSolved);
    EXPECT_EQ(second, kNineSolved);
    // The lines are sent three seconds apart. Asking for 2 lets the first answer come up to a
    // second late, for instance through a slow start, while two answers written together at the
    // end would differ by 0 or 1.
    EXPECT_GE(secondTime - firstTime, 2) << run.output;
}

// Each figure of the summary is named for what it counts in the mode: in the default mode a
// puzzle is solved or has none; the modes that count say unique or multiple, unless the limit of
// 1 cannot tell them apart.
struct StatsCase {
    // Used as the test's name, so the same limits hold as for the name of a LineCase.
    const char* name;
    std::vector<std::string> args;
    // The start of the summary, up to the errors and timings that all modes share.
    const char* figures;
};

class BatchStats : public testing::TestWithParam<StatsCase> {};

TEST_P(BatchStats, SummaryOnStandardError) {
    // The parameter is const, so the option is added to a copy.
    std::vector<std::string> args = GetParam().args;
    args.emplace_back("--stats");
    // The four lines are a puzzle with one solution, an empty grid with many, a malformed line and
    // a full grid whose last row holds 5 twice. The malformed line counts as an error and not as a
    // puzzle, hence 3 puzzles. The empty grid makes the difference between the modes: it is one of
    // 2 solved by default, the 1 multiple with --check, and one of 2 solvable with a limit of 1.
    const BatchRun run = RunBatch(
        args, kNine + "\n" + std::string(81, '0') + "\n1\n" + kNineSolved.substr(0, 80) + "5\n");
    const std::string message =
        "(standard input):3: wrong length: 1 cell characters (a puzzle "
        "has 36, 81, 144 or 256)\n";
    // rfind with position 0 can match only at the very start, so this tests for a prefix. It stops
    // before the seconds, which differ from run to run.
    EXPECT_EQ(run.err.rfind(message + GetParam().figures + ", errors 1, seconds ", 0), 0U)
        << run.err;
    // The rate differs between runs as well, so only its form is tested, and that it ends the
    // output.
    EXPECT_TRUE(std::regex_search(run.err, std::regex(", puzzles per second [0-9]+\n$")))
        << run.err;
    // The malformed third line alone causes this status; a puzzle without a solution does not, as
    // the "check" case of the table shows.
    EXPECT_EQ(run.exitStatus, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachMode, BatchStats,
    testing::Values(
        StatsCase{"Solve", {}, "puzzles 3, solved 2, none 1"},
        StatsCase{"Check", {"--check"}, "puzzles 3, unique 1, multiple 1, none 1"},
        StatsCase{"Count", {"--count"}, "puzzles 3, unique 1, multiple 1, none 1"},
        StatsCase{"CountToOne", {"--count", "--limit", "1"}, "puzzles 3, solvable 2, none 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BatchOptions, HelpAndVersion) {
    const BatchRun help = RunBatch({"--help"}, "");
    EXPECT_EQ(help.exitStatus, 0);
    // Only the first line of the help is compared, so the option texts can change without touching
    // this test.
    EXPECT_EQ(help.out.rfind("Usage: sudoku-batch [OPTION]... [FILE]...\n", 0), 0U);
    const BatchRun version = RunBatch({"--version"}, "");
    EXPECT_EQ(version.out, "sudoku-batch 1.0\n");
    EXPECT_EQ(version.exitStatus, 0);
}

// Messages name the input and its line, also when one batch holds lines of several inputs.
TEST(BatchInputs, FilesInOrderAndDirectories) {
    const TempDir dir;
    const std::string a = dir.Write("a.txt", kNine + "\nbad\n");
    const std::string b = dir.Write("b.txt", "# b\nbad\n" + kNine);
    // The directory stands between two readable files to show that a failed input does not stop
    // the run, and "-" puts standard input last.
    const BatchRun run = RunBatch({a, dir.path(), b, "-"}, "bad\n");
    // In order: two answers for a.txt, one "error" in the place of the directory, three lines for
    // b.txt with its comment copied, and one for standard input. The last line of b.txt has no
    // line feed, yet its answer must end in one, or the next answer would run into it.
    EXPECT_EQ(run.out, kNineSolved + "\nerror\nerror\n# b\nerror\n" + kNineSolved + "\nerror\n");
    const std::string wrongLength =
        ": wrong length: 3 cell characters (a puzzle has 36, 81, 144 or 256)\n";
    EXPECT_EQ(run.err, a + ":2" + wrongLength + dir.path() + ":1: cannot read: Is a directory\n" +
                           b + ":2" + wrongLength + "(standard input):1" + wrongLength);
    EXPECT_EQ(run.exitStatus, 1);
}

}  // namespace

namespace {

// On Linux every write to /dev/full fails for lack of space. Only standard output is sent there,
// so the message has to arrive by standard error. The status must be 1 even if each puzzle was
// solved, since the answers were lost.
TEST(BatchOutput, AFullDiskIsReported) {
    const CommandRun run =
        RunCommand(ShellQuoted(SUDOKU_BATCH_EXECUTABLE) + " " +
                   ShellQuoted(SUDOKU_SOURCE_DIR "/examples/collection.lines") + " >/dev/full");
    EXPECT_EQ(run.output, "sudoku-batch: write error: No space left on device\n");
    EXPECT_EQ(run.exitStatus, 1);
}

}  // namespace
