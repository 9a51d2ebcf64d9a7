/*
 * Searches a position's branches under both link rules, at a base of 80, keeping the best step the
 * ceiling lets through.
 */
#include "strategies/rating/scale/chains/branches.h"
#include "strategies/rating/scale/chains/chain_finders.h"

namespace rating::scale::chains {

bool FindMultipleChain(const Position& position, int ceiling, Step& step) {
    Best best(step, ceiling);
    const Branching branching{.rules = {.x = true, .y = true}, .base = 80};
    FindBranches(position, branching, best);
    return best.Have();
}

}  // namespace rating::scale::chains
