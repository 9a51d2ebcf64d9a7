// Batches answered on a pool of worker threads and written in the order they were handed in.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "batch/batch.h"

namespace batch {

class OrderedStream {
  public:
    using Work = std::function<void(Batch&)>;
    // False stops the stream: output failed. `caughtUp` is true when no later batch is ready
    // yet, so that what was written should reach the reader now.
    using Write = std::function<bool(Batch& batch, bool caughtUp)>;

    // `answer` runs on the workers, `write` on one writer thread, batch after batch in order.
    // At most 4 x `workers` + 2 batches are held at once, so memory stays bounded. Room for
    // several batches a worker lets the others go on while one works through a slow puzzle.
    OrderedStream(int workers, Work answer, Write write);
    ~OrderedStream();
    OrderedStream(const OrderedStream&) = delete;
    OrderedStream& operator=(const OrderedStream&) = delete;

    // An empty batch to fill; waits while every batch is in use.
    Batch& Acquire();
    // Hands in the batch from the last Acquire.
    void Submit(Batch& batch);
    // Waits until every batch handed in is written. False when writing failed.
    bool Flush();
    bool Failed();

  private:
    struct Slot {
        Batch batch;
        std::uint64_t sequence = 0;
        bool done = false;
    };

    void AnswerLoop();
    void WriteLoop();

    Work answer_;
    Write write_;
    std::mutex mutex_;
    std::condition_variable workWaiting_;  // for the workers
    std::condition_variable answered_;     // for the writer
    std::condition_variable written_;      // for the thread that hands in batches
    std::vector<Slot> slots_;
    std::vector<Slot*> free_;
    std::deque<Slot*> waiting_;  // handed in, not yet taken by a worker
    std::deque<Slot*> inOrder_;  // handed in, not yet written, oldest first
    std::uint64_t nextSequence_ = 0;
    bool stopping_ = false;
    std::atomic<bool> failed_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace batch
