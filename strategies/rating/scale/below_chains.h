// The techniques of the scale below chains, each in a file of its own, and their list in the
// scale's order: by the least rating each gives.
#pragma once

#include <span>

#include "strategies/rating/scale/technique.h"

namespace rating::scale {

// 1.0: the last open cell of a row, a column or a block gets the number the unit lacks.
bool FindLastValue(const Position& position, int ceiling, Step& step);
// 1.2 in a block, 1.5 in a row or column: a number with one place left in a unit goes there.
bool FindHiddenSingle(const Position& position, int ceiling, Step& step);
// 2.3: an open cell with one candidate left gets it.
bool FindNakedSingle(const Position& position, int ceiling, Step& step);
// 1.7 / 1.9: pointing / claiming that leaves the number one place in a unit, which it gets.
bool FindDirectLocked(const Position& position, int ceiling, Step& step);
// 2.6 / 2.8: a number whose places in a block lie in one line leaves the rest of the line
// (pointing); one whose places in a line lie in one block leaves the rest of the block
// (claiming).
bool FindLocked(const Position& position, int ceiling, Step& step);
// 2.0 / 2.5: a hidden pair / triple whose eliminations leave a number one place in a unit.
bool FindDirectHiddenPair(const Position& position, int ceiling, Step& step);
bool FindDirectHiddenTriple(const Position& position, int ceiling, Step& step);
// 3.4 / 4.0 / 5.4: n numbers whose places in a unit are n cells leave those cells no other
// candidate.
bool FindHiddenPair(const Position& position, int ceiling, Step& step);
bool FindHiddenTriple(const Position& position, int ceiling, Step& step);
bool FindHiddenQuad(const Position& position, int ceiling, Step& step);
// 3.0 / 3.6 / 5.0: n cells of a unit whose candidates are n numbers take them from the unit's
// other cells.
bool FindNakedPair(const Position& position, int ceiling, Step& step);
bool FindNakedTriple(const Position& position, int ceiling, Step& step);
bool FindNakedQuad(const Position& position, int ceiling, Step& step);
// 3.2 / 3.8 / 5.2: n rows whose places for a number lie in n columns take it from the rest of
// those columns, or the same with rows and columns swapped.
bool FindXWing(const Position& position, int ceiling, Step& step);
bool FindSwordfish(const Position& position, int ceiling, Step& step);
bool FindJellyfish(const Position& position, int ceiling, Step& step);

// 4.2 / 4.4: a pivot that sees two bivalue pincers, which share a number the pivot lacks (XY)
// or holds as its third (XYZ): that number leaves the cells that see both pincers (and the
// pivot).
bool FindXYWing(const Position& position, int ceiling, Step& step);
bool FindXYZWing(const Position& position, int ceiling, Step& step);
// 4.5 - 4.7: unique rectangles of types 1 to 4, on puzzles with one solution.
bool FindUniqueRectangle(const Position& position, int ceiling, Step& step);
// 4.6 - 4.8: unique loops of 6 cells and more, types 1 to 4, on puzzles with one solution.
bool FindUniqueLoop(const Position& position, int ceiling, Step& step);
// 5.6 - 6.0: the bivalue universal grave, types 1 to 4, on puzzles with one solution.
bool FindBivalueUniversalGrave(const Position& position, int ceiling, Step& step);
// 6.2: aligned pair exclusion.
bool FindAlignedPairExclusion(const Position& position, int ceiling, Step& step);

// The least rating of the uniqueness techniques, which need a puzzle with one solution.
inline constexpr int kLowestUniqueness = 45;

// The techniques above, lowest first.
std::span<const Technique> TechniquesBelowChains();

}  // namespace rating::scale
