/*
 * Turns the command line into Options. ParseOptions builds a table of options whose functions
 * check a value as it is read and store it in `options` or in local flags. Rules that involve
 * several options are checked after the parse, since options may come in any order, and only then
 * is the mode settled. Failures are put into words here, but printing them is left to the caller.
 */
#include "batch/options.h"

#include <climits>
#include <cstdint>

#include "batch/scale_options.h"
#include "program/option_values.h"

namespace batch {
namespace {

// Long-only, numbered past the scale's options.
constexpr int kShardOption = kJsonOption + 1;

// The shape for its size; a second one for the same size would silently win, so it is refused.
// 9 x 9 and 16 x 16 have one shape each, which is taken but changes nothing.
bool SetBlockShape(one_line::BlockShape shape, Options& options,
                   std::vector<one_line::BlockShape>& given, std::string& error) {
    // 3x2 and 2x3 both give 6, so they compete for the same place.
    const int size = shape.x * shape.y;
    for (const one_line::BlockShape kept : given) {
        if (kept.x * kept.y == size) {
            error = "--block given twice for " + std::to_string(size) + "x" + std::to_string(size) +
                    " puzzles: " + one_line::NameOf(kept) + " and " + one_line::NameOf(shape);
            return false;
        }
    }
    // Kept for 9x9 and 16x16 as well, so a second --block=3x3 is refused although the first
    // changed nothing.
    given.push_back(shape);
    if (size == 6) {
        options.blocks.six = shape;
    } else if (size == 12) {
        options.blocks.twelve = shape;
    }
    return true;
}

}  // namespace

// Written out by hand: the names, defaults and bounds in this text have to be changed together
// with the table in ParseOptions and the readers it calls.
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
           "                      1x12 for 12x12 (3x3 and 4x4, the only ones of 9x9 and\n"
           "                      16x16, are taken too); once for each size\n"
           "  -j, --jobs=N        answer with N threads, 1 to 1024 (default: one per CPU it\n"
           "                      may run on)\n"
           "      --shard=K/N     answer only the K-th of N shares of the FILEs (regular files),\n"
           "                      so that shares 1 to N, joined in order, answer them all\n"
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

program::Parsed ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    // Set before the parse so that --jobs overrides it.
    options.jobs = program::DefaultJobs();
    bool counting = false;
    bool checking = false;
    bool rating = false;
    bool limited = false;
    ScaleOptions scale;
    std::vector<one_line::BlockShape> given;
    // The functions in the table refer to the locals above and to the parameters, so the table
    // must not be used after this call ends.
    const std::vector<program::Option> table = {
        {"count", 'c', false, program::Flag(counting)},
        {"check", 'k', false, program::Flag(checking)},
        {"rate", 'r', true,
         [&](const char* value, std::string& message) {
             // Set for --rate and --rate=se alike. What the value asks for goes into `scale`; this
             // flag decides the mode only if the scale leaves it at kSolve.
             rating = true;
             return ReadScaleRate(value, scale, message);
         },
         true},
        {"limit", 'l', true,
         [&](const char* value, std::string& message) {
             std::uint64_t number = 0;
             if (!program::ReadNumber(value, {"the limit", 1, LONG_MAX}, number, message)) {
                 return false;
             }
             // The bounds 1 to LONG_MAX given to ReadNumber make this conversion lossless.
             options.limit = static_cast<long>(number);
             // Recorded apart because the number alone cannot tell an explicit --limit=2 from the
             // default.
             limited = true;
             return true;
         }},
        {"block", 'b', true,
         [&](const char* value, std::string& message) {
             one_line::BlockShape shape;
             // `shape` is used only once ReadBlockShape has accepted the value: && stops at the
             // first failure, whose message then stands.
             return program::ReadBlockShape(value, shape, message) &&
                    SetBlockShape(shape, options, given, message);
         }},
        {"jobs", 'j', true,
         [&](const char* value, std::string& message) {
             return program::ReadJobs(value, options.jobs, message);
         }},
        {"stats", 's', false, program::Flag(options.stats)},
        {"shard", kShardOption, true,
         [&](const char* value, std::string& message) {
             // ReadShard tells only success or failure, so the message is put together here.
             if (ReadShard(value, options.shard)) {
                 return true;
             }
             message = "the shard must be K/N with 1 <= K <= N <= " + std::to_string(kMaxShards) +
                       ", such as 2/8: '" + std::string(value) + "'";
             return false;
         }},
        {"explain", kExplainOption, false, program::Flag(scale.explain)},
        {"hint", kHintOption, false, program::Flag(scale.hint)},
        {"json", kJsonOption, false, program::Flag(scale.json)},
    };
    const program::Parsed parsed =
        program::ParseCommandLine(argc, argv, table, options.inputs, error);
    // Any result but kRun goes straight back, without the checks of combinations below.
    if (parsed != program::Parsed::kRun) {
        return parsed;
    }
    // Adding the flags counts the modes asked for: --rate with --count gives 2 and is refused.
    // With a scale option, combinations are left to CheckScaleOptions, which is told whether
    // --count or --check was given.
    if (!scale.Any() &&
        static_cast<int>(counting) + static_cast<int>(checking) + static_cast<int>(rating) > 1) {
        error = rating ? "--rate excludes --count and --check"
                       : "--count and --check exclude each other";
        return program::Parsed::kUsageError;
    }
    // Applies beside scale options too: --hint --limit=5 is refused here.
    if (limited && !counting) {
        error = "--limit works only with --count";
        return program::Parsed::kUsageError;
    }
    if (!CheckScaleOptions(scale, counting || checking, options, error)) {
        return program::Parsed::kUsageError;
    }
    // CheckScaleOptions has had `options` before this, so a mode other than kSolve is kept;
    // otherwise the flags decide. Without a scale option at most one flag is set by now, so their
    // order does not matter. `options` must come in with kSolve, or its mode would win over the
    // flags.
    options.mode = options.mode != Mode::kSolve ? options.mode
                   : counting                   ? Mode::kCount
                   : checking                   ? Mode::kCheck
                   : rating                     ? Mode::kRate
                                                : Mode::kSolve;
    // Run loops over the inputs and would read nothing from an empty list; Feed takes "-" as
    // standard input.
    if (options.inputs.empty()) {
        options.inputs.emplace_back("-");
    }
    return program::Parsed::kRun;
}

}  // namespace batch
