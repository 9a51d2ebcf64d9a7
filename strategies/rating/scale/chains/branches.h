// Cell and region forcing chains, static or dynamic: where every candidate of a cell, or every
// place of a number in a unit, leads to the same node, that node holds.
#pragma once

#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {

struct Branching {
    Rules rules;
    int base = 0;         // the rating of the shortest such chain
    int fewestCells = 2;  // cells with fewer candidates are left to other chains
    int fewestPlaces = 2;
};

// Keeps in `step` the lowest-rated cell or region forcing chain below `ceiling` and below the
// step already there when `have`; true when it kept one. The complexity of such a chain is the
// sum of what each branch's node rests on.
bool FindBranches(const Position& position, const Branching& branching, int ceiling, Step& step,
                  bool& have);

}  // namespace rating::scale::chains
