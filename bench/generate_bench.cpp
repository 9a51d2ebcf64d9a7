// Puzzles made and rated per second on one thread: minimal puzzles of every shape, 9 x 9 ones of
// each rating a qqwing difficulty stands for, and the rater on the puzzle collections.
//
// The collections are those of solve_bench: --puzzles=DIR, else SUDOKU_PUZZLES, else
// bench/puzzles, in --orientations=K rewritten orientations too; see collection.h for how a line
// is read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "bench/collection.h"
#include "strategies/generation/generator.h"
#include "strategies/rating/rater.h"

namespace {

using bench::Cells;
using bench::Collection;
using Clock = std::chrono::steady_clock;

// One puzzle an iteration, each of its own index, so that a run makes different puzzles; the
// median time of one and the givens of the average puzzle besides the rate.
void Generate(benchmark::State& state, generation::Request request) {
    const generation::Generator generator(request);
    generation::Made made;
    std::vector<double> seconds;
    std::uint64_t index = 0;
    long givens = 0;
    long tries = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool found = generator.Make(1, index++, made);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (!found) {
            state.SkipWithError("gave up on the rating");
            return;
        }
        givens += std::count_if(made.puzzle.begin(), made.puzzle.end(),
                                [](int value) { return value != 0; });
        tries += made.tries;
        benchmark::DoNotOptimize(made);
    }
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    const auto made_count = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["median_us"] = *middle * 1e6;
    state.counters["us_per_cell"] = *middle * 1e6 / (request.size * request.size);
    state.counters["givens"] = static_cast<double>(givens) / made_count;
    state.counters["tries"] = static_cast<double>(tries) / made_count;
}

// Rates every puzzle of the collection once an iteration.
void RateCollection(benchmark::State& state, const Collection& collection) {
    const rating::Rater rater(collection.size, collection.blockX, collection.blockY);
    rating::Rating rating;
    long searched = 0;
    for (auto _ : state) {
        for (const Cells& puzzle : collection.puzzles) {
            rater.Rate(puzzle.data(), rating);
            searched += rating.hardest == rating::Rung::kSearch ? 1 : 0;
        }
    }
    const auto puzzles = static_cast<std::int64_t>(collection.puzzles.size());
    state.SetItemsProcessed(state.iterations() * puzzles);
    state.counters["search_share"] =
        static_cast<double>(searched) / static_cast<double>(state.iterations() * puzzles);
}

generation::Request Shape(int size, int blockX, int blockY) {
    generation::Request request;
    request.size = size;
    request.blockX = blockX;
    request.blockY = blockY;
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    const std::deque<bench::MeasuredCollection> collections =
        bench::MeasuredCollections(argc, argv);
    struct Named {
        const char* name;
        generation::Request request;
    };
    std::vector<Named> shapes = {
        {"generate/9x9", Shape(9, 3, 3)},         {"generate/6x6-x3y2", Shape(6, 3, 2)},
        {"generate/6x6-x2y3", Shape(6, 2, 3)},    {"generate/12x12-x4y3", Shape(12, 4, 3)},
        {"generate/12x12-x3y4", Shape(12, 3, 4)}, {"generate/16x16", Shape(16, 4, 4)},
    };
    generation::Request symmetric = Shape(9, 3, 3);
    symmetric.symmetry = generation::Symmetry::kRotational;
    shapes.push_back({"generate/9x9-rotational", symmetric});
    // The ratings qqwing's simple, easy, intermediate and expert stand for, and the two between.
    for (const rating::Rung rung :
         {rating::Rung::kSingles, rating::Rung::kHiddenSingles, rating::Rung::kLockedCandidates,
          rating::Rung::kSubsets, rating::Rung::kSearch}) {
        generation::Request rated = Shape(9, 3, 3);
        rated.rating = rung;
        static std::vector<std::string> names;
        names.reserve(8);
        names.push_back(std::string("generate/9x9-rating-") + rating::RungWord(rung));
        shapes.push_back({names.back().c_str(), rated});
    }
    for (const Named& shape : shapes) {
        benchmark::RegisterBenchmark(shape.name, Generate, shape.request)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const bench::MeasuredCollection& measured : collections) {
        benchmark::RegisterBenchmark(("rate/" + measured.name).c_str(), RateCollection,
                                     std::cref(measured.collection))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
