#include "batch/end_on_signal.h"

#include <pthread.h>

#include <utility>

namespace batch {

EndOnSignal::EndOnSignal(std::function<void()> last) : last_(std::move(last)) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    thread_ = std::thread(&EndOnSignal::Wait, this);
}

EndOnSignal::~EndOnSignal() {
    stopping_ = true;
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void EndOnSignal::Wait() {
    int received = 0;
    while (sigwait(&signals_, &received) != 0) {
    }
    if (stopping_) {
        return;
    }
    last_();
    // The signal again, now with its default action and let through: the process ends by it.
    signal(received, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
    raise(received);
}

}  // namespace batch
