// A puzzle's difficulty on the field's scale: the hardest step of its solution (ER), the hardest
// up to the first placement (EP) and up to the first step (ED), in tenths.
#pragma once

#include <string>

namespace rating::scale {

// What a puzzle is rated when the techniques run out before it is solved: above every step of
// the scale (whose highest is 11.9), written "20.0" like any rating, and counted apart.
inline constexpr int kBeyondScale = 200;

struct ScaleRating {
    int er = 0;  // tenths: 71 stands for 7.1
    int ep = 0;
    int ed = 0;
    [[nodiscard]] bool Beyond() const { return er >= kBeyondScale; }
};

// Tenths written with one decimal: 71 as "7.1".
std::string TenthsText(int tenths);

// "ER/EP/ED", as in "7.1/1.2/1.2".
std::string ScaleRatingText(const ScaleRating& rating);

}  // namespace rating::scale
