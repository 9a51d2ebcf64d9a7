// Ends the program on SIGINT or SIGTERM after a last word, as the signal itself would have.
#pragma once

#include <csignal>

#include <atomic>
#include <functional>
#include <thread>

namespace program {

class EndOnSignal {
  public:
    // Blocks SIGINT and SIGTERM (and SIGUSR1, which stops the waiting) in the calling thread,
    // and so in every thread it starts later, and waits for them on a thread of its own: there
    // `last` runs, then the signal ends the process with the status the shell expects of it.
    // Construct it before any other thread.
    explicit EndOnSignal(std::function<void()> last);
    // Stops waiting and lets the signals through again; one that came meanwhile acts then.
    ~EndOnSignal();
    EndOnSignal(const EndOnSignal&) = delete;
    EndOnSignal& operator=(const EndOnSignal&) = delete;

  private:
    void Wait();

    std::function<void()> last_;
    sigset_t signals_{};
    sigset_t previous_{};
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace program
