// Cells written in the one-line puzzle form.
#pragma once

#include <string>

namespace one_line {

// Appends `count` cells to `out` without a line feed: "0" for an empty cell, "1" .. "9", then
// "A" .. "G" for 10 .. 16.
void AppendLine(const int* cells, int count, std::string& out);

// The same as a string of its own.
std::string LineOf(const int* cells, int count);

}  // namespace one_line
