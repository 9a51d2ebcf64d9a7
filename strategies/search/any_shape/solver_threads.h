// Where the SAT solvers run. A solver holds megabytes on a hard 16 x 16 grid, and what it frees
// stays in the heap of the thread that ran it (each thread has a heap of its own), scattered
// among what the thread keeps, where no other thread reuses it. Run on a few threads kept for
// them, the solvers reuse the same heaps one after another, and a process with many threads
// holds the memory of those few solvers only (docs/search-any-shape-measurements.md, last
// section, has the figures).
#pragma once

#include <functional>

namespace search::any_shape {

// Threads kept for the solvers of the threads other than the main one; more jobs wait for one.
// Each thread holds about as much as the largest solver it has run, ready for the next.
inline constexpr int kSolverThreads = 2;

// Runs `job`, which makes and uses a solver, and returns when it is done; what it throws is
// thrown here. On the main thread it runs right there: a single-threaded program keeps one heap
// and stays single-threaded, which spares every allocation a lock. Elsewhere it runs on one of
// the solver threads, started when first needed.
void RunSolverJob(const std::function<void()>& job);

}  // namespace search::any_shape
