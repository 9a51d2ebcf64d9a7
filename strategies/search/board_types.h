// What a search board and the search loops over it (branching.h) share: the outcome of a search,
// where the count branches, and the cell index that stands for none.
#pragma once

#include "strategies/bits.h"

namespace search {

inline constexpr int kNoCell = -1;

enum class Outcome { kFound, kNone, kGaveUp };

// Where the count branches: some of the candidates of an open cell, tried one after the other
// before the count chooses again on the board without them.
struct Branch {
    int cell;
    NumberSet numbers;
};

}  // namespace search
