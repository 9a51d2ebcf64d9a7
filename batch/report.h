// What sudoku-batch tells on standard error besides the messages: the progress line while it
// works, on a terminal only, and the summary of --stats.
#pragma once

#include <chrono>
#include <string>

#include "batch/options.h"
#include "batch/tally.h"

namespace batch {

class Progress {
  public:
    // Shows nothing unless `enabled` (standard error is a terminal).
    explicit Progress(bool enabled);
    // Redraws the line with the totals so far, a few times a second at most.
    void Update(const Tally& total);
    // Removes the line, so that what follows starts on a clean line.
    void Clear();

  private:
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
};

// "puzzles N, solved N, none N, multiple N, errors N, seconds S, puzzles per second R"; without
// multiple in the default mode, which does not count solutions; with --rate the proper puzzles of
// each rating after multiple ("singles N, hidden-singles N, ...").
std::string Summary(const Tally& total, Mode mode, double seconds);

}  // namespace batch
