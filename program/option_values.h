// The values of options that sudoku-batch and sudoku-generate read alike, so that the two accept
// and refuse the same texts: whole numbers within bounds, the jobs, block shapes.
#pragma once

#include <cstdint>
#include <string>

#include "one_line/block_shape.h"

namespace program {

// What a whole number stands for, as a message names it ("the jobs"), and its bounds.
struct Bounds {
    const char* what;
    std::uint64_t low;
    std::uint64_t high;
};

// The whole of `text` as a decimal number within `bounds`: digits only, no sign and no spaces.
// Otherwise false, with a message in `error` that names both bounds.
bool ReadNumber(const char* text, const Bounds& bounds, std::uint64_t& number, std::string& error);

// The most threads -j takes.
inline constexpr int kMaxJobs = 1024;

// The number of CPUs the process may run on (its affinity mask, as nproc counts them), at most
// kMaxJobs; one when it cannot be told.
int DefaultJobs();

// The value of -j, from 1 to kMaxJobs.
bool ReadJobs(const char* text, int& jobs, std::string& error);

// The value of --block: one of one_line::AllBlockShapes, the message listing them otherwise.
bool ReadBlockShape(const char* text, one_line::BlockShape& shape, std::string& error);

}  // namespace program
