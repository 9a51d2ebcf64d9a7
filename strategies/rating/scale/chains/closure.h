// Which nodes follow from each node by links that the board alone decides (rules that are not
// dynamic): a forcing chain from a candidate to itself exists only where the node leads to its
// opposite, and most do not, so a search follows only those that do.
#pragma once

#include <cstdint>
#include <vector>

#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {

class Closure {
  public:
    Closure(const Position& position, Rules rules);

    // Whether `to` follows from the candidate node `from`.
    [[nodiscard]] bool Leads(int from, int to) const;
    // How many nodes follow from the candidate node `from`, itself too: what a propagation from
    // it finds.
    [[nodiscard]] int Count(int from) const;

  private:
    void Strongly();

    int words_ = 0;
    std::vector<int> index_;  // of each candidate node, or -1
    std::vector<int> linkStart_;
    std::vector<int> links_;
    std::vector<int> component_;       // of each node: they follow from each other
    std::vector<std::uint64_t> sets_;  // what follows from each component, words_ a component
    std::vector<int> count_;           // of each component's set
};

}  // namespace rating::scale::chains
