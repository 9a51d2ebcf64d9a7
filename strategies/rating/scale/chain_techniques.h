// The chain techniques of the scale, from the cycles up to the nested forcing chains, each with
// the least rating it can give, lowest first. The rater tries them after the techniques below
// chains, as it tries every technique: by that least rating.
#pragma once

#include <span>

#include "strategies/rating/scale/technique.h"

namespace rating::scale {

std::span<const Technique> ChainTechniques();

}  // namespace rating::scale
