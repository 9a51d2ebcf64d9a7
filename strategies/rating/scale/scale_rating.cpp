/*
 * Turns ratings in tenths into text by integer division and remainder, so 46 becomes "4.6" without
 * any rounding.
 */
#include "strategies/rating/scale/scale_rating.h"

namespace rating::scale {

std::string TenthsText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string ScaleRatingText(const ScaleRating& rating) {
    return TenthsText(rating.er) + "/" + TenthsText(rating.ep) + "/" + TenthsText(rating.ed);
}

}  // namespace rating::scale
