#include "strategies/rating/scale/chains/chain_finders.h"

namespace rating::scale::chains {

// The forcing chains first: they are cheap to find, and the best of them bounds how long a
// cycle is worth following. Where a cycle takes a candidate, a forcing chain does too (from the
// candidate on, round the cycle, to the candidate off), so where no forcing chain is found no
// cycle is looked for. A cycle rated alike wins, as it would tried first.
bool FindCycleOrForcingChain(const Position& position, int ceiling, Step& step) {
    if (!FindForcingChain(position, ceiling, step)) {
        return false;
    }
    Step cycle;
    if (FindCycle(position, step.rating + 1, cycle)) {
        step = std::move(cycle);
    }
    return true;
}

}  // namespace rating::scale::chains
