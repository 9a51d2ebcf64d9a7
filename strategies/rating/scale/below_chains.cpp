/*
 * Holds the fixed table that pairs each finder below the chains with the least rating it gives, in
 * tenths: 26 for FindLocked is 2.6.
 */
#include "strategies/rating/scale/below_chains.h"

#include <array>

namespace rating::scale {

std::span<const Technique> TechniquesBelowChains() {
    // Static storage keeps the array alive after the return, since the span only points into it.
    // Entries stay in ascending order, and a finder with several ratings stands at its lowest.
    static constexpr std::array kTechniques = {
        Technique{10, FindLastValue},
        Technique{12, FindHiddenSingle},
        Technique{17, FindDirectLocked},
        Technique{20, FindDirectHiddenPair},
        Technique{23, FindNakedSingle},
        Technique{25, FindDirectHiddenTriple},
        Technique{26, FindLocked},
        Technique{30, FindNakedPair},
        Technique{32, FindXWing},
        Technique{34, FindHiddenPair},
        Technique{36, FindNakedTriple},
        Technique{38, FindSwordfish},
        Technique{40, FindHiddenTriple},
        Technique{42, FindXYWing},
        Technique{44, FindXYZWing},
        Technique{45, FindUniqueRectangle},
        Technique{46, FindUniqueLoop},
        Technique{50, FindNakedQuad},
        Technique{52, FindJellyfish},
        Technique{54, FindHiddenQuad},
        Technique{56, FindBivalueUniversalGrave},
        Technique{62, FindAlignedPairExclusion},
    };
    return kTechniques;
}

}  // namespace rating::scale
