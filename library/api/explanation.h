// What a sudoku_explanation handle holds: the steps the scale's rater found, with the lists the
// API hands out, made once and read-only after.
#pragma once

#include <cstdint>
#include <vector>

#include "library/include/sudoku/sudoku.h"
#include "strategies/rating/scale/step.h"

struct sudoku_explanation {
    struct KeptStep {
        rating::scale::Step step;
        std::uint32_t code = 0;
        std::vector<sudoku_candidate> placements;
        std::vector<sudoku_candidate> eliminations;
    };

    // Keeps the steps, in their order.
    explicit sudoku_explanation(std::vector<rating::scale::Step>&& found);

    std::vector<KeptStep> steps;
};

namespace api {

// The code of a technique's name: its 32-bit FNV-1a hash, which depends on the name alone.
std::uint32_t TechniqueCode(const char* name);

}  // namespace api
