/*
 * Passes a fixed set of slots round a loop: from free_ to the thread that fills one, into waiting_
 * and inOrder_ on Submit, through a worker that marks it done, to the writer, and back to free_.
 * The queues and done flags are shared under mutex_, while answering and writing run outside it.
 * Workers may finish in any order; the writer takes only the front of inOrder_, which restores the
 * order of submission.
 */
#include "batch/ordered_stream.h"

#include <utility>

namespace batch {

OrderedStream::OrderedStream(int workers, Work answer, Write write)
    : answer_(std::move(answer)),
      write_(std::move(write)),
      slots_(static_cast<std::size_t>(4 * workers + 2)) {
    for (Slot& slot : slots_) {
        slot.batch.items.reserve(Batch::kLines);
        free_.push_back(&slot);
    }
    threads_.emplace_back(&OrderedStream::WriteLoop, this);
    for (int i = 0; i < workers; ++i) {
        threads_.emplace_back(&OrderedStream::AnswerLoop, this);
    }
}

OrderedStream::~OrderedStream() {
    // Must come before stopping_ is set: a stopping writer leaves as soon as the oldest batch is
    // not done, which would drop output still being answered.
    Flush();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workWaiting_.notify_all();
    answered_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

Batch& OrderedStream::Acquire() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return !free_.empty(); });
    Slot* slot = free_.back();
    free_.pop_back();
    lock.unlock();
    slot->batch.Clear();
    return slot->batch;
}

void OrderedStream::Submit(Batch& batch) {
    {
        const std::lock_guard lock(mutex_);
        for (Slot& slot : slots_) {
            if (&slot.batch == &batch) {
                slot.sequence = nextSequence_++;
                slot.done = false;
                waiting_.push_back(&slot);
                inOrder_.push_back(&slot);
                break;
            }
        }
    }
    workWaiting_.notify_one();
}

bool OrderedStream::Flush() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return inOrder_.empty() || failed_; });
    return !failed_;
}

bool OrderedStream::Failed() {
    return failed_;
}

void OrderedStream::AnswerLoop() {
    for (;;) {
        Slot* slot = nullptr;
        {
            std::unique_lock lock(mutex_);
            workWaiting_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
            // Empty here means stopping_ is set, so batches still queued are answered before a
            // worker leaves.
            if (waiting_.empty()) {
                return;
            }
            slot = waiting_.front();
            waiting_.pop_front();
        }
        answer_(slot->batch);
        {
            const std::lock_guard lock(mutex_);
            slot->done = true;
        }
        answered_.notify_one();
    }
}

void OrderedStream::WriteLoop() {
    for (;;) {
        Slot* slot = nullptr;
        bool caughtUp = false;
        bool failed = false;
        {
            std::unique_lock lock(mutex_);
            answered_.wait(lock, [this] {
                return (!inOrder_.empty() && inOrder_.front()->done) || stopping_;
            });
            if (inOrder_.empty() || !inOrder_.front()->done) {
                return;
            }
            slot = inOrder_.front();
            caughtUp = inOrder_.size() == 1 || !inOrder_[1]->done;
        }
        failed = failed_;
        // After a failure write_ is not called again, but the slot still goes back to free_;
        // otherwise Acquire would wait forever once the slots ran out.
        const bool written = !failed && write_(slot->batch, caughtUp);
        {
            const std::lock_guard lock(mutex_);
            failed_ = failed_ || !written;
            inOrder_.pop_front();
            free_.push_back(slot);
        }
        written_.notify_one();
    }
}

}  // namespace batch
