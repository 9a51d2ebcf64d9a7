// Batches answered on the ordered pool's workers and written, on a writer thread of their own,
// in the order they were handed in.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "batch/batch.h"
#include "program/ordered_pool.h"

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
    void WriteLoop();

    Write write_;
    std::vector<Batch> batches_;  // by the pool's place
    std::atomic<bool> failed_ = false;
    program::OrderedPool pool_;
    std::thread writer_;
};

}  // namespace batch
