// Prints the search's answer for every puzzle of the collections given, one line per puzzle:
// the completed grid (the search's smallest completion of the puzzle as read), or "none". Two
// builds agree on a collection exactly when their outputs are the same, so recording the answers
// of one build and comparing a later build's with `cmp` checks whole collections.
//
// Usage: search_answers FILE... (or a folder, for all its collections)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/collection.h"
#include "one_line/write_line.h"
#include "strategies/search/smallest_completion.h"

namespace {

void PrintAnswers(const std::filesystem::path& file) {
    const bench::Collection collection = bench::ReadCollection(file);
    const int cells = collection.size * collection.size;
    std::string line;
    for (bench::Cells puzzle : collection.puzzles) {
        const bool found =
            search::CompleteSmallest(puzzle.data(), collection.size, collection.blockX,
                                     collection.blockY, search::SearchBudget(collection.size));
        line.clear();
        if (found) {
            one_line::AppendLine(puzzle.data(), cells, line);
        }
        std::printf("%s\n", found ? line.c_str() : "none");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE... (or a folder of collections)\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        const std::vector<std::filesystem::path> files =
            std::filesystem::is_directory(path) ? bench::CollectionFiles(path)
                                                : std::vector<std::filesystem::path>{path};
        for (const auto& file : files) {
            PrintAnswers(file);
        }
    }
    return 0;
}
