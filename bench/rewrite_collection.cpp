// Writes a collection rewritten as orientation K of the benchmarks (bench/collection.h), one
// puzzle per line, 0 for an empty cell: the same rewrites for a peer solver to read as the
// benchmarks measure.
//
// Usage: rewrite_collection --orientation=K [--orientation-seed=S] FILE
#include <cstdio>

#include "bench/collection.h"
#include "one_line/write_line.h"

int main(int argc, char** argv) {
    const char* orientation = bench::TakeOption(argc, argv, "orientation");
    const bench::Orientations seed = bench::OrientationOptions(argc, argv);
    if (argc != 2 || orientation == nullptr) {
        std::fprintf(stderr, "usage: %s --orientation=K [--orientation-seed=S] FILE\n", argv[0]);
        return 2;
    }
    const bench::Collection collection = bench::Rewritten(
        bench::ReadCollection(argv[1]), bench::WholeNumber(orientation), seed.seed);
    for (const bench::Cells& puzzle : collection.puzzles) {
        std::printf("%s\n",
                    one_line::LineOf(puzzle.data(), collection.size * collection.size).c_str());
    }
    return 0;
}
