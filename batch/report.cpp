/*
 * Formats the running totals of a Tally as text for the progress line and the closing summary.
 * Small helpers turn counts, byte sizes and seconds into readable figures and guard against
 * division by zero. Progress keeps the input's total size and passes its line object a callback
 * that builds the text from the current totals.
 */
#include "batch/report.h"

#include <cmath>
#include <cstdio>

namespace batch {
namespace {

// A run with no measured time reports a rate of 0 instead of dividing by zero.
double PerSecond(std::uint64_t count, double seconds) {
    return seconds > 0 ? static_cast<double>(count) / seconds : 0.0;
}

// A size in bytes as people read it: "812 bytes", "4.0 MB".
std::string Bytes(std::uint64_t bytes) {
    static const char* const kUnits[] = {"kB", "MB", "GB", "TB"};
    if (bytes < 1000) {
        return std::to_string(bytes) + " bytes";
    }
    double value = static_cast<double>(bytes) / 1000;
    int unit = 0;
    // From 999.95 on, one decimal would round to "1000.0", so the next unit is taken: 999950 bytes
    // become "1.0 MB", while 999949 stay "999.9 kB". The bound on `unit` stops at TB, the last
    // entry.
    for (; value >= 999.95 && unit < 3; ++unit) {
        value /= 1000;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
    return text;
}

// "M:SS" or "H:MM:SS".
std::string Duration(double seconds) {
    // Rounding comes before the split into minutes and seconds, so 59.6 seconds give "1:00" and
    // never "0:60".
    const auto whole = static_cast<unsigned long long>(std::llround(seconds));
    char text[48];
    if (whole >= 3600) {
        std::snprintf(text, sizeof text, "%llu:%02llu:%02llu", whole / 3600, whole / 60 % 60,
                      whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%llu:%02llu", whole / 60, whole % 60);
    }
    return text;
}

}  // namespace

std::string ScaleBandsText(const Tally& total) {
    std::string text;
    for (int band = 0; band < kScaleBands; ++band) {
        text += ", " + std::to_string(band) + ".x " + std::to_string(total.scaleBands[band]);
    }
    return text + ", beyond " + std::to_string(total.beyondScale);
}

std::string ProgressText(const Tally& total, double seconds, std::uint64_t bytesDone,
                         std::uint64_t totalBytes) {
    char rate[48];
    std::snprintf(rate, sizeof rate, "%.0f/s", PerSecond(total.puzzles, seconds));
    std::string text = "sudoku-batch: " + std::to_string(total.puzzles) + " puzzles, " +
                       std::to_string(total.errors) + " errors, " + rate;
    if (totalBytes > 0) {
        // Capped at the total, so that the share stays at 1 or less and the time left cannot go
        // negative.
        bytesDone = bytesDone < totalBytes ? bytesDone : totalBytes;
        const double share = static_cast<double>(bytesDone) / static_cast<double>(totalBytes);
        // The cast cuts off the fraction, so 99.9 percent shows as 99% and 100% appears only at
        // the full total.
        text += ", " + std::to_string(static_cast<int>(share * 100)) + "% of " + Bytes(totalBytes);
        if (bytesDone > 0) {
            // The whole run is estimated as time over share: 30 seconds at a share of 0.25 make
            // 120, so "1:30 left". With no bytes done the share is 0 and no estimate is possible.
            text += ", " + Duration(seconds / share - seconds) + " left";
        }
    }
    return text;
}

Progress::Progress(bool enabled, std::uint64_t totalBytes)
    : line_(enabled), totalBytes_(totalBytes) {}

void Progress::Update(const Tally& total, std::uint64_t bytesDone) {
    // The lambda holds `total` and `bytesDone` by reference, so it must not be called after Update
    // has returned.
    line_.Update(
        [&](double seconds) { return ProgressText(total, seconds, bytesDone, totalBytes_); });
}

void Progress::Clear() {
    line_.Clear();
}

void Progress::Stop() {
    line_.Stop();
}

std::string Summary(const Tally& total, Mode mode, long limit, double seconds) {
    std::string text = "puzzles " + std::to_string(total.puzzles);
    if (mode == Mode::kSolve) {
        text += ", solved " + std::to_string(total.solved);
    } else if (mode == Mode::kCount && limit < 2) {
        text += ", solvable " + std::to_string(total.solved);  // a count of 1 is one or more
    } else {
        // A puzzle with several solutions is counted in `solved` as well as in `multiple`, so 10
        // solved with 3 multiple give "unique 7".
        text += ", unique " + std::to_string(total.solved - total.multiple) + ", multiple " +
                std::to_string(total.multiple);
    }
    if (mode == Mode::kRate) {
        for (int rung = 0; rung < rating::kRungCount; ++rung) {
            text += std::string(", ") + rating::RungWord(static_cast<rating::Rung>(rung)) + " " +
                    std::to_string(total.ratings[rung]);
        }
    }
    if (mode == Mode::kRateScale || mode == Mode::kExplain) {
        text += ScaleBandsText(total);
    }
    char figures[96];
    std::snprintf(figures, sizeof figures, ", seconds %.3f, puzzles per second %.0f", seconds,
                  PerSecond(total.puzzles, seconds));
    return text + ", none " + std::to_string(total.none) + ", errors " +
           std::to_string(total.errors) + figures + "\n";
}

}  // namespace batch
