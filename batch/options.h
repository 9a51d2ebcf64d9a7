// The command line of sudoku-batch: what to answer, how many threads, which block shapes.
#pragma once

#include <string>
#include <vector>

#include "batch/shard.h"
#include "one_line/block_shape.h"
#include "program/command_line.h"

namespace batch {

enum class Mode {
    kSolve,
    kCount,
    kCheck,
    kRate,
    kRateScale,  // --rate=se: ER/EP/ED on the field's scale
    kExplain,    // --explain: every step of the scale's solution, then ER/EP/ED
    kHint,       // --hint: the first step only
};

struct Options {
    Mode mode = Mode::kSolve;
    long limit = 2;                // solutions counted at most in --count
    int jobs = 0;                  // worker threads
    one_line::BlockShapes blocks;  // for 6 x 6 and 12 x 12 puzzles
    bool stats = false;
    Shard shard;                      // the share of the inputs to answer; 1/1 for all
    bool json = false;                // --json: --explain and --hint as one JSON object a puzzle
    std::vector<std::string> inputs;  // in order; "-" is standard input
};

// Reads the arguments into `options`; on kUsageError `error` says what is wrong.
program::Parsed ParseOptions(int argc, char** argv, Options& options, std::string& error);

// The text of --help.
const char* HelpText();

}  // namespace batch
