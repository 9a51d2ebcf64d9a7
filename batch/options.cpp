#include "batch/options.h"

#include <getopt.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "batch/scale_options.h"
#include "program/command_line.h"

namespace batch {
namespace {

// The whole of `text` as a number from `low` to `high`.
bool ReadNumber(const char* text, long low, long high, long& number) {
    char* end = nullptr;
    errno = 0;
    number = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && errno == 0 && number >= low && number <= high;
}

// The shape for its size; a second one for the same size would silently win, so it is refused.
bool SetBlockShape(one_line::BlockShape shape, Options& options, std::string& error) {
    const int size = shape.x * shape.y;
    one_line::BlockShape& kept = size == 6 ? options.blocks.six : options.blocks.twelve;
    if (kept.x != 0) {
        const auto named = [](one_line::BlockShape given) {
            return std::to_string(given.x) + "x" + std::to_string(given.y);
        };
        error = "--block given twice for " + std::to_string(size) + "x" + std::to_string(size) +
                " puzzles: " + named(kept) + " and " + named(shape);
        return false;
    }
    kept = shape;
    return true;
}

}  // namespace

const char* HelpText() {
    return "Usage: sudoku-batch [OPTION]... [FILE]...\n"
           "Solve, count or check the one-line Sudoku puzzles in each FILE, one answer line per\n"
           "input line, in input order. With no FILE, or when FILE is -, read standard input.\n"
           "\n"
           "A puzzle line has 36, 81, 144 or 256 cells (6x6, 9x9, 12x12, 16x16): 0 or . for an\n"
           "empty cell, 1-9, A-F or a-f for 10-15, G or g for 16. The cells end at whitespace,\n"
           "',', ';', '|' or ':'; the rest of the line is ignored. Blank lines and lines\n"
           "starting with # are copied unchanged.\n"
           "\n"
           "  -c, --count         print the number of solutions, counted up to the limit\n"
           "  -k, --check         print unique, multiple or none\n"
           "  -r, --rate          print the rating of each proper puzzle: the hardest technique\n"
           "                      a person needs, then the steps of each; multiple or none\n"
           "      --rate=se       print ER/EP/ED, the rating on the field's difficulty scale\n"
           "      --explain       print every step of the solution on that scale, a line each,\n"
           "                      then ER/EP/ED\n"
           "      --hint          print the first step only; takes pencil-mark lines too\n"
           "      --json          with --explain or --hint, one JSON object a puzzle\n"
           "  -l, --limit=N       with --count, count at most N solutions (default 2)\n"
           "  -b, --block=WxH     blocks W cells wide and H tall for 6x6 or 12x12 puzzles:\n"
           "                      3x2, 2x3, 6x1 or 1x6 for 6x6; 4x3, 3x4, 6x2, 2x6, 12x1 or\n"
           "                      1x12 for 12x12; once for each size\n"
           "  -j, --jobs=N        answer with N threads (default: one per core)\n"
           "  -s, --stats         print a summary on standard error at the end\n"
           "  -h, --help          print this help and exit\n"
           "  -V, --version       print the version and exit\n"
           "\n"
           "By default each puzzle is answered with its solution on one line, the smallest in\n"
           "cell order when there are several, or none. A malformed line is answered with error\n"
           "and reported on standard error as FILE:LINE: message.\n"
           "Exit status: 0 when every line was read and well formed, 1 when a line or an input\n"
           "was bad, 2 for a usage error.\n";
}

Parsed ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    static const option kLong[] = {
        {"count", no_argument, nullptr, 'c'},
        {"check", no_argument, nullptr, 'k'},
        {"rate", optional_argument, nullptr, 'r'},
        {"limit", required_argument, nullptr, 'l'},
        {"block", required_argument, nullptr, 'b'},
        {"jobs", required_argument, nullptr, 'j'},
        {"stats", no_argument, nullptr, 's'},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {"explain", no_argument, nullptr, kExplainOption},
        {"hint", no_argument, nullptr, kHintOption},
        {"json", no_argument, nullptr, kJsonOption},
        {nullptr, 0, nullptr, 0},
    };
    options.jobs = program::DefaultJobs();
    bool counting = false;
    bool checking = false;
    bool rating = false;
    bool limited = false;
    ScaleOptions scale;
    program::StartOptions();
    for (;;) {
        optopt = 0;
        const int option = getopt_long(argc, argv, ":ckrl:b:j:shV", kLong, nullptr);
        if (option == -1) {
            break;
        }
        long number = 0;
        one_line::BlockShape shape;
        switch (option) {
            case 'c':
                counting = true;
                break;
            case 'k':
                checking = true;
                break;
            case 'r':
                if (!ReadScaleRate(optarg, scale, error)) {
                    return Parsed::kUsageError;
                }
                rating = true;
                break;
            case kExplainOption:
            case kHintOption:
            case kJsonOption:
                SetScaleOption(option, scale);
                break;
            case 'l':
                if (!ReadNumber(optarg, 1, LONG_MAX, number)) {
                    error = "the limit must be a whole number from 1 to " +
                            std::to_string(LONG_MAX) + ": '" + std::string(optarg) + "'";
                    return Parsed::kUsageError;
                }
                options.limit = number;
                limited = true;
                break;
            case 'b':
                if (!one_line::ReadBlockShape(optarg, shape)) {
                    error = "the block shape must be WxH with W x H = 6 or 12, such as 3x2: '" +
                            std::string(optarg) + "'";
                    return Parsed::kUsageError;
                }
                if (!SetBlockShape(shape, options, error)) {
                    return Parsed::kUsageError;
                }
                break;
            case 'j':
                if (!ReadNumber(optarg, 1, program::kMaxJobs, number)) {
                    error = program::JobsError(optarg);
                    return Parsed::kUsageError;
                }
                options.jobs = static_cast<int>(number);
                break;
            case 's':
                options.stats = true;
                break;
            case 'h':
                return Parsed::kHelp;
            case 'V':
                return Parsed::kVersion;
            default:  // ':' for a missing value, '?' for an unknown option
                error = program::OptionError(option, argv);
                return Parsed::kUsageError;
        }
    }
    if (!scale.Any() &&
        static_cast<int>(counting) + static_cast<int>(checking) + static_cast<int>(rating) > 1) {
        error = rating ? "--rate excludes --count and --check"
                       : "--count and --check exclude each other";
        return Parsed::kUsageError;
    }
    if (limited && !counting) {
        error = "--limit works only with --count";
        return Parsed::kUsageError;
    }
    if (!CheckScaleOptions(scale, counting || checking, options, error)) {
        return Parsed::kUsageError;
    }
    options.mode = options.mode != Mode::kSolve ? options.mode
                   : counting                   ? Mode::kCount
                   : checking                   ? Mode::kCheck
                   : rating                     ? Mode::kRate
                                                : Mode::kSolve;
    for (int i = optind; i < argc; ++i) {
        options.inputs.emplace_back(argv[i]);
    }
    if (options.inputs.empty()) {
        options.inputs.emplace_back("-");
    }
    return Parsed::kRun;
}

}  // namespace batch
