// The techniques below chains, applied to the board a dynamic chain's assumptions leave: what
// dynamic forcing chains (+) add to the links when the links alone give nothing more. Each
// candidate they take off rests on the candidates the assumptions took off from the cells
// that make the pattern.
#pragma once

#include <vector>

#include "strategies/rating/scale/technique.h"

namespace rating::scale::chains {

struct RuleStep {
    int cell = 0;
    int number = 0;
    std::vector<int> parents;  // off nodes
    // Where a chain within the chain takes the candidate: that chain's complexity, and which of
    // the pass's chains it is (its candidates share one).
    int nested = 0;
    int chain = -1;
};

// The candidates the first technique that finds any takes off `left` (each cell's candidates
// as the assumptions leave them; the board's are where they started): pointing and claiming,
// then hidden and naked pairs, X-wings, then the same of three, then of four. Each candidate
// once, with what the first pattern that takes it rests on.
void ApplyBoardRules(const Position& position, const std::vector<NumberSet>& left,
                     std::vector<RuleStep>& steps);

}  // namespace rating::scale::chains
