/*
 * Copies a rating into the API's structure; out->steps must have room for all of rating.steps.
 */
#include "library/api/rating_out.h"

#include <algorithm>

namespace api {

void WriteRating(const rating::Rating& rating, sudoku_rating* out) {
    out->verdict = SUDOKU_UNIQUE;
    out->hardest = static_cast<int>(rating.hardest);
    std::copy(rating.steps.begin(), rating.steps.end(), out->steps);
}

}  // namespace api
