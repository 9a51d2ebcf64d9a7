#include "program/end_on_signal.h"

#include <pthread.h>

#include <ctime>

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
        // The program ends anyway, but a signal that came before the wake still gets its answer.
        sigset_t ending;
        sigemptyset(&ending);
        sigaddset(&ending, SIGINT);
        sigaddset(&ending, SIGTERM);
        const timespec now{};
        received = sigtimedwait(&ending, nullptr, &now);
        if (received < 0) {
            return;
        }
    }
    last_();
    // The signal again, now with its default action and let through: the process ends by it.
    // Only that one: the wake may be pending too, sent by the destructor meanwhile, and would
    // end the process by its own default action first.
    signal(received, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, received);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(received);
}

}  // namespace program
