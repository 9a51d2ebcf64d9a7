// The candidates beyond a bivalue universal grave: were they gone, every open cell would hold two
// numbers and every number two places or none in each unit, a board with no solution or several.
#pragma once

#include <array>
#include <vector>

#include "strategies/layout.h"
#include "strategies/rating/board.h"

namespace rating::scale {

// Finds, for each cell with more than two candidates (listed in `cells`), the extras that leave
// it two: first those a unit of the cell holds more than twice, else the first choice, cell by
// cell, of the two each keeps. False when no choice leaves such a board, or none is found
// within a budget.
bool BugExtras(const Board& board, const Layout& layout, std::array<NumberSet, kMaxCells>& extras,
               std::vector<int>& cells);

}  // namespace rating::scale
