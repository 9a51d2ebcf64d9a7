// Where a number has one place left in a unit of a 9 x 9 grid with 3 x 3 blocks: every row,
// column and block at once, with word operations and no branch per unit.
#pragma once

#include "strategies/search/nine_by_nine/cell_set.h"

namespace search::nine_by_nine {

// The cells that are the only place of a number in a row, a column or a block, placed or not,
// given the number's places `places`. False when a unit has no place for it.
bool SinglePlaces(CellSet places, CellSet& single);

}  // namespace search::nine_by_nine
