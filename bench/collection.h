// Puzzle collections as the benchmarks read them: one puzzle per line of a *.txt file.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "support/orientation.h"

namespace bench {

using Cells = std::array<int, kMaxCells>;

struct Collection {
    int size = 0;
    int blockX = 0;
    int blockY = 0;
    std::vector<Cells> puzzles;
};

// The puzzles of one file, read in the one-line form (one_line/parse_line.h); empty when the file
// holds none. The first puzzle gives the size, and lines of other sizes or no puzzle are left
// out; 16 ("G") becomes an empty cell; a 6 x 6 or 12 x 12 file names its block shape
// "-x<width>y<height>" in its file name, otherwise the programs' defaults, 3 x 2 and 4 x 3, are
// taken.
Collection ReadCollection(const std::filesystem::path& path);

// The puzzle files of a folder in name order, the lists of solutions left out.
std::vector<std::filesystem::path> CollectionFiles(const std::filesystem::path& folder);

// The collections a benchmark measures: those of --puzzles=DIR, which is taken out of the
// arguments, else of the folder in the environment variable SUDOKU_PUZZLES, else the few hundred
// of each kind in bench/puzzles. Says so on standard error when there are none.
std::vector<std::filesystem::path> PuzzleFiles(int& argc, char** argv);

// The value of --NAME=VALUE, taken out of the arguments; null when it is not there.
const char* TakeOption(int& argc, char** argv, const std::string& name);

// The whole number that `text` starts with; 0 when it starts with none or the number does not
// fit an int.
int WholeNumber(const char* text);

// Which rewritten orientations of each collection a run measures: --orientations=K (orientations
// 1 .. K, 0 being the collection as written) and --orientation-seed=S (default 1), both taken
// out of the arguments. The same K and S give the same rewrites in every benchmark and build.
struct Orientations {
    int count = 0;
    std::uint64_t seed = 1;
};
Orientations OrientationOptions(int& argc, char** argv);

// Orientation `orientation` of a collection: every puzzle rewritten as an equivalent one of its
// own (support/orientation.h), orientation 0 the collection as written. Each puzzle's rewrite is
// put into `rewrites` when it is given, so that answers can be mapped back.
Collection Rewritten(const Collection& collection, int orientation, std::uint64_t seed,
                     std::vector<grid::Orientation>* rewrites = nullptr);

// A collection a benchmark measures and its name: the file's stem, with "/orientation:K" after it
// for orientation K.
struct MeasuredCollection {
    std::string name;
    Collection collection;
};

// The collections of PuzzleFiles, each as written and then in the orientations of
// OrientationOptions, both of whose options it takes out of the arguments; files without a puzzle
// are left out. Benchmarks registered on its entries keep references to them, which a deque that
// only grows keeps valid.
std::deque<MeasuredCollection> MeasuredCollections(int& argc, char** argv);

}  // namespace bench
