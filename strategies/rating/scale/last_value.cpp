#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {

bool FindLastValue(const Position& position, int ceiling, Step& step) {
    const Board& board = position.board;
    const Layout& layout = position.layout;
    if (ceiling <= 10) {
        return false;
    }
    // Blocks first, then rows and columns: the order the eye takes.
    for (int i = 0; i < 3 * layout.size; ++i) {
        const int unit = (i + 2 * layout.size) % (3 * layout.size);
        if (CountBits(board.placed[unit]) != layout.size - 1) {
            continue;
        }
        int open = -1;
        int count = 0;
        for (int slot = 0; slot < layout.size && count < 2; ++slot) {
            const int cell = layout.unitCells[unit][slot];
            if (board.value[cell] == 0) {
                open = cell;
                ++count;
            }
        }
        const NumberSet lacking = layout.all & ~board.placed[unit];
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
