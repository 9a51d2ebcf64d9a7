// Cell and region forcing chains, static or dynamic: where every candidate of a cell, or every
// place of a number in a unit, leads to the same node, that node holds.
#pragma once

#include <cstdint>
#include <functional>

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

// Keeps in `best` the lowest-rated cell or region forcing chain that beats it. The complexity
// of such a chain is the sum of what each branch's node rests on. Calls each(cell, number,
// reached, clashed) for every candidate in turn, with the nodes its being on leads to (a bit per
// node) and whether they clash, before the chains of the units where it is its number's first
// place, so that steps of equal rating are taken in the order the cells come.
using Each = std::function<void(int cell, int number, const std::uint64_t* reached, bool clashed)>;
void FindBranches(const Position& position, const Branching& branching, Best& best,
                  const Each& each = {});

}  // namespace rating::scale::chains
