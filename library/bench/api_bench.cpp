// What a call through the library costs: puzzles per second of sudoku_solve through the shared
// library, beside the same search called in process as sudoku-batch calls it, and beside the
// whole solve of the sudoku program that solve_bench measures (the three phases, the search and
// the loop's messages, output discarded), one triple per collection. Each benchmark solves a
// fresh copy of every puzzle of the collection in turn.
//
// The collections are those of solve_bench: --puzzles=DIR, else $SUDOKU_PUZZLES, else
// bench/puzzles, in --orientations=K rewritten orientations too.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include <sudoku/sudoku.h>
#include "bench/collection.h"
#include "grid/block_size.h"
#include "grid/grid.h"
#include "main/solve_puzzle.h"
#include "strategies/search/smallest_completion.h"

namespace {

using bench::Cells;
using bench::Collection;

void ThroughTheLibrary(benchmark::State& state, const Collection& collection) {
    sudoku_shape* shape = nullptr;
    if (sudoku_shape_create(collection.size, collection.blockX, collection.blockY, &shape) !=
        SUDOKU_OK) {
        state.SkipWithError(sudoku_error_message());
        return;
    }
    Cells solution{};
    int solved = 0;
    for (auto _ : state) {
        for (const Cells& puzzle : collection.puzzles) {
            sudoku_solve(shape, puzzle.data(), solution.data(), &solved);
            benchmark::DoNotOptimize(solution);
        }
    }
    sudoku_shape_free(shape);
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(collection.puzzles.size()));
}

// The search as sudoku-batch's answer calls it: on a copy of the puzzle.
void InProcess(benchmark::State& state, const Collection& collection) {
    Cells cells{};
    const int count = collection.size * collection.size;
    for (auto _ : state) {
        for (const Cells& puzzle : collection.puzzles) {
            std::copy_n(puzzle.begin(), count, cells.begin());
            search::CompleteSmallest(cells.data(), collection.size, collection.blockX,
                                     collection.blockY, search::SearchBudget(collection.size));
            benchmark::DoNotOptimize(cells);
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(collection.puzzles.size()));
}

// solve_bench's whole solve, standard output sent to /dev/null while it runs.
void ProgramSolve(benchmark::State& state, const Collection& collection) {
    s_blockSizeX = collection.blockX;
    s_blockSizeY = collection.blockY;
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
    Cells cells{};
    const int count = collection.size * collection.size;
    for (auto _ : state) {
        for (const Cells& puzzle : collection.puzzles) {
            std::copy_n(puzzle.begin(), count, cells.begin());
            SolvePuzzle(cells.data(), collection.size);
            benchmark::DoNotOptimize(cells);
        }
    }
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(collection.puzzles.size()));
}

}  // namespace

int main(int argc, char** argv) {
    const std::deque<bench::MeasuredCollection> collections =
        bench::MeasuredCollections(argc, argv);
    for (const bench::MeasuredCollection& measured : collections) {
        for (const auto& [kind, run] :
             {std::pair{"library/", &ThroughTheLibrary}, std::pair{"in-process/", &InProcess},
              std::pair{"program-solve/", &ProgramSolve}}) {
            benchmark::RegisterBenchmark((kind + measured.name).c_str(), run,
                                         std::cref(measured.collection))
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->UseRealTime();
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
