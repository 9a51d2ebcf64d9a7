// A puzzle's difficulty as a person meets it: the hardest technique of a fixed ladder that
// solving it needs, and how often each technique was used.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rating {

// The ladder, easiest first. The rater always takes the easiest rung that makes progress.
enum class Rung {
    kSingles,           // naked single: a cell with one candidate left
    kHiddenSingles,     // a number with one place left in a row, column or block
    kLockedCandidates,  // pointing and claiming, where a block meets a row or a column
    kSubsets,           // naked and hidden pairs, triples and quads
    kFish,              // X-wing, swordfish and jellyfish
    kSearch,            // none of the above makes progress: a cell is given its solution
};
inline constexpr int kRungCount = 6;

struct Rating {
    Rung hardest = Rung::kSingles;
    std::array<int, kRungCount> steps{};  // steps taken on each rung, in ladder order
};

// The word that names a rung: singles, hidden-singles, locked-candidates, subsets, fish, search.
const char* RungWord(Rung rung);
std::optional<Rung> RungOfWord(std::string_view word);

// The rating as written on one line: the hardest rung's word, then the steps of each rung in
// ladder order, separated by spaces, as in "subsets 41 12 2 1 0 0".
std::string RatingText(const Rating& rating);

}  // namespace rating
