// The command line of sudoku-batch: what to answer, how many threads, which block shapes.
#pragma once

#include <string>
#include <vector>

namespace batch {

enum class Mode { kSolve, kCount, kCheck, kRate };

// Blocks `x` cells wide and `y` tall; 0 x 0 when not given.
struct BlockShape {
    int x = 0;
    int y = 0;
};

struct Options {
    Mode mode = Mode::kSolve;
    long limit = 2;     // solutions counted at most in --count
    int jobs = 0;       // worker threads
    BlockShape six;     // for 6 x 6 puzzles
    BlockShape twelve;  // for 12 x 12 puzzles
    bool stats = false;
    std::vector<std::string> inputs;  // in order; "-" is standard input
};

enum class Parsed { kRun, kHelp, kVersion, kUsageError };

// Reads the arguments into `options`; on kUsageError `error` says what is wrong.
Parsed ParseOptions(int argc, char** argv, Options& options, std::string& error);

// The text of --help.
const char* HelpText();

}  // namespace batch
