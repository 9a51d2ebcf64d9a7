// The search's view of a grid: the candidates of every cell and the places of every number in
// every unit, kept consistent by propagation.
#pragma once

#include <array>
#include <cstdint>

#include "strategies/bits.h"
#include "strategies/search/layout.h"

namespace search {

struct Board {
    std::array<std::uint16_t, kMaxCells> candidates{};  // a placed cell keeps its number
    // places[unit * size + k]: bit s set when the unit's cell at slot s can hold k + 1 (or holds
    // it)
    std::array<std::uint16_t, kMaxUnits * kMaxSize> places{};
    std::array<std::uint8_t, kMaxCells> value{};  // 0 while the cell is open
    int open = 0;                                 // cells still without a number
};

void CopyBoard(Board& to, const Board& from, const Layout& layout);

// Sets up the board of a grid whose placed numbers are in 1 .. size and do not repeat in any
// unit, and applies what they force. False when that leaves no completion.
bool LoadBoard(Board& board, const Layout& layout, const int* puzzle);

// Narrows an open cell to the candidates in `keep` and applies everything that forces: a cell
// down to one candidate, or a number down to one place in a unit, gets that number. Only
// numbers that no completion of the board can hold are removed, so the completions stay the
// same. False when the board has no completion left.
bool Restrict(Board& board, const Layout& layout, int cell, Mask keep);

}  // namespace search
