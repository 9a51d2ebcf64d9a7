// Prints the search's answer for every puzzle of the collections given, one line per puzzle:
// the completed grid (the search's smallest completion of the puzzle as read), or "none". Two
// builds agree on a collection exactly when their outputs are the same, so recording the answers
// of one build and comparing a later build's with `cmp` checks whole collections.
//
// With --orientation=K (and --orientation-seed=S, as for the benchmarks), each puzzle is
// rewritten as in orientation K of the benchmarks, solved so, and its answer mapped back to the
// puzzle as written: for a puzzle with one solution that is the same line as the written order's.
//
// Usage: search_answers [--orientation=K [--orientation-seed=S]] FILE... (or a folder)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/collection.h"
#include "one_line/write_line.h"
#include "strategies/search/smallest_completion.h"
#include "support/orientation.h"

namespace {

void PrintAnswers(const std::filesystem::path& file, int orientation, std::uint64_t seed) {
    std::vector<grid::Orientation> rewrites;
    const bench::Collection collection =
        bench::Rewritten(bench::ReadCollection(file), orientation, seed, &rewrites);
    for (std::size_t i = 0; i < collection.puzzles.size(); ++i) {
        bench::Cells puzzle = collection.puzzles[i];
        const bool found =
            search::CompleteSmallest(puzzle.data(), collection.size, collection.blockX,
                                     collection.blockY, search::SearchBudget(collection.size));
        if (found && !rewrites.empty()) {
            const bench::Cells solved = puzzle;
            grid::MapBack(rewrites[i], solved.data(), puzzle.data());
        }
        std::printf("%s\n",
                    found
                        ? one_line::LineOf(puzzle.data(), collection.size * collection.size).c_str()
                        : "none");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* orientation = bench::TakeOption(argc, argv, "orientation");
    const bench::Orientations seed = bench::OrientationOptions(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s [--orientation=K [--orientation-seed=S]] FILE... (or a folder "
                     "of collections)\n",
                     argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        const std::vector<std::filesystem::path> files =
            std::filesystem::is_directory(path) ? bench::CollectionFiles(path)
                                                : std::vector<std::filesystem::path>{path};
        for (const auto& file : files) {
            PrintAnswers(file, orientation == nullptr ? 0 : bench::WholeNumber(orientation),
                         seed.seed);
        }
    }
    return 0;
}
