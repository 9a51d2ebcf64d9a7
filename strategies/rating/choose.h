// Picks n of a few sets whose union stays within n elements, the search behind subsets and fish.
#pragma once

#include <array>

#include "strategies/bits.h"
#include "strategies/layout.h"

namespace rating {

// Only the first `count` entries are set: the rungs make one for each unit, number and size of
// subset they try, mostly in vain, and clearing the rest each time would cost more than the try.
struct Sets {
    std::array<std::uint32_t, kMaxSize> sets;
    std::array<int, kMaxSize> ids;  // what each set stands for: a slot, a number or a line
    int count = 0;

    void Add(std::uint32_t set, int id) {
        sets[count] = set;
        ids[count] = id;
        ++count;
    }
};

// Tries, in lexicographic order of their positions, every choice of `n` of the sets whose union
// has exactly `n` elements, and calls act(chosen, together) for it, with `chosen` the bits
// 1 << id of the chosen sets and `together` their union; stops at the first call that returns
// true, and returns whether one did.
template <class Act>
bool ChooseCovering(const Sets& sets, int n, Act& act, int start = 0, int depth = 0,
                    std::uint32_t chosen = 0, std::uint32_t together = 0) {
    if (depth == n) {
        return CountBits(together) == n && act(chosen, together);
    }
    for (int i = start; i <= sets.count - (n - depth); ++i) {
        const std::uint32_t wider = together | sets.sets[i];
        if (CountBits(wider) <= n &&
            ChooseCovering(sets, n, act, i + 1, depth + 1,
                           chosen | (std::uint32_t{1} << sets.ids[i]), wider)) {
            return true;
        }
    }
    return false;
}

}  // namespace rating
