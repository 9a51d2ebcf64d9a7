#include "strategies/rating/scale/chain_techniques.h"

#include <array>

#include "strategies/rating/scale/chains/chain_finders.h"

namespace rating::scale {
namespace {

constexpr std::array kChainTechniques = {
    Technique{65, chains::FindCycle},        Technique{66, chains::FindForcingChain},
    Technique{75, chains::FindNishioChain},  Technique{80, chains::FindMultipleChain},
    Technique{85, chains::FindDynamicChain},
};

}  // namespace

std::span<const Technique> ChainTechniques() {
    return kChainTechniques;
}

}  // namespace rating::scale
