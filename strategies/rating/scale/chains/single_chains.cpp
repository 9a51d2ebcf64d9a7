#include "strategies/rating/scale/chains/chain_finders.h"

namespace rating::scale::chains {

// The forcing chains first: they are cheap to find, and the best of them bounds how long a
// cycle is worth following. A cycle rated alike wins, as it would tried first.
bool FindCycleOrForcingChain(const Position& position, int ceiling, Step& step) {
    const bool chain = FindForcingChain(position, ceiling, step);
    Step cycle;
    if (FindCycle(position, chain ? step.rating + 1 : ceiling, cycle)) {
        step = std::move(cycle);
        return true;
    }
    return chain;
}

}  // namespace rating::scale::chains
