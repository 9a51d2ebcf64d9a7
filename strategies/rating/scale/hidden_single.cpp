#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// The first hidden single in units first .. last - 1.
bool HiddenSingleIn(const Board& board, const Layout& layout, int first, int last, int rating,
                    Step& step) {
    for (int unit = first; unit < last; ++unit) {
        const auto& cells = layout.unitCells[unit];
        NumberSet once = 0;
        NumberSet twice = 0;
        CandidatesOnceAndTwice(board, layout, unit, once, twice);
        const NumberSet singles = once & ~twice;
        if (singles == 0) {
            continue;
        }
        const int number = LowNumber(singles);
        for (int slot = 0; slot < layout.size; ++slot) {
            const int cell = cells[slot];
            if ((board.candidates[cell] & LowBit(singles)) != 0) {
                SingleStep(rating, "Hidden Single", cell, number, step);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool FindHiddenSingle(const Position& position, int ceiling, Step& step) {
    const Layout& layout = position.layout;
    if (ceiling > 12 &&
        HiddenSingleIn(position.board, layout, 2 * layout.size, 3 * layout.size, 12, step)) {
        return true;
    }
    return ceiling > 15 && HiddenSingleIn(position.board, layout, 0, 2 * layout.size, 15, step);
}

}  // namespace rating::scale
