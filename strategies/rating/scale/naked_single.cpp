#include <bit>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {

bool FindNakedSingle(const Position& position, int ceiling, Step& step) {
    const Board& board = position.board;
    // A cell that lost its last candidate stays in the set of singles: the board has no
    // solution then, which the count of its solutions says.
    if (ceiling <= 23 || board.emptied) {
        return false;
    }
    for (int word = 0; word < kMaxCells / 64; ++word) {
        if (board.singles[word] != 0) {
            const int cell = word * 64 + std::countr_zero(board.singles[word]);
            const int number = LowNumber(board.candidates[cell]);
            SingleStep(23, "Naked Single", cell, number, step);
            return true;
        }
    }
    return false;
}

}  // namespace rating::scale
