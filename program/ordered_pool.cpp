/*
 * Runs work on a fixed number of places over several threads and gives the results back in order
 * of submission. A place travels from Acquire through Submit, a worker and Oldest to Release,
 * which frees it for reuse. One mutex guards the shared queues and flags. Oldest only looks at the
 * front job, so each one it returns needs a Release before the next call.
 */
#include "program/ordered_pool.h"

#include <utility>

namespace program {

OrderedPool::OrderedPool(int workers, std::size_t places, Work work)
    : work_(std::move(work)), finished_(places, false) {
    for (std::size_t place = places; place > 0; --place) {
        free_.push_back(place - 1);  // place 0 handed out first
    }
    for (int i = 0; i < workers; ++i) {
        threads_.emplace_back(&OrderedPool::WorkLoop, this);
    }
}

// Jobs being worked on are completed before the join; those still queued are dropped.
OrderedPool::~OrderedPool() {
    Stop();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

std::size_t OrderedPool::Acquire() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !free_.empty(); });
    const std::size_t place = free_.back();
    free_.pop_back();
    return place;
}

std::optional<std::size_t> OrderedPool::TryAcquire() {
    const std::lock_guard lock(mutex_);
    if (free_.empty()) {
        return std::nullopt;
    }
    const std::size_t place = free_.back();
    free_.pop_back();
    return place;
}

void OrderedPool::Submit(std::size_t place) {
    {
        const std::lock_guard lock(mutex_);
        // A reused place still carries true from its previous job, and Oldest would hand it back
        // before the work was done.
        finished_[place] = false;
        toDo_.push_back(place);
        inOrder_.push_back(place);
    }
    waiting_.notify_one();
}

std::optional<OrderedPool::Done> OrderedPool::Oldest() {
    std::unique_lock lock(mutex_);
    const auto ready = [this] { return !inOrder_.empty() && finished_[inOrder_.front()]; };
    const bool waited = !ready();
    done_.wait(lock, [&] { return ready() || stopping_; });
    // After Stop a finished front job is still returned; nothing comes back only when the front is
    // unfinished or absent.
    if (!ready()) {
        return std::nullopt;
    }
    // True when no finished job stands directly behind this one, so the next call would have to
    // wait.
    const bool caughtUp = inOrder_.size() == 1 || !finished_[inOrder_[1]];
    return Done{inOrder_.front(), waited, caughtUp};
}

void OrderedPool::Release() {
    {
        const std::lock_guard lock(mutex_);
        free_.push_back(inOrder_.front());
        inOrder_.pop_front();
    }
    // Both wait on one condition for different things, so waking a single thread could pick the
    // wrong one.
    released_.notify_all();  // Acquire and Drain
}

void OrderedPool::Drain() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return inOrder_.empty(); });
}

void OrderedPool::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    waiting_.notify_all();
    done_.notify_all();
}

void OrderedPool::WorkLoop() {
    for (;;) {
        std::size_t place = 0;
        {
            std::unique_lock lock(mutex_);
            waiting_.wait(lock, [this] { return !toDo_.empty() || stopping_; });
            if (stopping_) {
                return;
            }
            place = toDo_.front();
            toDo_.pop_front();
        }
        // Runs without the lock, so workers proceed side by side.
        work_(place);
        {
            const std::lock_guard lock(mutex_);
            finished_[place] = true;
        }
        done_.notify_one();  // only one takes jobs back
    }
}

}  // namespace program
