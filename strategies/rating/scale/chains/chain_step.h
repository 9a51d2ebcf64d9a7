// What every chain technique shares in the steps it gives: how a chain's length adds to its
// rating, and what a chain rests on.
#pragma once

#include <vector>

#include "strategies/rating/scale/step.h"

namespace rating::scale::chains {

// Tenths added to a chain's base rating for its complexity (its nodes, or for several chains
// together the sum of theirs): none up to 6, then one more past each of 6, 8, 12, 16, 24, 32,
// 48, 64, ... (each mark 3/2 or 4/3 of the one before, in turn).
int LengthTenths(int complexity);

// Adds the cells and numbers of `nodes` to what the step rests on, each once, cells in the
// order met and numbers in ascending order.
void RestOn(const std::vector<int>& nodes, Step& step);

// Keeps `found` in `best` when it rates lower, or when `best` is empty; true when it did.
bool KeepLower(Step& best, bool& have, Step&& found);

}  // namespace rating::scale::chains
