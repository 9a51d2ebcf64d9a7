// How much there is to read, known beforehand only for regular files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace batch {

// The bytes left to read in all of `inputs` ("-" is standard input, from where it stands), or 0
// when one of them is not a regular file (a pipe, a terminal) or cannot be looked at.
std::uint64_t InputBytes(const std::vector<std::string>& inputs);

}  // namespace batch
