#include "strategies/rating/scale/chain_techniques.h"

namespace rating::scale {

// No chain technique is listed yet: a board that the techniques below chains leave unsolved is
// rated beyond the scale.
std::span<const Technique> ChainTechniques() {
    return {};
}

}  // namespace rating::scale
