// The command line of sudoku-generate: how many puzzles, of which shape, symmetry and rating,
// written how, with which seed and how many threads.
#pragma once

#include <cstdint>
#include <string>

#include "program/command_line.h"
#include "strategies/generation/generator.h"

namespace generate {

enum class Format { kLine, kFile };

struct Options {
    std::uint64_t count = 1;
    generation::Request request;
    bool withRating = false;
    bool withScale = false;  // --with-rating=se: ER/EP/ED after each line
    std::uint64_t seed = 0;
    bool seedGiven = false;
    int jobs = 0;
    bool stats = false;
    Format format = Format::kLine;
    std::string output;  // the folder of --format file
    bool force = false;  // puzzle files already there may be replaced
};

// Reads the arguments into `options`; on kUsageError `error` says what is wrong.
program::Parsed ParseOptions(int argc, char** argv, Options& options, std::string& error);

// The text of --help.
const char* HelpText();

}  // namespace generate
