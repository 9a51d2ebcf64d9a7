#include "strategies/rating/scale/chains/branches.h"
#include "strategies/rating/scale/chains/chain_finders.h"

namespace rating::scale::chains {

bool FindMultipleChain(const Position& position, int ceiling, Step& step) {
    bool have = false;
    const Branching branching{.rules = {.x = true, .y = true}, .base = 80};
    return FindBranches(position, branching, ceiling, step, have);
}

}  // namespace rating::scale::chains
