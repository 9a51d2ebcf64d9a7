#include "program/end_on_signal.h"

#include <pthread.h>

#include <utility>

namespace program {
namespace {

// Tells the waiting thread to stop. Sent from outside, it ends the program as it always did.
constexpr int kWake = SIGUSR1;

}  // namespace

EndOnSignal::EndOnSignal(std::function<void()> last) : last_(std::move(last)) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, kWake);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    thread_ = std::thread(&EndOnSignal::Wait, this);
}

EndOnSignal::~EndOnSignal() {
    stopping_ = true;
    pthread_kill(thread_.native_handle(), kWake);
    thread_.join();
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void EndOnSignal::Wait() {
    int received = 0;
    while (sigwait(&signals_, &received) != 0) {
    }
    if (received == kWake && stopping_) {
        return;
    }
    last_();
    // The signal again, now with its default action and let through: the process ends by it.
    signal(received, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
    raise(received);
}

}  // namespace program
