#include "strategies/search/any_shape/solver_threads.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace search::any_shape {
namespace {

class SolverThreads {
  public:
    void Run(const std::function<void()>& job) {
        Job pending(job);
        std::unique_lock lock(mutex_);
        queue_.push_back(&pending);
        // A thread told to wake may not have taken its job yet: a new one starts whenever more
        // jobs wait than threads do.
        if (queue_.size() > idle_ && started_ < kSolverThreads) {
            try {
                // Never joined: the threads wait for work until the process ends.
                std::thread([this] { Serve(); }).detach();
                ++started_;
            } catch (const std::system_error&) {
                if (started_ == 0) {
                    // No thread to be had: the job runs here rather than wait for none.
                    queue_.pop_back();
                    lock.unlock();
                    job();
                    return;
                }
            }
        }
        work_.notify_one();
        pending.finished.wait(lock, [&pending] { return pending.done; });
        lock.unlock();
        if (pending.error) {
            std::rethrow_exception(pending.error);
        }
    }

  private:
    struct Job {
        explicit Job(const std::function<void()>& job) : run(job) {}
        const std::function<void()>& run;
        bool done = false;
        std::exception_ptr error;
        std::condition_variable finished;
    };

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            work_.wait(lock, [this] { return !queue_.empty(); });
            --idle_;
            Job* job = queue_.front();
            queue_.pop_front();
            lock.unlock();
            try {
                job->run();
            } catch (...) {
                job->error = std::current_exception();
            }
            lock.lock();
            job->done = true;
            job->finished.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<Job*> queue_;  // waiting for a thread, oldest first
    std::size_t idle_ = 0;    // threads waiting for a job
    int started_ = 0;
};

// The solver threads of this process, never destroyed, so that they outlive everything that
// may still hand them work.
std::atomic<SolverThreads*> g_threads = nullptr;

// A child made by fork() has none of its parent's threads, and their lock may have been held at
// the fork: it starts threads of its own when it needs them.
void StartAfresh() {
    g_threads = new SolverThreads;
}

SolverThreads& Threads() {
    static const bool started = [] {
        StartAfresh();
        pthread_atfork(nullptr, nullptr, StartAfresh);
        return true;
    }();
    static_cast<void>(started);
    return *g_threads;
}

}  // namespace

void RunSolverJob(const std::function<void()>& job) {
    if (gettid() == getpid()) {
        job();
    } else {
        Threads().Run(job);
    }
}

}  // namespace search::any_shape
