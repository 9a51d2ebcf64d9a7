// A rating handed out through the API.
#pragma once

#include "library/include/sudoku/sudoku.h"
#include "strategies/rating/rating.h"

namespace api {

// Writes the hardest technique and the steps of `rating` into `out`, verdict SUDOKU_UNIQUE.
void WriteRating(const rating::Rating& rating, sudoku_rating* out);

}  // namespace api
