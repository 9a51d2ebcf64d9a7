// The progress line a program draws on standard error while it works: redrawn in place a few
// times a second, and removed before anything else is written there and at the end.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>

namespace program {

// True when the progress line belongs on `errorDescriptor`: it is a terminal, and
// `outputDescriptor` is not that same terminal, where the line would mix with the output.
bool ShowsProgress(int errorDescriptor, int outputDescriptor);

class ProgressLine {
  public:
    // Draws nothing unless `enabled`.
    explicit ProgressLine(bool enabled);
    // Draws the line `text` gives for the seconds since the start: at once the first time, then
    // a few times a second at most, when `text` is not called.
    void Update(const std::function<std::string(double seconds)>& text);
    // Removes the line, so that what follows starts on a clean line.
    void Clear();
    // Removes the line for good: nothing is drawn after it, from any thread.
    void Stop();

  private:
    void Erase();  // with the lock held

    std::mutex mutex_;
    bool enabled_;
    bool shown_ = false;
    bool drawn_ = false;  // drawn at least once
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace program
