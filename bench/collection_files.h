// Where the benchmarks find their puzzle collections.
#pragma once

#include <filesystem>
#include <vector>

// The collections' folder: --puzzles=DIR, which is taken out of the arguments, else the
// environment variable SUDOKU_PUZZLES, else ../shared/puzzles beside the checkout.
std::filesystem::path PuzzleFolder(int& argc, char** argv);

// The folder's *.txt files but the solution lists, sorted; says so on standard error when there
// are none.
std::vector<std::filesystem::path> CollectionFiles(const std::filesystem::path& folder);
