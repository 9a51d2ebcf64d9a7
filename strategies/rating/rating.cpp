/*
 * Converts rungs and ratings to text, and words back to rungs, through one shared table.
 */
#include "strategies/rating/rating.h"

namespace rating {
namespace {

// Indexed by the value of Rung, so the order must match the enum in both directions.
constexpr std::array<const char*, kRungCount> kWords = {
    "singles", "hidden-singles", "locked-candidates", "subsets", "fish", "search"};

}  // namespace

const char* RungWord(Rung rung) {
    return kWords[static_cast<int>(rung)];
}

std::optional<Rung> RungOfWord(std::string_view word) {
    for (int rung = 0; rung < kRungCount; ++rung) {
        if (word == kWords[rung]) {
            return static_cast<Rung>(rung);
        }
    }
    // Only an exact, case-sensitive match names a rung.
    return std::nullopt;
}

std::string RatingText(const Rating& rating) {
    std::string text = RungWord(rating.hardest);
    for (const int steps : rating.steps) {
        text += ' ';
        text += std::to_string(steps);
    }
    return text;
}

}  // namespace rating
