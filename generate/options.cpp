/*
 * Turns the command line into an Options whose request the generator can use as it stands. Each
 * entry of a table checks one option's value by itself and stores it; rules that join several
 * options wait until the whole line is read, so the order of the options does not matter. Size and
 * block shape are settled together, each filling in for the other when it is missing. The flags
 * that decide whether puzzles are rated are derived last.
 */
#include "generate/options.h"

#include <cstdint>

#include "generate/scale_options.h"
#include "program/option_values.h"

namespace generate {
namespace {

// The most puzzles --tries lets be made for one: more than a day's work on one thread.
constexpr std::uint64_t kMaxTries = 1000000000;

}  // namespace

// One string literal, so the pointer stays valid for the whole run. Its limits and defaults are
// typed by hand and must be changed together with the code: 1000000000 is kMaxTries, and
// 18446744073709551615 is UINT64_MAX, the limit on the operand.
const char* HelpText() {
    return "Usage: sudoku-generate [OPTION]... [N]\n"
           "Make N Sudoku puzzles (default 1, up to 18446744073709551615), each with\n"
           "exactly one solution and minimal: emptying any given cell leaves several\n"
           "solutions (with --symmetry, minimal among symmetric removals). Each is written on\n"
           "one line, 0 for an empty cell, 1-9 and A-G for 10-16, the form sudoku-batch reads.\n"
           "\n"
           "  -z, --size=N         6, 9, 12 or 16 cells a side (default 9)\n"
           "  -b, --block=WxH      blocks W cells wide and H tall: 3x2, 2x3, 6x1 or 1x6 for 6x6,\n"
           "                       3x3 for 9x9, 4x3, 3x4, 6x2, 2x6, 12x1 or 1x12 for 12x12,\n"
           "                       4x4 for 16x16 (default 3x2 and 4x3); sets the size when\n"
           "                       --size is not given\n"
           "  -y, --symmetry=S     none, rotational (the givens the same after a half turn),\n"
           "                       mirror (left to right) or diagonal (across the main\n"
           "                       diagonal); the puzzle is then minimal among symmetric\n"
           "                       removals (default none)\n"
           "  -r, --rating=WORD    only puzzles of this rating: singles, hidden-singles,\n"
           "                       locked-candidates, subsets, fish or search (the hardest);\n"
           "                       gives up after the tries made for one\n"
           "  -t, --tries=N        with --rating, puzzles made for one at most, 1 to\n"
           "                       1000000000 (default 2000)\n"
           "      --rating=LOW-HIGH  only puzzles whose ER on the field's difficulty scale is\n"
           "                       from LOW to HIGH, such as 4.0-5.5\n"
           "  -w, --with-rating    append the rating to each line, after a space: the word,\n"
           "                       then the steps of each of the six techniques\n"
           "      --with-rating=se  append ER/EP/ED, the rating on the field's scale\n"
           "  -S, --seed=S         the same seed and options make the same puzzles, whatever\n"
           "                       the jobs (default: a random seed, which --stats shows)\n"
           "  -j, --jobs=N         make puzzles with N threads, 1 to 1024 (default: one per CPU\n"
           "                       it may run on)\n"
           "  -f, --format=F       line (default) or file: each puzzle a puzzle file for sudoku,\n"
           "                       puzzle-0001.txt and on (more digits when N has more), in\n"
           "                       the folder of --output, each written whole or not at all\n"
           "  -o, --output=DIR     the folder for --format file, made when missing\n"
           "  -F, --force          replace puzzle files of the same names already in the folder,\n"
           "                       which otherwise stop the run before it makes any\n"
           "  -s, --stats          print a summary on standard error at the end\n"
           "  -h, --help           print this help and exit\n"
           "  -V, --version        print the version and exit\n"
           "\n"
           "A puzzle file cannot hold a given 16, so 16x16 puzzles in files have none.\n"
           "Exit status: 0 when every puzzle was made and written, 1 when one could not be\n"
           "made with the rating asked for or the output could not be written, 2 for a usage\n"
           "error or a puzzle file in the way.\n";
}

// Fills `options` as it goes, so after any outcome but kRun they may be half set and should not be
// used. Each usage error found here leaves its message in `error`.
program::Parsed ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    // Set before parsing, so that --jobs simply overwrites it.
    options.jobs = program::DefaultJobs();
    // 0 stands for a size not given, as a block.x of 0 does for the block. Both stay local until
    // the whole line is read, because either one can decide the other.
    int size = 0;
    one_line::BlockShape block;
    bool outputGiven = false;
    bool triesGiven = false;
    // An entry holds the long name, the letter, whether it takes a value, and the function that
    // reads it; the extra true on with-rating goes with its value being optional. The functions
    // capture this function's locals by reference, so the table must not outlive the call.
    const std::vector<program::Option> table = {
        {"size", 'z', true,
         [&](const char* value, std::string& message) {
             const std::string_view text = value;
             // Compared as text, not as a number, so "09" or "+9" is refused. An unknown size
             // becomes 0, which is also the test for failure.
             size = text == "6" ? 6 : text == "9" ? 9 : text == "12" ? 12 : text == "16" ? 16 : 0;
             if (size == 0) {
                 message = "the size must be 6, 9, 12 or 16: '" + std::string(text) + "'";
             }
             return size != 0;
         }},
        {"block", 'b', true,
         [&](const char* value, std::string& message) {
             return program::ReadBlockShape(value, block, message);
         }},
        {"symmetry", 'y', true,
         [&](const char* value, std::string& message) {
             const auto symmetry = generation::SymmetryOfWord(value);
             if (!symmetry) {
                 message = "the symmetry must be none, rotational, mirror or diagonal: '" +
                           std::string(value) + "'";
                 return false;
             }
             options.request.symmetry = *symmetry;
             return true;
         }},
        {"rating", 'r', true,
         [&](const char* value, std::string& message) {
             // One option takes two kinds of value: a range goes to scaleRange and a word to
             // rating. They are separate fields, so one does not erase the other, and the message
             // of Run names both when both are set.
             if (IsScaleRange(value)) {
                 generation::Request::ScaleRange range;
                 if (!ReadScaleRange(value, range, message)) {
                     return false;
                 }
                 options.request.scaleRange = range;
                 return true;
             }
             const auto rung = rating::RungOfWord(value);
             if (!rung) {
                 message =
                     "the rating must be singles, hidden-singles, locked-candidates, subsets, "
                     "fish or search: '" +
                     std::string(value) + "'";
                 return false;
             }
             options.request.rating = *rung;
             return true;
         }},
        {"tries", 't', true,
         [&](const char* value, std::string& message) {
             std::uint64_t tries = 0;
             if (!program::ReadNumber(value, {"the tries", 1, kMaxTries}, tries, message)) {
                 return false;
             }
             // kMaxTries is below 2147483647, so the number fits an int. Raising the limit past
             // that would break this cast.
             options.request.tries = static_cast<int>(tries);
             triesGiven = true;
             return true;
         }},
        {"with-rating", 'w', true,
         [&](const char* value, std::string& message) {
             // Both flags are passed because the value chooses between them: the bare option asks
             // for the word and steps, "se" for the scale.
             return ReadWithRating(value, options.withRating, options.withScale, message);
         },
         true},
        {"seed", 'S', true,
         [&](const char* value, std::string& message) {
             // A flag of its own, since 0 is a valid seed: --seed=0 must not be taken for a
             // missing seed and replaced by a random one.
             options.seedGiven = true;
             return program::ReadNumber(value, {"the seed", 0, UINT64_MAX}, options.seed, message);
         }},
        {"jobs", 'j', true,
         [&](const char* value, std::string& message) {
             return program::ReadJobs(value, options.jobs, message);
         }},
        {"format", 'f', true,
         [&](const char* value, std::string& message) {
             const std::string_view text = value;
             if (text != "line" && text != "file") {
                 message = "the format must be line or file: '" + std::string(text) + "'";
                 return false;
             }
             // The text is one of the two words by now, so whatever is not "file" is "line".
             options.format = text == "file" ? Format::kFile : Format::kLine;
             return true;
         }},
        {"output", 'o', true,
         [&](const char* value, std::string& message) {
             // FileName puts a slash after the folder, so an empty one would send the files to the
             // root folder, as /puzzle-0001.txt.
             if (*value == '\0') {
                 message = "the output folder must not be empty";
                 return false;
             }
             options.output = value;
             outputGiven = true;
             return true;
         }},
        {"force", 'F', false, program::Flag(options.force)},
        {"stats", 's', false, program::Flag(options.stats)},
    };
    std::vector<std::string> operands;
    const program::Parsed parsed = program::ParseCommandLine(argc, argv, table, operands, error);
    // Help, version and errors in a single option return here, before the rules that join options,
    // so a request for help is not answered with a complaint about, say, a missing --output.
    if (parsed != program::Parsed::kRun) {
        return parsed;
    }
    // Without an operand the count keeps its default of 1. A count of 0 is accepted and makes
    // nothing. The first operand is read before the number of operands is checked, so a bad first
    // one is reported ahead of a surplus second.
    if (!operands.empty()) {
        if (!program::ReadNumber(operands[0].c_str(), {"the number of puzzles", 0, UINT64_MAX},
                                 options.count, error)) {
            return program::Parsed::kUsageError;
        }
        if (operands.size() > 1) {
            error = "one number of puzzles at most: '" + operands[1] + "'";
            return program::Parsed::kUsageError;
        }
    }
    // Tries are counted against a rating, so either kind will do, the word or the range. The test
    // needs triesGiven, as the tries have a default and their value alone would not show that the
    // option was used.
    if (triesGiven && !options.request.rating && !options.request.scaleRange) {
        error = "--tries works only with --rating";
        return program::Parsed::kUsageError;
    }
    // A block alone sets the size: --block=4x3 gives 12. A size that was given is left as it is,
    // for the check below to compare.
    if (block.x != 0 && size == 0) {
        size = block.x * block.y;
    }
    // Order matters: the size must be final before a default block is looked up for it. With
    // neither option the size is 9, and the block is the default for 9.
    options.request.size = size == 0 ? 9 : size;
    if (block.x == 0) {
        block = one_line::DefaultBlockShape(options.request.size);
    } else if (block.x * block.y != options.request.size) {
        error = "a block of " + one_line::NameOf(block) + " does not fit size " +
                std::to_string(options.request.size);
        return program::Parsed::kUsageError;
    }
    options.request.blockX = block.x;
    options.request.blockY = block.y;
    if (options.format == Format::kFile) {
        if (!outputGiven) {
            error = "--format file needs --output DIR";
            return program::Parsed::kUsageError;
        }
        if (options.withRating || options.withScale) {
            error = "--with-rating is for the line format; a puzzle file holds only the grid";
            return program::Parsed::kUsageError;
        }
        // A 12x1 block fits size 12 and is accepted for the line format, but its width has two
        // digits, so it is refused here; 6x2 passes.
        if (block.x > 9 || block.y > 9) {
            error = "a puzzle file marks its blocks with one digit each: no " +
                    one_line::NameOf(block) + " blocks in --format file";
            return program::Parsed::kUsageError;
        }
        // Only for files: the line format writes a 16 as G and needs no such limit.
        options.request.withoutSixteen = options.request.size == 16;
    } else if (outputGiven || options.force) {
        error = outputGiven ? "--output is for --format file" : "--force is for --format file";
        return program::Parsed::kUsageError;
    }
    // Ratings are asked for only when something shows them: the text after each line or the counts
    // in the summary. A rating that puzzles must meet travels separately, in request.rating.
    options.request.rate = options.withRating || options.stats;
    options.request.rateScale = options.withScale;
    return program::Parsed::kRun;
}

}  // namespace generate
