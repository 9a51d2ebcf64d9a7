/*
 * Turns puzzle files and command-line options into the collections that the benchmarks and tools
 * work on. Options are cut out of argc and argv as they are read, so the caller must do this
 * before it hands the remaining arguments to another parser or counts them. A folder becomes a
 * sorted list of files, each file a list of equally sized grids, and each list can then be
 * rewritten under a seed. No state is kept between calls.
 */
#include "bench/collection.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "one_line/block_shape.h"
#include "one_line/parse_line.h"

namespace bench {
namespace {

// The block shapes of the file's 6 x 6 and 12 x 12 puzzles: the one its name gives, else the
// programs' defaults.
one_line::BlockShapes ShapesOfFile(const std::filesystem::path& path) {
    one_line::BlockShape named;
    if (one_line::BlockShapeInName(path.filename().string(), named)) {
        // The size is not known until lines are read, so a named shape fills both the 6 x 6 and
        // the 12 x 12 slot.
        return {named, named};
    }
    return {one_line::DefaultBlockShape(6), one_line::DefaultBlockShape(12)};
}

}  // namespace

Collection ReadCollection(const std::filesystem::path& path) {
    const one_line::BlockShapes shapes = ShapesOfFile(path);
    Collection collection;
    std::ifstream in(path);
    std::string line;
    one_line::Puzzle puzzle;
    std::string message;
    // A file that cannot be opened ends the loop at once and gives an empty collection of size 0.
    while (std::getline(in, line)) {
        // Size 0 means that no puzzle has been accepted yet; from the first one on, its size
        // decides which lines stay.
        if (one_line::IsCopiedLine(line, true) ||
            one_line::ParseLine(line, true, shapes, puzzle, message) !=
                one_line::LineKind::kPuzzle ||
            (collection.size != 0 && puzzle.size != collection.size)) {
            continue;
        }
        collection.size = puzzle.size;
        collection.blockX = puzzle.blockX;
        collection.blockY = puzzle.blockY;
        // Zeroed first, since a smaller grid fills only the front: 36 cells for a 6 x 6 puzzle.
        Cells cells{};
        // 16 ("G") becomes an empty cell, as the program reads no character for 16.
        std::transform(
            puzzle.cells.begin(),
            puzzle.cells.begin() + static_cast<std::ptrdiff_t>(puzzle.size) * puzzle.size,
            cells.begin(), [](int value) { return value == kMaxSize ? 0 : value; });
        collection.puzzles.push_back(cells);
    }
    return collection;
}

int WholeNumber(const char* text) {
    int number = 0;
    const char* end = text + std::strlen(text);
    // Trailing text is ignored, so "12abc" gives 12, while a leading space or plus sign gives 0. A
    // minus sign is accepted, so callers must expect negative numbers.
    if (std::from_chars(text, end, number).ec != std::errc{}) {
        return 0;
    }
    return number;
}

const char* TakeOption(int& argc, char** argv, const std::string& name) {
    // The closing "=" keeps "orientation" from matching "--orientations=3" or
    // "--orientation-seed=7".
    const std::string flag = "--" + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0) {
            const char* value = argv[i] + flag.size();
            // Closes the gap by moving the later pointers down one place. The returned value
            // points into the argument's own text, which does not move. Only the first match is
            // taken; a repeated option stays in the arguments.
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return value;
        }
    }
    return nullptr;
}

namespace {

std::filesystem::path PuzzleFolder(int& argc, char** argv) {
    if (const char* folder = TakeOption(argc, argv, "puzzles"); folder != nullptr) {
        return folder;
    }
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv("SUDOKU_PUZZLES"); env != nullptr && *env != '\0') {
        return env;
    }
    return std::filesystem::path(SUDOKU_SOURCE_DIR) / "bench" / "puzzles";
}

}  // namespace

std::vector<std::filesystem::path> CollectionFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txt" && name.find("-solutions") == std::string::npos) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes the order of the runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::filesystem::path> PuzzleFiles(int& argc, char** argv) {
    const std::filesystem::path folder = PuzzleFolder(argc, argv);
    std::vector<std::filesystem::path> files = CollectionFiles(folder);
    if (files.empty()) {
        std::fprintf(stderr, "no puzzle collections in %s; nothing to measure\n",
                     folder.string().c_str());
    }
    return files;
}

Orientations OrientationOptions(int& argc, char** argv) {
    Orientations orientations;
    if (const char* count = TakeOption(argc, argv, "orientations"); count != nullptr) {
        orientations.count = std::max(0, WholeNumber(count));
    }
    if (const char* seed = TakeOption(argc, argv, "orientation-seed"); seed != nullptr) {
        // Text without a number gives seed 0 here, not the default 1, which holds only when the
        // option is absent.
        orientations.seed = std::strtoull(seed, nullptr, 10);
    }
    return orientations;
}

Collection Rewritten(const Collection& collection, int orientation, std::uint64_t seed,
                     std::vector<grid::Orientation>* rewrites) {
    if (rewrites != nullptr) {
        rewrites->clear();
    }
    // The copy carries over size and block shape, and is already the result for orientation 0 or
    // below, where the loop does not run and `rewrites` stays empty.
    Collection rewritten = collection;
    for (std::size_t i = 0; orientation > 0 && i < collection.puzzles.size(); ++i) {
        const grid::Orientation rewrite =
            grid::RandomOrientation(collection.size, collection.blockX, collection.blockY,
                                    grid::PuzzleSeed(seed, orientation, static_cast<long>(i)));
        grid::Rewrite(rewrite, collection.puzzles[i].data(), rewritten.puzzles[i].data());
        if (rewrites != nullptr) {
            rewrites->push_back(rewrite);
        }
    }
    return rewritten;
}

std::deque<MeasuredCollection> MeasuredCollections(int& argc, char** argv) {
    const std::vector<std::filesystem::path> files = PuzzleFiles(argc, argv);
    const Orientations orientations = OrientationOptions(argc, argv);
    std::deque<MeasuredCollection> collections;
    for (const std::filesystem::path& file : files) {
        const Collection written = ReadCollection(file);
        if (written.puzzles.empty()) {
            continue;
        }
        for (int k = 0; k <= orientations.count; ++k) {
            std::string name = file.stem().string();
            if (k > 0) {
                // solve_bench searches benchmark names for "/orientation:" and reads the number
                // after it, so both must change together. With a count of 2, hard.txt gives
                // "hard", "hard/orientation:1" and "hard/orientation:2".
                name += "/orientation:" + std::to_string(k);
            }
            collections.push_back({name, Rewritten(written, k, orientations.seed)});
        }
    }
    return collections;
}

}  // namespace bench
