#include "strategies/rating/scale/chain_techniques.h"

#include <array>

#include "strategies/rating/scale/chains/chain_finders.h"

namespace rating::scale {
namespace {

// The chain techniques in the scale's order, each with the least rating it gives.
constexpr std::array kChains = {
    Technique{65, chains::FindCycleOrForcingChain},  // cycles from 6.5, forcing chains from 6.6
    Technique{75, FindAlignedTripleExclusion},
    Technique{75, chains::FindNishioChain},
    Technique{80, chains::FindMultipleChain},
    Technique{85, chains::FindDynamicChain},
    Technique{90, chains::FindDynamicPlusOrNestedChain},
};

// The scale takes its chains as it takes every technique: the first technique, in its order,
// that finds a step gives the step, its lowest-rated one, even where a later technique would
// find one rated lower (a dynamic chain of 9.3 goes before a dynamic chain (+) of 9.2, a
// forcing chain of 7.7 before a Nishio chain of 7.6). So the chains are tried here, in that
// order, as one technique.
bool FindFirstChain(const Position& position, int ceiling, Step& step) {
    for (const Technique& technique : kChains) {
        if (technique.lowest >= ceiling) {
            return false;
        }
        if (technique.find(position, ceiling, step)) {
            return true;
        }
    }
    return false;
}

constexpr std::array kChainTechniques = {Technique{65, FindFirstChain}};

}  // namespace

std::span<const Technique> ChainTechniques() {
    return kChainTechniques;
}

}  // namespace rating::scale
