// What the answered lines came to, for --stats and the progress line.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/rating/rating.h"

namespace batch {

struct Tally {
    std::uint64_t puzzles = 0;
    std::uint64_t solved = 0;    // with at least one solution
    std::uint64_t none = 0;      // without a solution
    std::uint64_t multiple = 0;  // with two or more, known only when counting or checking
    std::uint64_t errors = 0;    // malformed lines and inputs that could not be read
    std::array<std::uint64_t, rating::kRungCount> ratings{};  // proper puzzles by rating

    void Add(const Tally& other) {
        puzzles += other.puzzles;
        solved += other.solved;
        none += other.none;
        multiple += other.multiple;
        errors += other.errors;
        for (int rung = 0; rung < rating::kRungCount; ++rung) {
            ratings[rung] += other.ratings[rung];
        }
    }
};

}  // namespace batch
