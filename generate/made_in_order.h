// Puzzles made on the ordered pool and handed out in index order. A job is a run of consecutive
// puzzles, so that fast ones meet at the lock once a run rather than once a puzzle, and only a
// window of runs ahead of the one handed out is made, so memory does not grow with the count
// asked for. Once a puzzle is given up on, the puzzles after it are no longer wanted: the
// threads making them stop at their next try.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "program/ordered_pool.h"
#include "strategies/generation/generator.h"

namespace generate {

struct Result {
    generation::Made made;
    bool found = false;  // false when the generator gave up on the rating
};

class MadeInOrder {
  public:
    // Makes puzzles 0 .. count - 1 of the run seeded `seed` with `jobs` threads, `run` puzzles
    // at a time (at least 1).
    MadeInOrder(const generation::Generator& generator, std::uint64_t seed, std::uint64_t count,
                int jobs, int run);
    // Stops every thread at its next try.
    ~MadeInOrder();
    MadeInOrder(const MadeInOrder&) = delete;
    MadeInOrder& operator=(const MadeInOrder&) = delete;

    // The next puzzle in index order, waiting for it; `waited` says whether it had to. False
    // when all have been handed out.
    bool Next(Result& result, bool& waited);

  private:
    struct Run {
        std::uint64_t first = 0;  // the index of its first puzzle
        std::vector<Result> results;
    };

    void Make(Run& run);
    void HandIn();  // as many runs as there are free places

    const generation::Generator& generator_;
    std::uint64_t seed_;
    std::uint64_t count_;
    std::uint64_t run_;
    std::uint64_t handedIn_ = 0;   // puzzles in runs handed in
    std::uint64_t handedOut_ = 0;  // puzzles handed out by Next
    std::vector<Run> runs_;        // by the pool's place
    const Run* current_ = nullptr;
    std::size_t next_ = 0;  // the next result of the current run to hand out
    std::atomic<std::uint64_t> givenUp_ = UINT64_MAX;  // the first index given up on so far
    std::atomic<bool> stopping_ = false;
    program::OrderedPool pool_;  // last, so that it stops first
};

}  // namespace generate
