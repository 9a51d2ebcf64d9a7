#include "strategies/rating/scale/chain_techniques.h"

#include <array>

#include "strategies/rating/scale/chains/chain_finders.h"

namespace rating::scale {
namespace {

constexpr std::array kChainTechniques = {
    // Cycles from 6.5, forcing chains from 6.6, found together.
    Technique{65, chains::FindCycleOrForcingChain}, Technique{75, chains::FindNishioChain},
    Technique{80, chains::FindMultipleChain},       Technique{85, chains::FindDynamicChain},
    Technique{90, chains::FindDynamicPlusChain},
};

}  // namespace

std::span<const Technique> ChainTechniques() {
    return kChainTechniques;
}

}  // namespace rating::scale
