// The rater's former names of the shape's layout (strategies/layout.h), kept until the renames of
// house-renames.sh retire them and this header.
#pragma once

#include "strategies/layout.h"

namespace rating {

using Units = Layout;
using Meeting = Intersection;

inline bool BuildUnits(Units& units, int size, int blockX, int blockY) {
    return BuildLayout(units, size, blockX, blockY);
}

}  // namespace rating
