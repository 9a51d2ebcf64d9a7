#include "batch/report.h"

#include <cstdio>

namespace batch {
namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

double PerSecond(std::uint64_t count, double seconds) {
    return seconds > 0 ? static_cast<double>(count) / seconds : 0.0;
}

}  // namespace

Progress::Progress(bool enabled)
    : enabled_(enabled), start_(std::chrono::steady_clock::now()), last_(start_) {}

void Progress::Update(const Tally& total) {
    const auto now = std::chrono::steady_clock::now();
    if (!enabled_ || now - last_ < kRedrawEvery) {
        return;
    }
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::fprintf(stderr, "\rsudoku-batch: %llu puzzles, %llu errors, %.0f puzzles per second\033[K",
                 static_cast<unsigned long long>(total.puzzles),
                 static_cast<unsigned long long>(total.errors), PerSecond(total.puzzles, seconds));
    shown_ = true;
}

void Progress::Clear() {
    if (shown_) {
        std::fputs("\r\033[K", stderr);
        shown_ = false;
    }
}

std::string Summary(const Tally& total, Mode mode, double seconds) {
    std::string text = "puzzles " + std::to_string(total.puzzles) + ", solved " +
                       std::to_string(total.solved) + ", none " + std::to_string(total.none);
    if (mode != Mode::kSolve) {
        text += ", multiple " + std::to_string(total.multiple);
    }
    if (mode == Mode::kRate) {
        for (int rung = 0; rung < rating::kRungCount; ++rung) {
            text += std::string(", ") + rating::RungWord(static_cast<rating::Rung>(rung)) + " " +
                    std::to_string(total.ratings[rung]);
        }
    }
    char figures[96];
    std::snprintf(figures, sizeof figures, ", seconds %.3f, puzzles per second %.0f", seconds,
                  PerSecond(total.puzzles, seconds));
    return text + ", errors " + std::to_string(total.errors) + figures + "\n";
}

}  // namespace batch
