/*
 * Makes runs of puzzles on worker threads and passes them on in order through a ring of slots. One
 * mutex guards the counters and the slots: Work claims a run, makes it without the lock and stores
 * it, while Next waits for the slot of run taken_, and once that is used up frees it for a later
 * run. One thread at a time may call Next.
 */
#include "generate/made_in_order.h"

#include <algorithm>

namespace generate {

// For 100 puzzles in runs of 16, runs_ is 115 / 16 = 7, the last run holding 4; 8 jobs get 34
// slots.
MadeInOrder::MadeInOrder(const generation::Generator& generator, std::uint64_t seed,
                         std::uint64_t count, int jobs, int run)
    : generator_(generator),
      seed_(seed),
      count_(count),
      run_(static_cast<std::uint64_t>(std::max(run, 1))),
      runs_((count + run_ - 1) / run_),
      // Room for a few runs a thread lets the others go on past a slow one.
      slots_(4 * static_cast<std::size_t>(jobs) + 2) {
    for (int i = 0; i < jobs; ++i) {
        threads_.emplace_back(&MadeInOrder::Work, this);
    }
}

MadeInOrder::~MadeInOrder() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a thread about to sleep cannot miss it.
        stopping_ = true;
    }
    room_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void MadeInOrder::Work() {
    const std::uint64_t window = slots_.size();
    std::vector<Result> results;
    for (;;) {
        std::uint64_t run = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The window keeps runs from sharing a slot: with 34 slots, run 34 waits until run 0
            // has left slot 0.
            room_.wait(
                lock, [&] { return stopping_ || claimed_ >= runs_ || claimed_ - taken_ < window; });
            if (stopping_ || claimed_ >= runs_) {
                return;
            }
            run = claimed_++;
        }
        const std::uint64_t first = run * run_;
        results.resize(std::min(run_, count_ - first));
        for (std::size_t i = 0; i < results.size(); ++i) {
            results[i].found = generator_.Make(seed_, first + i, results[i].made);
        }
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            Slot& slot = slots_[run % window];
            slot.results.swap(results);
            slot.done = true;
        }
        made_.notify_one();  // only the thread handing out waits for runs
    }
}

bool MadeInOrder::Next(Result& result, bool& waited) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (taken_ >= runs_) {
        return false;
    }
    Slot& slot = slots_[taken_ % slots_.size()];
    waited = !slot.done;
    made_.wait(lock, [&] { return slot.done; });
    result = slot.results[next_];
    if (++next_ < slot.results.size()) {
        return true;
    }
    // Reset before the lock is released, or the next run in this slot would look finished.
    slot.done = false;
    next_ = 0;
    ++taken_;
    lock.unlock();
    room_.notify_one();  // one run's room for one thread
    return true;
}

}  // namespace generate
