/*
 * Draws a text on standard error and redraws it in place. Update, Clear and Stop hold one mutex
 * throughout, so the text callback must not call them on the same object. Stop also clears
 * enabled_, which later Updates check.
 */
#include "program/progress_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace program {
namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

}  // namespace

bool ShowsProgress(int errorDescriptor, int outputDescriptor) {
    if (isatty(errorDescriptor) == 0) {
        return false;
    }
    if (isatty(outputDescriptor) == 0) {
        return true;
    }
    struct stat error {};
    struct stat output {};
    // A failed fstat counts as a different terminal, so the line is shown.
    return fstat(errorDescriptor, &error) != 0 || fstat(outputDescriptor, &output) != 0 ||
           error.st_rdev != output.st_rdev;
}

ProgressLine::ProgressLine(bool enabled)
    : enabled_(enabled), start_(std::chrono::steady_clock::now()), last_(start_) {}

void ProgressLine::Update(const std::function<std::string(double seconds)>& text) {
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    // 150 ms after a drawing this returns; drawn_ lets the first call through at once.
    if (!enabled_ || (drawn_ && now - last_ < kRedrawEvery)) {
        return;
    }
    last_ = now;
    drawn_ = true;
    // One write for the whole line, so that nothing else lands inside it.
    std::string line = "\r";
    line += text(std::chrono::duration<double>(now - start_).count());
    line += "\033[K";
    std::fputs(line.c_str(), stderr);
    shown_ = true;
}

void ProgressLine::Clear() {
    const std::lock_guard lock(mutex_);
    Erase();
}

void ProgressLine::Stop() {
    const std::lock_guard lock(mutex_);
    Erase();
    enabled_ = false;
}

void ProgressLine::Erase() {
    if (shown_) {
        std::fputs("\r\033[K", stderr);
        // drawn_ stays set, so a Clear does not shorten the wait for the next drawing.
        shown_ = false;
    }
}

}  // namespace program
