// What the answered lines came to, for --stats and the progress line.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/rating/rating.h"

namespace batch {

inline constexpr int kScaleBands = 12;

struct Tally {
    std::uint64_t puzzles = 0;
    std::uint64_t solved = 0;    // with at least one solution
    std::uint64_t none = 0;      // without a solution
    std::uint64_t multiple = 0;  // with two or more, known only when counting or checking
    std::uint64_t errors = 0;    // malformed lines and inputs that could not be read
    std::array<std::uint64_t, rating::kRungCount> ratings{};  // proper puzzles by rating
    // Proper puzzles by the whole number of their ER on the field's scale, 0 .. 11, and those
    // rated beyond it.
    std::array<std::uint64_t, kScaleBands> scaleBands{};
    std::uint64_t beyondScale = 0;

    void Add(const Tally& other) {
        puzzles += other.puzzles;
        solved += other.solved;
        none += other.none;
        multiple += other.multiple;
        errors += other.errors;
        for (int rung = 0; rung < rating::kRungCount; ++rung) {
            ratings[rung] += other.ratings[rung];
        }
        for (int band = 0; band < kScaleBands; ++band) {
            scaleBands[band] += other.scaleBands[band];
        }
        beyondScale += other.beyondScale;
    }
};

}  // namespace batch
