// The folder and the names of --format file: puzzle-0001.txt and on, padded to the width of the
// run's largest number so that they sort as they were made.
#pragma once

#include <cstdint>
#include <string>

namespace generate {

// The digits of a run's file numbers: 4, or those of `count` when it has more.
int NameWidth(std::uint64_t count);

// The name of the file of puzzle `index` (from 0) in `folder`, numbers `width` digits wide.
std::string FileName(const std::string& folder, std::uint64_t index, int width);

// Makes `folder` when it is missing; false with the reason in `error`, also when it is there
// but no folder.
bool MakeFolder(const std::string& folder, std::string& error);

// The first file of the run of `count` puzzles that is already in `folder`, by its number; empty
// when none is (or the folder cannot be read, which the first write then reports).
std::string FirstInTheWay(const std::string& folder, std::uint64_t count, int width);

}  // namespace generate
