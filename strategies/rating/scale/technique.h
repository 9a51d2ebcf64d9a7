// A technique of the scale: where it finds a step on the board, it says what that step is.
// Techniques are listed by the least rating each can give; the rater takes, at every step, the
// lowest-rated step that any of them finds.
#pragma once

#include "strategies/layout.h"
#include "strategies/rating/board.h"
#include "strategies/rating/scale/step.h"

namespace rating::scale {

class PlacesCache;  // places.h
class Fruitless;    // fruitless.h

// What a technique looks at. The uniqueness techniques (unique rectangles and loops, the
// bivalue universal grave) may find a step only when `oneSolution` holds.
struct Position {
    const Board& board;
    const Layout& layout;
    bool oneSolution = false;
    // When given, where each number can go in each unit, worked out when first asked for and
    // kept while the unit keeps its candidates, for all the techniques that ask (PlacesOf in
    // places.h).
    const PlacesCache* places = nullptr;
    // When given, where the techniques found nothing at earlier steps of this rating, which
    // they skip and add to (fruitless.h).
    Fruitless* fruitless = nullptr;
};

// Fills `step` with the technique's lowest-rated step on the board whose rating is below
// `ceiling` (tenths) and returns true; returns false when it finds none. Changes nothing.
using Finder = bool (*)(const Position& position, int ceiling, Step& step);

struct Technique {
    int lowest = 0;  // the least rating, in tenths, that any step of this technique has
    Finder find = nullptr;
};

}  // namespace rating::scale
