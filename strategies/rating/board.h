// The rater's working grid: each cell's number or candidates, and each unit's placed numbers.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/layout.h"

namespace rating {

struct Board {
    std::array<std::uint8_t, kMaxCells> value{};    // 0 while open
    std::array<NumberSet, kMaxCells> candidates{};  // 0 once placed; bit k for the number k + 1
    std::array<NumberSet, kMaxUnits> placed{};
    int open = 0;
    // The open cells with one candidate, bit cell % 64 of word cell / 64, kept as candidates go,
    // so that finding a naked single needs no sweep over the cells.
    std::array<std::uint64_t, kMaxCells / 64> singles{};
    bool emptied = false;  // an open cell has lost its last candidate
    // What changed since the rater last took note: the units of the cells that lost candidates,
    // bit u for unit u, and the numbers they lost. A rung that found nothing looks again only
    // where something changed.
    std::uint64_t changedUnits = 0;
    NumberSet changedNumbers = 0;

    void Lost(int cell) {
        const NumberSet left = candidates[cell];
        if (HasOneBit(left)) {
            singles[cell / 64] |= std::uint64_t{1} << static_cast<unsigned>(cell % 64);
        } else if (left == 0) {
            emptied = true;
        }
    }
};

// The board of `puzzle` (cells <= 0 empty): false when a given exceeds the size or repeats a
// number in a unit.
bool LoadBoard(Board& board, const Layout& layout, const int* puzzle);

// Gives the open cell `number` and takes it from the candidates of the cell's peers.
void Place(Board& board, const Layout& layout, int cell, int number);

// Takes `numbers` from the cell's candidates; true when that removed any.
inline bool Remove(Board& board, const Layout& layout, int cell, NumberSet numbers) {
    const NumberSet before = board.candidates[cell];
    board.candidates[cell] = before & ~numbers;
    if (board.candidates[cell] == before) {
        return false;
    }
    board.changedUnits |= layout.unitBits[cell];
    board.changedNumbers |= before & numbers;
    board.Lost(cell);
    return true;
}

// The candidates of the first `count` of `cells`, together.
inline NumberSet CandidatesOf(const Board& board, const std::array<std::uint8_t, kMaxSize>& cells,
                              int count) {
    NumberSet numbers = 0;
    for (int i = 0; i < count; ++i) {
        numbers |= board.candidates[cells[i]];
    }
    return numbers;
}

// The numbers that the open cells of `unit` hold as candidates at least once, and at least twice.
inline void CandidatesOnceAndTwice(const Board& board, const Layout& layout, int unit,
                                   NumberSet& once, NumberSet& twice) {
    const auto& cells = layout.unitCells[unit];
    once = 0;
    twice = 0;
    for (int slot = 0; slot < layout.size; ++slot) {
        const NumberSet candidates = board.candidates[cells[slot]];
        twice |= once & candidates;
        once |= candidates;
    }
}

}  // namespace rating
