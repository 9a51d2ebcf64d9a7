#include "generate/made_in_order.h"

namespace generate {

MadeInOrder::MadeInOrder(const generation::Generator& generator, std::uint64_t seed,
                         std::uint64_t count, int jobs)
    // Room for a few puzzles a thread lets the others go on past a slow one.
    : generator_(generator), seed_(seed), count_(count), slots_(8 * jobs + 8) {
    for (int i = 0; i < jobs; ++i) {
        threads_.emplace_back(&MadeInOrder::Work, this);
    }
}

MadeInOrder::~MadeInOrder() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    room_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void MadeInOrder::Work() {
    const std::uint64_t window = slots_.size();
    for (;;) {
        std::uint64_t index = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            room_.wait(lock, [&] {
                return stopping_ || claimed_ >= count_ || claimed_ - taken_ < window;
            });
            if (stopping_ || claimed_ >= count_) {
                return;
            }
            index = claimed_++;
        }
        Result result;
        result.found = generator_.Make(seed_, index, result.made);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            Slot& slot = slots_[index % window];
            slot.result = result;
            slot.done = true;
        }
        made_.notify_all();
    }
}

bool MadeInOrder::Next(Result& result, bool& waited) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (taken_ >= count_) {
        return false;
    }
    Slot& slot = slots_[taken_ % slots_.size()];
    waited = !slot.done;
    made_.wait(lock, [&] { return slot.done; });
    result = slot.result;
    slot.done = false;
    ++taken_;
    lock.unlock();
    room_.notify_all();
    return true;
}

}  // namespace generate
