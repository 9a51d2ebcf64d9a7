// The search's view of a grid: the candidates of every cell and the places of every number in
// every unit, kept consistent by propagation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "strategies/bits.h"
#include "strategies/layout.h"

namespace search::any_shape {

inline constexpr std::size_t kMaxPlaces = static_cast<std::size_t>(kMaxUnits) * kMaxSize;
// A unit's slots and a cell's candidates are 16-bit sets.
static_assert(kMaxSize <= 16, "a set of slots or numbers is 16 bits");

// Only the entries of the grid's cells and units are used; LoadBoard and CopyBoard write all of
// them, so a board is left uninitialised until then (a search makes one per branch).
struct Board {
    std::array<std::uint16_t, kMaxCells> candidates;  // a placed cell keeps its own number
    // places[unit * size + k]: bit s is set when the unit's cell at slot s can hold, or holds,
    // the number k + 1
    std::array<std::uint16_t, kMaxPlaces> places;
    std::array<std::uint8_t, kMaxCells> value;  // 0 while the cell is open
    int open;                                   // cells still without a number
};

void CopyBoard(Board& to, const Board& from, const Layout& layout);

// What every board holds once LoadBoard, Restrict or ApplyLockedCandidates has returned true:
// `open` counts the cells without a value; a placed cell's candidates are its number alone and
// an open cell has two or more; bit s of a unit's places of a number is that number's bit in the
// candidates of the unit's cell at slot s; and a number with a single place in a unit stands there.
// Debug builds check it after every load and every sweep of locked candidates, which the
// differential tests run; tests/settled_board_test.cpp also holds it after restrictions.
bool IsSettled(const Board& board, const Layout& layout);

// Sets up the board of a grid (cells <= 0 empty) and applies what its filled cells force. False
// when that leaves no completion, or a filled cell holds a value above the size or a number
// that another cell of its units holds.
bool LoadBoard(Board& board, const Layout& layout, const int* puzzle);

// Narrows an open cell to the candidates in `keep` and applies everything that forces: a cell
// down to one candidate, or a number down to a single place in a unit, gets that number. Only
// numbers that no completion of the board can hold are removed, so the completions stay the
// same. False when the board has no completion left.
bool Restrict(Board& board, const Layout& layout, int cell, NumberSet keep);

// Where a number's places in a block all lie in one row or column, no other cell of that line
// can hold it, and the other way round: one sweep over every block's intersection with a row or a
// column removes those numbers and propagates. Like Restrict, it keeps the completions, and
// false means there is none.
bool ApplyLockedCandidates(Board& board, const Layout& layout);

}  // namespace search::any_shape
