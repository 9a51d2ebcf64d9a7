// The rater's working grid: each cell's number or candidates, and each unit's placed numbers.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/rating/units.h"

namespace rating {

struct Board {
    std::array<std::uint8_t, kMaxCells> value{};  // 0 while open
    std::array<Mask, kMaxCells> candidates{};     // 0 once placed; bit k for the number k + 1
    std::array<Mask, kMaxUnits> placed{};
    int open = 0;
};

// The board of `puzzle` (cells <= 0 empty): false when a given exceeds the size or repeats a
// number in a unit.
bool LoadBoard(Board& board, const Units& units, const int* puzzle);

// Gives the open cell `number` and takes it from the candidates of the cell's peers.
void Place(Board& board, const Units& units, int cell, int number);

// Takes `numbers` from the cell's candidates; true when that removed any.
inline bool Remove(Board& board, int cell, Mask numbers) {
    const Mask before = board.candidates[cell];
    board.candidates[cell] = before & ~numbers;
    return board.candidates[cell] != before;
}

}  // namespace rating
