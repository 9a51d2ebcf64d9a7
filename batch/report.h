// What sudoku-batch tells on standard error besides the messages: the progress line while it
// works, and the summary of --stats.
#pragma once

#include <cstdint>
#include <string>

#include "batch/options.h"
#include "batch/tally.h"
#include "program/progress_line.h"

namespace batch {

// The progress line's text: the puzzles and errors so far and the puzzles per second; with
// `totalBytes` known (not 0), the share of them done and the time left at the rate so far.
std::string ProgressText(const Tally& total, double seconds, std::uint64_t bytesDone,
                         std::uint64_t totalBytes);

class Progress {
  public:
    // Shows nothing unless `enabled`. `totalBytes` is the size of the whole input, 0 when it is
    // not known beforehand.
    Progress(bool enabled, std::uint64_t totalBytes);
    // Draws the line with the totals so far: at once the first time, then a few times a second
    // at most.
    void Update(const Tally& total, std::uint64_t bytesDone);
    // Removes the line, so that what follows starts on a clean line.
    void Clear();
    // Removes the line for good: nothing is drawn after it, from any thread.
    void Stop();

  private:
    program::ProgressLine line_;
    std::uint64_t totalBytes_;
};

// "puzzles N, solved N, none N, errors N, seconds S, puzzles per second R" in the default mode;
// with --check, and with --count from a limit of 2, "unique N, multiple N" in place of solved;
// with --count --limit 1, which cannot tell one solution from more, "solvable N"; with --rate
// also the proper puzzles of each rating after multiple ("singles N, hidden-singles N, ...");
// with --rate=se and --explain those of each band of the scale (ScaleBandsText).
// With --rate=se and --explain, after multiple: the proper puzzles of each whole number of the
// scale and those beyond it, ", 0.x N, 1.x N, ..., 11.x N, beyond N".
std::string ScaleBandsText(const Tally& total);

std::string Summary(const Tally& total, Mode mode, long limit, double seconds);

}  // namespace batch
