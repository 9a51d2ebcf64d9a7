// Cell and region forcing chains, static or dynamic: where every candidate of a cell, or every
// place of a number in a unit, leads to the same node, that node holds.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "strategies/rating/scale/chains/chain_step.h"
#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {

struct Branching {
    Rules rules;
    int base = 0;         // the rating of the shortest such chain
    int fewestCells = 2;  // cells with fewer candidates are left to other chains
    int fewestPlaces = 2;
    long* budget = nullptr;  // when set, what the propagations may spend (Implications::Limit)
    NestedCache* cache = nullptr;  // when set, shared by the propagations (Implications::Share)
    // When `collect` is set, every chain is given to it instead of kept in `best`: its node,
    // rating and complexity, once `trace` was called with each branch as followed to the node.
    std::function<void(Implications& branch, int node)> trace = {};
    std::function<void(int node, int rating, int complexity)> collect = {};
};

// Every dynamic forcing chain of the board, contradiction and double chains and cell and region
// chains, each given to `branching.collect` as FindBranches gives them (`branching.trace` first).
void CollectDynamicChains(const Position& position, const Branching& branching);

// The nodes a candidate on leads to: a bit for each node of the board's candidates, in the
// order of the nodes, so that a set takes a few words rather than one for every node the shape
// could have.
class ReachedSet {
  public:
    ReachedSet(const std::uint64_t* bits, const std::vector<int>& ordinal)
        : bits_(bits), ordinal_(ordinal) {}
    [[nodiscard]] bool Has(int node) const {
        const int ordinal = ordinal_[node >> 1];
        const int bit = 2 * ordinal + (node & 1);
        return ordinal >= 0 && (bits_[bit / 64] >> (bit % 64) & 1U) != 0;
    }

  private:
    const std::uint64_t* bits_;
    const std::vector<int>& ordinal_;  // of each candidate (node / 2), or -1
};

// Keeps in `best` the lowest-rated cell or region forcing chain that beats it. The complexity
// of such a chain is the sum of what each branch's node rests on. Calls each(cell, number,
// reached, clashed, again) for every candidate in turn, with the nodes its being on leads to
// and whether they clash, before the chains of the units where it is its number's first place,
// so that steps of equal rating are taken in the order the cells come; `again` is the
// propagation that found them (its rules, budget and cache), free to follow a node again.
using Each = std::function<void(int cell, int number, const ReachedSet& reached, bool clashed,
                                Implications& again)>;
void FindBranches(const Position& position, const Branching& branching, Best& best,
                  const Each& each = {});

}  // namespace rating::scale::chains
