#include <bit>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {

bool FindNakedSingle(const Position& position, int ceiling, Step& step) {
    const Board& board = position.board;
    if (ceiling <= 23) {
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
