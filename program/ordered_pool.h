// Jobs done on a pool of worker threads and taken back in the order they were handed in, for
// both companion programs: sudoku-batch's batches of lines, sudoku-generate's runs of puzzles.
// The jobs themselves stay with the caller, in a fixed number of places numbered from 0, so that
// memory is bounded whatever the input: the pool hands out free places, runs the work on those
// handed in, and gives them back oldest first.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace program {

class OrderedPool {
  public:
    using Work = std::function<void(std::size_t place)>;

    // Starts `workers` threads that run `work` on each place handed in, in `places` places.
    OrderedPool(int workers, std::size_t places, Work work);
    // Stops: jobs handed in and not yet started are dropped, those at work are waited for.
    ~OrderedPool();
    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;

    // A free place to fill, waiting while every place is in use.
    std::size_t Acquire();
    // A free place, or none when every place is in use.
    std::optional<std::size_t> TryAcquire();
    // Hands in the filled place for the workers.
    void Submit(std::size_t place);

    struct Done {
        std::size_t place;
        bool waited;    // it was not done yet when asked for
        bool caughtUp;  // the job after it is not done yet (or there is none)
    };
    // The oldest job handed in and not released, once it is done, waiting for it; none when
    // Stop was called and it is not done.
    std::optional<Done> Oldest();
    // Frees the place of the oldest job, which Oldest gave.
    void Release();
    // Waits until every job handed in has been released.
    void Drain();
    // Wakes whoever waits in Oldest; workers take no more jobs.
    void Stop();

  private:
    void WorkLoop();

    Work work_;
    std::mutex mutex_;
    std::condition_variable waiting_;   // for the workers
    std::condition_variable done_;      // for the one who takes jobs back
    std::condition_variable released_;  // for the one who hands them in
    std::vector<bool> finished_;        // by place
    std::vector<std::size_t> free_;
    std::deque<std::size_t> toDo_;     // handed in, not yet taken by a worker
    std::deque<std::size_t> inOrder_;  // handed in, not yet released, oldest first
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace program
