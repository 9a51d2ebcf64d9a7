/*
 * Batches travel round a fixed set of reusable places: the caller acquires one, fills it and
 * submits it, a pool worker answers it, and the writer thread writes it and releases the place. A
 * failed write sets an atomic flag, which callers read through Flush or Failed.
 */
#include "batch/ordered_stream.h"

#include <utility>

namespace batch {

// The writer thread is the last member, so it starts only when everything WriteLoop uses has been
// built.
OrderedStream::OrderedStream(int workers, Work answer, Write write)
    : write_(std::move(write)),
      batches_(static_cast<std::size_t>(4 * workers + 2)),
      pool_(workers, batches_.size(),
            [this, answer = std::move(answer)](std::size_t place) { answer(batches_[place]); }),
      writer_(&OrderedStream::WriteLoop, this) {
    for (Batch& batch : batches_) {
        batch.items.reserve(Batch::kLines);
    }
}

OrderedStream::~OrderedStream() {
    pool_.Drain();
    pool_.Stop();
    writer_.join();
}

Batch& OrderedStream::Acquire() {
    Batch& batch = batches_[pool_.Acquire()];
    batch.Clear();
    return batch;
}

void OrderedStream::Submit(Batch& batch) {
    // The place is worked out from the address, so `batch` must be the element Acquire returned,
    // not a copy.
    pool_.Submit(static_cast<std::size_t>(&batch - batches_.data()));
}

bool OrderedStream::Flush() {
    pool_.Drain();
    return !failed_;
}

bool OrderedStream::Failed() {
    return failed_;
}

void OrderedStream::WriteLoop() {
    while (const auto done = pool_.Oldest()) {
        // After a failure the batches are only given back, so that nobody waits for them.
        if (!failed_ && !write_(batches_[done->place], done->caughtUp)) {
            failed_ = true;
        }
        batches_[done->place].Shrink();
        pool_.Release();
    }
}

}  // namespace batch
