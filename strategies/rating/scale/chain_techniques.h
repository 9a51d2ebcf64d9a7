// The chain techniques of the scale, from the cycles up to the nested forcing chains, each with
// the least rating it can give, lowest first. The rater tries them after the techniques below
// chains, as it tries every technique: by that least rating.
#pragma once

#include <span>

#include "strategies/rating/scale/technique.h"

namespace rating::scale {

std::span<const Technique> ChainTechniques();

// 7.5: three cells whose numbers together would leave a cell that sees them all without a
// candidate, or repeat a number where two see each other, lose the numbers no allowed choice
// gives them. The scale tries it after the cycles and forcing chains, before Nishio chains.
bool FindAlignedTripleExclusion(const Position& position, int ceiling, Step& step);

}  // namespace rating::scale
