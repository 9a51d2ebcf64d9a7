#include "generate/options.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "generate/scale_options.h"
#include "program/command_line.h"

namespace generate {
namespace {

// The whole of `text` as a decimal number from `low` to `high`.
bool ReadNumber(const char* text, std::uint64_t low, std::uint64_t high, std::uint64_t& number) {
    if (*text < '0' || *text > '9') {
        return false;  // strtoull would take a sign or spaces
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    number = value;
    return *end == '\0' && errno == 0 && value >= low && value <= high;
}

// "WxH" for a 6 x 6 or 12 x 12 block shape: 3x2, 2x3, 4x3 or 3x4.
bool ReadBlockShape(const char* text, int& x, int& y) {
    const std::string_view shape = text;
    for (const auto& [name, w, h] : {std::tuple{"3x2", 3, 2}, std::tuple{"2x3", 2, 3},
                                     std::tuple{"4x3", 4, 3}, std::tuple{"3x4", 3, 4}}) {
        if (shape == name) {
            x = w;
            y = h;
            return true;
        }
    }
    return false;
}

// The square block shape of 9 x 9 and 16 x 16, or the wide one of 6 x 6 and 12 x 12.
void DefaultBlock(generation::Request& request) {
    switch (request.size) {
        case 6:
            request.blockX = 3;
            request.blockY = 2;
            break;
        case 12:
            request.blockX = 4;
            request.blockY = 3;
            break;
        default:
            request.blockX = request.size == 9 ? 3 : 4;
            request.blockY = request.blockX;
            break;
    }
}

}  // namespace

const char* HelpText() {
    return "Usage: sudoku-generate [OPTION]... [N]\n"
           "Make N Sudoku puzzles (default 1), each with exactly one solution and minimal:\n"
           "emptying any given cell leaves several solutions. Each is written on one line, 0 for\n"
           "an empty cell, 1-9 and A-G for 10-16, the form sudoku-batch reads.\n"
           "\n"
           "  -z, --size=N         6, 9, 12 or 16 cells a side (default 9)\n"
           "  -b, --block=WxH      blocks W cells wide and H tall: 3x2 or 2x3 for 6x6, 4x3 or\n"
           "                       3x4 for 12x12 (default 3x2 and 4x3); sets the size when\n"
           "                       --size is not given\n"
           "  -y, --symmetry=S     none, rotational (the givens the same after a half turn),\n"
           "                       mirror (left to right) or diagonal (across the main\n"
           "                       diagonal); the puzzle is then minimal among symmetric\n"
           "                       removals (default none)\n"
           "  -r, --rating=WORD    only puzzles of this rating: singles, hidden-singles,\n"
           "                       locked-candidates, subsets, fish or search (the hardest);\n"
           "                       gives up after 2000 puzzles made for one\n"
           "      --rating=LOW-HIGH  only puzzles whose ER on the field's difficulty scale is\n"
           "                       from LOW to HIGH, such as 4.0-5.5\n"
           "  -w, --with-rating    append the rating to each line, after a space: the word,\n"
           "                       then the steps of each of the six techniques\n"
           "      --with-rating=se  append ER/EP/ED, the rating on the field's scale\n"
           "  -S, --seed=S         the same seed and options make the same puzzles, whatever\n"
           "                       the jobs (default: a random seed, which --stats shows)\n"
           "  -j, --jobs=N         make puzzles with N threads (default: one per core)\n"
           "  -f, --format=F       line (default) or file: each puzzle a puzzle file for sudoku,\n"
           "                       puzzle-0001.txt and on, in the folder of --output\n"
           "  -o, --output=DIR     the folder for --format file, made when missing\n"
           "  -s, --stats          print a summary on standard error at the end\n"
           "  -h, --help           print this help and exit\n"
           "  -V, --version        print the version and exit\n"
           "\n"
           "A puzzle file cannot hold a given 16, so 16x16 puzzles in files have none.\n"
           "Exit status: 0 when every puzzle was made and written, 1 when one could not be\n"
           "made with the rating asked for or the output could not be written, 2 for a usage\n"
           "error.\n";
}

Parsed ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    static const option kLong[] = {
        {"size", required_argument, nullptr, 'z'},
        {"block", required_argument, nullptr, 'b'},
        {"symmetry", required_argument, nullptr, 'y'},
        {"rating", required_argument, nullptr, 'r'},
        {"with-rating", optional_argument, nullptr, 'w'},
        {"seed", required_argument, nullptr, 'S'},
        {"jobs", required_argument, nullptr, 'j'},
        {"format", required_argument, nullptr, 'f'},
        {"output", required_argument, nullptr, 'o'},
        {"stats", no_argument, nullptr, 's'},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    options.jobs = program::DefaultJobs();
    int size = 0;
    int blockX = 0;
    int blockY = 0;
    bool outputGiven = false;
    program::StartOptions();
    for (;;) {
        optopt = 0;
        const int option = getopt_long(argc, argv, ":z:b:y:r:wS:j:f:o:shV", kLong, nullptr);
        if (option == -1) {
            break;
        }
        std::uint64_t number = 0;
        const std::string value = optarg != nullptr ? optarg : "";
        switch (option) {
            case 'z':
                size = value == "6"    ? 6
                       : value == "9"  ? 9
                       : value == "12" ? 12
                       : value == "16" ? 16
                                       : 0;
                if (size == 0) {
                    error = "the size must be 6, 9, 12 or 16: '" + value + "'";
                    return Parsed::kUsageError;
                }
                break;
            case 'b':
                if (!ReadBlockShape(value.c_str(), blockX, blockY)) {
                    error = "the block shape must be 3x2 or 2x3 (6x6), 4x3 or 3x4 (12x12): '" +
                            value + "'";
                    return Parsed::kUsageError;
                }
                break;
            case 'y': {
                const auto symmetry = generation::SymmetryOfWord(value);
                if (!symmetry) {
                    error = "the symmetry must be none, rotational, mirror or diagonal: '" + value +
                            "'";
                    return Parsed::kUsageError;
                }
                options.request.symmetry = *symmetry;
                break;
            }
            case 'r': {
                if (IsScaleRange(value)) {
                    generation::Request::ScaleRange range;
                    if (!ReadScaleRange(value, range, error)) {
                        return Parsed::kUsageError;
                    }
                    options.request.scaleRange = range;
                    break;
                }
                const auto rung = rating::RungOfWord(value);
                if (!rung) {
                    error =
                        "the rating must be singles, hidden-singles, locked-candidates, "
                        "subsets, fish or search: '" +
                        value + "'";
                    return Parsed::kUsageError;
                }
                options.request.rating = *rung;
                break;
            }
            case 'w':
                if (!ReadWithRating(optarg, options.withRating, options.withScale, error)) {
                    return Parsed::kUsageError;
                }
                break;
            case 'S':
                if (!ReadNumber(value.c_str(), 0, UINT64_MAX, number)) {
                    error = "the seed must be a whole number from 0 to " +
                            std::to_string(UINT64_MAX) + ": '" + value + "'";
                    return Parsed::kUsageError;
                }
                options.seed = number;
                options.seedGiven = true;
                break;
            case 'j':
                if (!ReadNumber(value.c_str(), 1, program::kMaxJobs, number)) {
                    error = program::JobsError(value);
                    return Parsed::kUsageError;
                }
                options.jobs = static_cast<int>(number);
                break;
            case 'f':
                if (value != "line" && value != "file") {
                    error = "the format must be line or file: '" + value + "'";
                    return Parsed::kUsageError;
                }
                options.format = value == "file" ? Format::kFile : Format::kLine;
                break;
            case 'o':
                if (value.empty()) {
                    error = "the output folder must not be empty";
                    return Parsed::kUsageError;
                }
                options.output = value;
                outputGiven = true;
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
    if (optind < argc) {
        if (!ReadNumber(argv[optind], 0, UINT64_MAX, options.count)) {
            error = "the number of puzzles must be a whole number from 0: '" +
                    std::string(argv[optind]) + "'";
            return Parsed::kUsageError;
        }
        if (optind + 1 < argc) {
            error = "one number of puzzles at most: '" + std::string(argv[optind + 1]) + "'";
            return Parsed::kUsageError;
        }
    }
    if (blockX != 0 && size == 0) {
        size = blockX * blockY;
    }
    options.request.size = size == 0 ? 9 : size;
    if (blockX == 0) {
        DefaultBlock(options.request);
    } else if (blockX * blockY != options.request.size) {
        error = "a block of " + std::to_string(blockX) + "x" + std::to_string(blockY) +
                " does not fit size " + std::to_string(options.request.size);
        return Parsed::kUsageError;
    } else {
        options.request.blockX = blockX;
        options.request.blockY = blockY;
    }
    if (options.format == Format::kFile) {
        if (!outputGiven) {
            error = "--format file needs --output DIR";
            return Parsed::kUsageError;
        }
        if (options.withRating || options.withScale) {
            error = "--with-rating is for the line format; a puzzle file holds only the grid";
            return Parsed::kUsageError;
        }
        options.request.withoutSixteen = options.request.size == 16;
    } else if (outputGiven) {
        error = "--output is for --format file";
        return Parsed::kUsageError;
    }
    options.request.rate = options.withRating || options.stats;
    options.request.rateScale = options.withScale;
    return Parsed::kRun;
}

}  // namespace generate
