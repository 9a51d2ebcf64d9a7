// Puzzles made on a pool of threads and handed out in index order. Threads take runs of
// consecutive puzzles, so that fast ones meet at the lock once a run rather than once a puzzle,
// and only a window of runs ahead of the one handed out is made, so memory does not grow with
// the count asked for.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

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
    ~MadeInOrder();
    MadeInOrder(const MadeInOrder&) = delete;
    MadeInOrder& operator=(const MadeInOrder&) = delete;

    // The next puzzle in index order, waiting for it; `waited` says whether it had to. False
    // when all have been handed out.
    bool Next(Result& result, bool& waited);

  private:
    struct Slot {
        std::vector<Result> results;
        bool done = false;
    };

    void Work();

    const generation::Generator& generator_;
    std::uint64_t seed_;
    std::uint64_t count_;
    std::uint64_t run_;
    std::uint64_t runs_;  // runs in all, the last one maybe shorter
    std::mutex mutex_;
    std::condition_variable made_;
    std::condition_variable room_;
    std::vector<Slot> slots_;
    std::uint64_t claimed_ = 0;  // runs
    std::uint64_t taken_ = 0;    // runs handed out whole
    std::uint64_t next_ = 0;     // the next puzzle of run taken_ to hand out
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace generate
