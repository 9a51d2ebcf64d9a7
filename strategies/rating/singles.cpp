#include "strategies/rating/techniques.h"

namespace rating {

Found FindNakedSingle(const Board& board, const Units& units, Single& single) {
    for (int cell = 0; cell < units.cells; ++cell) {
        if (board.value[cell] != 0) {
            continue;
        }
        const Mask candidates = board.candidates[cell];
        if (candidates == 0) {
            return Found::kContradiction;
        }
        if (HasOneBit(candidates)) {
            single = {cell, LowNumber(candidates)};
            return Found::kProgress;
        }
    }
    return Found::kNothing;
}

Found FindHiddenSingle(const Board& board, const Units& units, Single& single) {
    for (int unit = 0; unit < 3 * units.size; ++unit) {
        const auto& cells = units.unitCells[unit];
        Mask once = 0;
        Mask twice = 0;
        for (int slot = 0; slot < units.size; ++slot) {
            const Mask candidates = board.candidates[cells[slot]];
            twice |= once & candidates;
            once |= candidates;
        }
        const Mask lacking = units.all & ~board.placed[unit];
        if ((lacking & ~once) != 0) {
            return Found::kContradiction;
        }
        const Mask singles = once & ~twice;
        if (singles == 0) {
            continue;
        }
        const Mask bit = LowBit(singles);
        for (int slot = 0; slot < units.size; ++slot) {
            if ((board.candidates[cells[slot]] & bit) != 0) {
                single = {cells[slot], LowNumber(bit)};
                return Found::kProgress;
            }
        }
    }
    return Found::kNothing;
}

}  // namespace rating
