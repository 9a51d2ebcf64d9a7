// The techniques the scale rates from 6.5, one per file, each a Finder of technique.h.
#pragma once

#include "strategies/rating/scale/technique.h"

namespace rating::scale::chains {

// X-cycles and Y-cycles (6.5 and up), then bidirectional cycles of both kinds of link (7.0 and
// up): a loop of alternately strong and weak links, in which every link holds exactly one true
// candidate: where a link joins two places of a number, the number leaves the unit's others.
bool FindCycle(const Position& position, int ceiling, Step& step);

// Forcing X-chains, the shortest of them turbot fish (6.6 and up), then forcing chains of both
// kinds of link (7.0 and up): a candidate on that leads to itself off goes, one off that leads
// to itself on is placed.
bool FindForcingChain(const Position& position, int ceiling, Step& step);

// The lower-rated of the two above, the cycle where they rate alike.
bool FindCycleOrForcingChain(const Position& position, int ceiling, Step& step);

// Nishio forcing chains (7.5 and up): one number's candidate on that leads, along that number's
// links judged on the board it leaves, to a candidate both on and off, goes.
bool FindNishioChain(const Position& position, int ceiling, Step& step);

// Cell forcing chains and region forcing chains (8.0 and up): what follows from every candidate
// of a cell, or from every place of a number in a unit, holds.
bool FindMultipleChain(const Position& position, int ceiling, Step& step);

// Dynamic forcing chains (8.5 and up): with strong links judged on the board the assumptions
// leave, a candidate that leads to a contradiction on or off is settled, what follows from a
// candidate both on and off holds, and cell and region forcing chains as above.
bool FindDynamicChain(const Position& position, int ceiling, Step& step);

// Dynamic forcing chains (+) (9.0 and up): the same, where the board the assumptions leave also
// gives what pointing and claiming, subsets and fish take from it.
bool FindDynamicPlusChain(const Position& position, int ceiling, Step& step);

// Nested forcing chains: dynamic forcing chains (+) whose board, where the techniques below
// chains give no more, also gives what forcing chains (9.5 and up), then cell and region forcing
// chains (10.0 and up) take from it. Tried after the dynamic chains (+), each level only where
// the one below found nothing within its budget.
bool FindDynamicPlusOrNestedChain(const Position& position, int ceiling, Step& step);

}  // namespace rating::scale::chains
