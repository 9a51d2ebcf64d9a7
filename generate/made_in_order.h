// Puzzles made on a pool of threads and handed out in index order. Only a window of puzzles
// ahead of the one handed out is made, so memory does not grow with the count asked for.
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
    // Makes puzzles 0 .. count - 1 of the run seeded `seed` with `jobs` threads.
    MadeInOrder(const generation::Generator& generator, std::uint64_t seed, std::uint64_t count,
                int jobs);
    ~MadeInOrder();
    MadeInOrder(const MadeInOrder&) = delete;
    MadeInOrder& operator=(const MadeInOrder&) = delete;

    // The next puzzle in index order, waiting for it; `waited` says whether it had to. False
    // when all have been handed out.
    bool Next(Result& result, bool& waited);

  private:
    struct Slot {
        Result result;
        bool done = false;
    };

    void Work();

    const generation::Generator& generator_;
    std::uint64_t seed_;
    std::uint64_t count_;
    std::mutex mutex_;
    std::condition_variable made_;
    std::condition_variable room_;
    std::vector<Slot> slots_;
    std::uint64_t claimed_ = 0;
    std::uint64_t taken_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace generate
