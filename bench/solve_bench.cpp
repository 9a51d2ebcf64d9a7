// Puzzles per second of the whole solve (the three phases, the search and the loop's messages,
// with standard output sent to /dev/null), one benchmark per puzzle collection.
//
// The collections are the *.txt files of a folder, one puzzle per line: --puzzles=DIR, else the
// environment variable SUDOKU_PUZZLES, else the few hundred of each kind in bench/puzzles. A line's
// length gives the size; 16 ("G") becomes an empty cell; a 6 x 6 or 12 x 12 file names its block
// shape "-x<width>y<height>" in its file name, otherwise 3 x 2 and 6 x 2 are taken.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "main/solve_puzzle.h"

namespace {

using Cells = std::array<int, kMaxCells>;

struct Collection {
    int size = 0;
    int blockX = 0;
    int blockY = 0;
    std::vector<Cells> puzzles;
};

int CellValue(char ch) {
    if (ch >= '1' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return 0;  // '0', and 'G' for 16, which the program reads as an empty cell
}

void SetShape(Collection& collection, const std::string& name) {
    const int size = collection.size;
    const std::size_t marker = name.find("-x");
    if ((size == 6 || size == 12) && marker != std::string::npos && marker + 4 < name.size() &&
        name[marker + 3] == 'y') {
        collection.blockX = name[marker + 2] - '0';
        collection.blockY = name[marker + 4] - '0';
    } else if (size == 6 || size == 12) {
        collection.blockX = size / 2;
        collection.blockY = 2;
    } else {
        collection.blockX = static_cast<int>(std::lround(std::sqrt(size)));
        collection.blockY = collection.blockX;
    }
}

// The puzzles of one file; empty when the file holds none of a size the program reads.
Collection ReadCollection(const std::filesystem::path& path) {
    Collection collection;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const int size = static_cast<int>(std::lround(std::sqrt(line.size())));
        if (size * size != static_cast<int>(line.size()) || size < 6 || size > kMaxSize ||
            (collection.size != 0 && size != collection.size)) {
            continue;
        }
        collection.size = size;
        Cells cells{};
        std::transform(line.begin(), line.end(), cells.begin(), CellValue);
        collection.puzzles.push_back(cells);
    }
    SetShape(collection, path.filename().string());
    return collection;
}

// Sends standard output to /dev/null while it lives.
class DiscardedOutput {
  public:
    DiscardedOutput() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~DiscardedOutput() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    DiscardedOutput(const DiscardedOutput&) = delete;
    DiscardedOutput& operator=(const DiscardedOutput&) = delete;

  private:
    int saved_;
};

void SolveCollection(benchmark::State& state, const Collection& collection) {
    s_blockSizeX = collection.blockX;
    s_blockSizeY = collection.blockY;
    const DiscardedOutput discarded;
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        for (const Cells& puzzle : collection.puzzles) {
            Cells cells;  // only the grid's cells are read
            std::copy_n(puzzle.begin(), collection.size * collection.size, cells.begin());
            const auto start = std::chrono::steady_clock::now();
            SolvePuzzle(cells.data(), collection.size);
            slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
            benchmark::DoNotOptimize(cells);
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(collection.puzzles.size()));
    // The slowest single puzzle, in milliseconds.
    state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
}

// Grids that need no file: mostly empty, with two equal numbers in the first row (or, for
// "above", a value above the size), which no completion can pass. The search must say so at
// once instead of trying every completion.
Collection ConflictingGivens(int size, int blockX, int blockY, bool aboveSize) {
    Collection collection;
    collection.size = size;
    collection.blockX = blockX;
    collection.blockY = blockY;
    Cells cells{};
    cells[0] = aboveSize ? 15 : 1;
    cells[size - 1] = 1;
    collection.puzzles.push_back(cells);
    return collection;
}

std::filesystem::path PuzzleFolder(int& argc, char** argv) {
    const std::string flag = "--puzzles=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0) {
            std::filesystem::path folder = argv[i] + flag.size();
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return folder;
        }
    }
    if (const char* env = std::getenv("SUDOKU_PUZZLES"); env != nullptr && *env != '\0') {
        return env;
    }
    return std::filesystem::path(SUDOKU_SOURCE_DIR) / "bench" / "puzzles";
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = PuzzleFolder(argc, argv);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txt" && name.find("-solutions") == std::string::npos) {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "no puzzle collections in %s; nothing to measure\n",
                     folder.string().c_str());
    }
    std::sort(files.begin(), files.end());
    // Registered benchmarks keep a reference to their collection, so the list must not move.
    std::vector<Collection> collections;
    collections.reserve(files.size());
    for (const auto& file : files) {
        collections.push_back(ReadCollection(file));
        const Collection& collection = collections.back();
        if (collection.puzzles.empty()) {
            continue;
        }
        benchmark::RegisterBenchmark(("solve/" + file.stem().string()).c_str(), SolveCollection,
                                     std::cref(collection))
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    static const Collection conflicts[] = {
        ConflictingGivens(6, 3, 2, false),  ConflictingGivens(6, 3, 2, true),
        ConflictingGivens(9, 3, 3, false),  ConflictingGivens(12, 4, 3, false),
        ConflictingGivens(16, 4, 4, false),
    };
    for (const Collection& collection : conflicts) {
        const bool above = collection.puzzles.front()[0] > collection.size;
        const std::string name = "conflicting-givens/" + std::to_string(collection.size) + "x" +
                                 std::to_string(collection.size) + (above ? "-above-size" : "");
        benchmark::RegisterBenchmark(name.c_str(), SolveCollection, std::cref(collection))
            ->Unit(benchmark::kMicrosecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
