// Puzzles per second of the whole solve (the three phases, the search and the loop's messages,
// with standard output sent to /dev/null), one benchmark per puzzle collection.
//
// The collections are the *.txt files of a folder, one puzzle per line: --puzzles=DIR, else the
// environment variable SUDOKU_PUZZLES, else the few hundred of each kind in bench/puzzles; see
// collection.h for how a line is read. With --orientations=K (and --orientation-seed=S) each
// collection is measured also in K rewritten orientations, every puzzle rewritten as an
// equivalent one of its own (support/orientation.h), and the run ends with each collection's rate
// per orientation, the worst of them, and the worst against the best.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "bench/collection.h"
#include "grid/block_size.h"
#include "grid/grid.h"
#include "main/solve_puzzle.h"
#include "strategies/search/smallest_completion.h"

namespace {

using bench::Cells;
using bench::Collection;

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

using Clock = std::chrono::steady_clock;

// Solves a copy of the puzzle as the program would, with its output discarded; its time.
Clock::duration SolveOnce(const Collection& collection, const Cells& puzzle) {
    Cells cells;  // only the grid's cells are read
    std::copy_n(puzzle.begin(), collection.size * collection.size, cells.begin());
    const auto start = Clock::now();
    SolvePuzzle(cells.data(), collection.size);
    const auto time = Clock::now() - start;
    benchmark::DoNotOptimize(cells);
    return time;
}

// Besides puzzles per second: the slowest puzzle as each puzzle's best time over at least
// kTimedPasses passes, then the largest of those, so that one preempted run does not count; and
// the search's work, which does not depend on the machine: branches per puzzle and the share of
// puzzles solved without any.
constexpr int kTimedPasses = 3;

void SolveCollection(benchmark::State& state, const Collection& collection) {
    s_blockSizeX = collection.blockX;
    s_blockSizeY = collection.blockY;
    const DiscardedOutput discarded;
    const std::size_t count = collection.puzzles.size();
    std::vector<Clock::duration> best(count, Clock::duration::max());
    int passes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            best[i] = std::min(best[i], SolveOnce(collection, collection.puzzles[i]));
        }
        ++passes;
    }
    for (; passes < kTimedPasses; ++passes) {
        for (std::size_t i = 0; i < count; ++i) {
            best[i] = std::min(best[i], SolveOnce(collection, collection.puzzles[i]));
        }
    }
    long branches = 0;
    long withoutBranch = 0;
    for (const Cells& puzzle : collection.puzzles) {
        const long before = search::BranchesOnThisThread();
        SolveOnce(collection, puzzle);
        const long spent = search::BranchesOnThisThread() - before;
        branches += spent;
        withoutBranch += spent == 0 ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    const auto slowest = *std::max_element(best.begin(), best.end());
    state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
    state.counters["branches"] = static_cast<double>(branches) / static_cast<double>(count);
    state.counters["no_branch_share"] =
        static_cast<double>(withoutBranch) / static_cast<double>(count);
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

// The report that --benchmark_format asks for, as the library would make it, and at the end, for
// every collection measured in several orientations, the rate and slowest puzzle of each, the
// worst rate and the worst against the best: after the console's table on standard output, on
// standard error after JSON or CSV, so that what reads those gets them whole.
class OrientationSummary : public benchmark::BenchmarkReporter {
  public:
    OrientationSummary() : display_(benchmark::CreateDefaultDisplayReporter()) {}
    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        display_->ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const std::size_t marker = name.find("/orientation:");
            if (run.run_type != Run::RT_Iteration || name.rfind("solve/", 0) != 0) {
                continue;
            }
            // solve/COLLECTION, then /orientation:K and the time's suffixes.
            const std::string collection = name.substr(0, name.find('/', 6));
            const auto rate = run.counters.find("items_per_second");
            const auto slowest = run.counters.find("slowest_ms");
            if (rate != run.counters.end() && slowest != run.counters.end()) {
                figures_[collection].push_back(
                    {marker == std::string::npos ? 0
                                                 : bench::WholeNumber(name.c_str() + marker + 13),
                     rate->second.value, slowest->second.value});
            }
        }
    }
    void Finalize() override {
        display_->Finalize();
        std::fflush(stdout);
        std::FILE* out =
            dynamic_cast<benchmark::ConsoleReporter*>(display_) != nullptr ? stdout : stderr;
        for (const auto& [collection, figures] : figures_) {
            if (figures.size() < 2) {
                continue;
            }
            std::fprintf(out, "%s:", collection.c_str());
            double worst = figures.front().rate;
            double best = worst;
            for (const Figure& f : figures) {
                std::fprintf(out, " %d=%.0f/s(%.3fms)", f.orientation, f.rate, f.slowest);
                worst = std::min(worst, f.rate);
                best = std::max(best, f.rate);
            }
            std::fprintf(out, " worst=%.0f/s worst/best=%.3f\n", worst, worst / best);
        }
    }

  private:
    struct Figure {
        int orientation;
        double rate;
        double slowest;
    };
    // The library's own, kept by it for the whole run.
    benchmark::BenchmarkReporter* display_;
    std::map<std::string, std::vector<Figure>> figures_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::deque<bench::MeasuredCollection> collections =
        bench::MeasuredCollections(argc, argv);
    for (const bench::MeasuredCollection& measured : collections) {
        benchmark::RegisterBenchmark(("solve/" + measured.name).c_str(), SolveCollection,
                                     std::cref(measured.collection))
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
    OrientationSummary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
