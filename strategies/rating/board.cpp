#include "strategies/rating/board.h"

namespace rating {

bool LoadBoard(Board& board, const Units& units, const int* puzzle) {
    board = Board{};
    board.open = units.cells;
    for (int cell = 0; cell < units.cells; ++cell) {
        board.candidates[cell] = units.all;
    }
    for (int cell = 0; cell < units.cells; ++cell) {
        const int number = puzzle[cell];
        if (number <= 0) {
            continue;
        }
        if (number > units.size || (board.candidates[cell] & NumberBit(number)) == 0) {
            return false;
        }
        Place(board, units, cell, number);
    }
    board.emptied = false;
    for (int cell = 0; cell < units.cells; ++cell) {
        if (board.value[cell] == 0) {
            board.Lost(cell);
        }
    }
    return true;
}

void Place(Board& board, const Units& units, int cell, int number) {
    const NumberSet bit = NumberBit(number);
    board.value[cell] = static_cast<std::uint8_t>(number);
    board.candidates[cell] = 0;
    board.singles[cell / 64] &= ~(std::uint64_t{1} << static_cast<unsigned>(cell % 64));
    --board.open;
    for (const int unit : units.cellUnits[cell]) {
        board.placed[unit] |= bit;
    }
    for (int i = 0; i < units.peerCount[cell]; ++i) {
        const int peer = units.peers[cell][i];
        if ((board.candidates[peer] & bit) != 0) {
            board.candidates[peer] &= ~bit;
            board.Lost(peer);
        }
    }
}

}  // namespace rating
