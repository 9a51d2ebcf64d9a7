#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {

bool FindLastValue(const Position& position, int ceiling, Step& step) {
    const Board& board = position.board;
    const Units& units = position.units;
    if (ceiling <= 10) {
        return false;
    }
    // Blocks first, then rows and columns: the order the eye takes.
    for (int i = 0; i < 3 * units.size; ++i) {
        const int unit = i < units.size ? 2 * units.size + i : i - units.size;
        if (!HasOneBit(units.all & ~board.placed[unit])) {
            continue;
        }
        int open = -1;
        int count = 0;
        for (int slot = 0; slot < units.size && count < 2; ++slot) {
            const int cell = units.unitCells[unit][slot];
            if (board.value[cell] == 0) {
                open = cell;
                ++count;
            }
        }
        const NumberSet lacking = units.all & ~board.placed[unit];
        if (count != 1 || !HasOneBit(lacking) || (board.candidates[open] & lacking) == 0) {
            continue;
        }
        const int number = LowNumber(lacking);
        SingleStep(10, "Last Value", open, number, step);
        return true;
    }
    return false;
}

}  // namespace rating::scale
