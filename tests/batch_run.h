// Runs the built sudoku-batch program on given input and keeps its two output streams apart.
#pragma once

#include <string>
#include <vector>

#include "test_grids.h"

struct BatchRun {
    std::string out;
    std::string err;
    int exitStatus = -1;  // -1 when the program did not exit normally
};

// Runs sudoku-batch with `args`, standard input read from a file holding `input`, in a fresh
// working directory.
BatchRun RunBatch(const std::vector<std::string>& args, const std::string& input);
