/*
 * Builds a board by giving each cell all candidates and then placing the givens in cell order, so
 * that each is checked against those before it.
 */
#include "strategies/rating/board.h"

namespace rating {

bool LoadBoard(Board& board, const Layout& layout, const int* puzzle) {
    board = Board{};
    board.open = layout.cells;
    for (int cell = 0; cell < layout.cells; ++cell) {
        board.candidates[cell] = layout.all;
    }
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int number = puzzle[cell];
        if (number <= 0) {
            continue;
        }
        // After a first 5 in a row, its peers have lost candidate 5, so a second 5 there fails
        // this test.
        if (number > layout.size || (board.candidates[cell] & NumberBit(number)) == 0) {
            return false;
        }
        Place(board, layout, cell, number);
    }
    // The sweep also reaches cells that lost no candidate: in a 1 x 1 grid the sole cell starts as
    // a single.
    board.emptied = false;
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] == 0) {
            board.Lost(cell);
        }
    }
    return true;
}

void Place(Board& board, const Layout& layout, int cell, int number) {
    const NumberSet bit = NumberBit(number);
    board.changedUnits |= layout.unitBits[cell];
    // Read before the candidates are cleared: the cell's other numbers lose a place too.
    board.changedNumbers |= board.candidates[cell] | bit;
    board.value[cell] = static_cast<std::uint8_t>(number);
    board.candidates[cell] = 0;
    board.singles[cell / 64] &= ~(std::uint64_t{1} << static_cast<unsigned>(cell % 64));
    --board.open;
    for (const int unit : layout.cellUnits[cell]) {
        board.placed[unit] |= bit;
    }
    const auto& peers = layout.peers[cell];
    const int peerCount = layout.peerCount[cell];
    std::uint64_t changedUnits = 0;
    for (int i = 0; i < peerCount; ++i) {
        const int peer = peers[i];
        // Placed peers hold no candidates, so they never count as emptied.
        if ((board.candidates[peer] & bit) != 0) {
            board.candidates[peer] &= ~bit;
            changedUnits |= layout.unitBits[peer];
            board.Lost(peer);
        }
    }
    board.changedUnits |= changedUnits;
}

}  // namespace rating
