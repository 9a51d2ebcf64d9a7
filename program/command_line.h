// The options sudoku-batch and sudoku-generate read alike, and the errors getopt_long reports
// for either.
#pragma once

#include <string>

namespace program {

// The most threads -j takes.
inline constexpr long kMaxJobs = 1024;

// One thread per core, or one when the number of cores is not known.
int DefaultJobs();

// Readies getopt_long for a fresh parse of a command line, reporting nothing itself.
void StartOptions();

// The message for what getopt_long returned for a bad option, ':' (an option without its value)
// or '?' (an unknown option, named by its letter or, when long, as written), given the argv it
// parses.
std::string OptionError(int option, char** argv);

// The message for a value of -j that is not a number from 1 to kMaxJobs.
std::string JobsError(const std::string& value);

}  // namespace program
