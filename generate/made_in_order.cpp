/*
 * Spreads the making of puzzles over a pool while one caller takes them out in index order. HandIn
 * gives each free place the next run of indices, Make fills it on a pool thread, and Next empties
 * the oldest run, releases its place and calls HandIn again. The threads share two atomics,
 * `stopping_` and `givenUp_`, which tell them what is no longer wanted.
 */
#include "generate/made_in_order.h"

#include <algorithm>

namespace generate {

MadeInOrder::MadeInOrder(const generation::Generator& generator, std::uint64_t seed,
                         std::uint64_t count, int jobs, int run)
    : generator_(generator),
      seed_(seed),
      count_(count),
      run_(static_cast<std::uint64_t>(std::max(run, 1))),
      // Room for a few runs a thread lets the others go on past a slow one.
      runs_(4 * static_cast<std::size_t>(jobs) + 2),
      pool_(jobs, runs_.size(), [this](std::size_t place) { Make(runs_[place]); }) {
    // Threads may call Make from here on, so every member must already be built.
    HandIn();
}

MadeInOrder::~MadeInOrder() {
    // Set before the members are destroyed, so that threads in the middle of a puzzle see it and
    // the pool need not wait for them to finish.
    stopping_ = true;
}

void MadeInOrder::Make(Run& run) {
    for (std::size_t i = 0; i < run.results.size(); ++i) {
        const std::uint64_t index = run.first + i;
        // Strictly greater: puzzles before the one given up on are still handed out first, so they
        // must be finished.
        const auto unwanted = [this, index] { return stopping_ || index > givenUp_; };
        Result& result = run.results[i];
        result.found = !unwanted() && generator_.Make(seed_, index, result.made, unwanted);
        if (!result.found && !unwanted()) {
            std::uint64_t first = givenUp_;
            // Keeps the smallest index: after 7, a 4 replaces it and a 9 does not. A failed
            // exchange reloads `first`.
            while (index < first && !givenUp_.compare_exchange_weak(first, index)) {
            }
        }
    }
}

void MadeInOrder::HandIn() {
    while (handedIn_ < count_) {
        const auto place = pool_.TryAcquire();
        if (!place) {
            return;
        }
        Run& run = runs_[*place];
        run.first = handedIn_;
        // With runs of 16 and a count of 40 the sizes are 16, 16 and 8.
        run.results.resize(std::min(run_, count_ - handedIn_));  // no sum past count_
        handedIn_ += run.results.size();
        pool_.Submit(*place);
    }
}

// The caller should stop at the first result not found, as later ones may have been abandoned.
bool MadeInOrder::Next(Result& result, bool& waited) {
    if (handedOut_ == count_) {
        return false;
    }
    if (current_ == nullptr) {
        const auto done = pool_.Oldest();
        if (!done) {
            return false;
        }
        current_ = &runs_[done->place];
        waited = done->waited;
        next_ = 0;
    } else {
        waited = false;
    }
    result = current_->results[next_];
    ++handedOut_;
    if (++next_ == current_->results.size()) {
        // Dropped before the release, since HandIn may refill the same place at once.
        current_ = nullptr;
        pool_.Release();
        HandIn();
    }
    return true;
}

}  // namespace generate
