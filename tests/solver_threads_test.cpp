// The solver threads: jobs handed in from many threads at once run on at most kSolverThreads
// threads of their own, each to its end before its caller goes on, those of the main thread on
// it; SAT counts made that way from many threads, and in a child made by fork(), agree with a
// brute-force count.
#include "strategies/search/any_shape/solver_threads.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "brute_force_count.h"
#include "random_grids.h"
#include "strategies/layout.h"
#include "strategies/search/any_shape/completion.h"

namespace {

using search::any_shape::kSolverThreads;
using search::any_shape::RunSolverJob;

constexpr int kCallers = 6;

TEST(SolverThreads, RunTheJobsOfManyThreadsOnAFewOfTheirOwn) {
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::mutex mutex;
    std::set<std::thread::id> ran;
    std::vector<int> done(kCallers, 0);
    std::vector<std::thread> callers;
    callers.reserve(kCallers);
    for (int c = 0; c < kCallers; ++c) {
        callers.emplace_back([&, c] {
            for (int job = 0; job < 10; ++job) {
                RunSolverJob([&] {
                    const int now = ++running;
                    most = std::max(most.load(), now);
                    {
                        const std::lock_guard lock(mutex);
                        ran.insert(std::this_thread::get_id());
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    --running;
                    ++done[c];
                });
                // The job is over once the call returns.
                EXPECT_EQ(done[c], job + 1);
            }
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    EXPECT_LE(most, kSolverThreads);
    EXPECT_LE(ran.size(), static_cast<std::size_t>(kSolverThreads));
    for (const std::thread::id id : ran) {
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(SolverThreads, RunTheJobsOfTheMainThreadOnIt) {
    std::thread::id ran;
    RunSolverJob([&ran] { ran = std::this_thread::get_id(); });
    EXPECT_EQ(ran, std::this_thread::get_id());
}

TEST(SolverThreads, ThrowWhatAJobThrowsInItsCaller) {
    std::thread caller([] {
        EXPECT_THROW(RunSolverJob([] { throw std::runtime_error("no memory"); }),
                     std::runtime_error);
        // The thread that ran it goes on with the next job.
        bool ran = false;
        RunSolverJob([&ran] { ran = true; });
        EXPECT_TRUE(ran);
    });
    caller.join();
}

TEST(SolverThreads, CountForManyThreadsAtOnceAsABruteForceDoes) {
    const GridShape shape{9, 3, 3};
    const Layout& layout = *LayoutFor(shape.size, shape.x, shape.y);
    std::mt19937 random(91);
    std::vector<Cells> grids;
    std::vector<long> expected;
    for (int round = 0; round < 4 * kCallers; ++round) {
        Cells cells = RandomSolvedGrid(shape, random);
        EmptyCells(cells, shape.size, 0.4 + 0.1 * (round % 3), false, random);
        expected.push_back(BruteForceCount(cells, shape.size, shape.x, shape.y, 25));
        grids.push_back(cells);
    }
    std::vector<long> counted(grids.size(), 0);
    std::vector<std::thread> callers;
    callers.reserve(kCallers);
    for (int c = 0; c < kCallers; ++c) {
        callers.emplace_back([&, c] {
            for (std::size_t g = c; g < grids.size(); g += kCallers) {
                // No branch of the own count: the SAT solver counts each grid.
                counted[g] =
                    search::any_shape::CountGridCompletions(grids[g].data(), layout, 25, 0);
            }
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    for (std::size_t g = 0; g < grids.size(); ++g) {
        EXPECT_EQ(counted[g], expected[g]) << RowsOf(grids[g], shape.size);
    }
}

// A child made by fork() has none of the solver threads of its parent, which has started them.
TEST(SolverThreads, ServeAChildMadeByFork) {
    std::thread([] { RunSolverJob([] {}); }).join();
    const GridShape shape{9, 3, 3};
    const Layout& layout = *LayoutFor(shape.size, shape.x, shape.y);
    std::mt19937 random(92);
    Cells cells = RandomSolvedGrid(shape, random);
    EmptyCells(cells, shape.size, 0.6, false, random);
    const long expected = BruteForceCount(cells, shape.size, shape.x, shape.y, 25);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);  // a child left waiting for threads it does not have ends here
        long counted = 0;
        std::thread([&] {
            counted = search::any_shape::CountGridCompletions(cells.data(), layout, 25, 0);
        }).join();
        _exit(counted == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
