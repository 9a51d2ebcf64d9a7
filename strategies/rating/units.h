// The rows, columns and blocks of one grid shape, and where blocks meet rows and columns, as the
// rater's techniques walk them. Built once per shape and only read after, so that any number of
// threads may rate with one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "grid/grid.h"
#include "strategies/bits.h"

namespace rating {

inline constexpr int kMaxUnits = 3 * kMaxSize;
static_assert(kMaxUnits <= 64, "a set of units is one 64-bit word");

// Where a block meets a row or a column: the shared cells, and the cells of either unit outside.
struct Meeting {
    std::uint64_t unitBits = 0;  // the block's and the line's bits
    std::uint8_t sharedCount = 0;
    std::uint8_t blockRestCount = 0;
    std::uint8_t lineRestCount = 0;
    std::array<std::uint8_t, kMaxSize> shared{};
    std::array<std::uint8_t, kMaxSize> blockRest{};
    std::array<std::uint8_t, kMaxSize> lineRest{};
};

// A cell's row, column and block hold at most this many other cells.
inline constexpr std::size_t kMaxPeers = std::size_t{3} * (kMaxSize - 1);

// Each block meets blockY rows and blockX columns; at most size x (size + 1) meetings.
inline constexpr int kMaxMeetings = kMaxSize * (kMaxSize + 1);

// Units are numbered rows 0 .. size - 1, columns size .. 2 size - 1, then the blocks, row of
// blocks by row of blocks; a unit's cells are in scan order, a block's row by row: the numbering
// and order of the search's layout of the shape, which they are copied from.
struct Units {
    int size = 0;
    int cells = 0;
    int blockX = 0;  // block width in columns
    int blockY = 0;  // block height in rows
    NumberSet all = 0;
    std::uint64_t allUnits = 0;  // bit u for each unit u
    std::array<std::array<std::uint8_t, kMaxSize>, kMaxUnits> unitCells{};
    std::array<std::array<std::uint8_t, 3>, kMaxCells> cellUnits{};  // row, column, block
    std::array<std::uint64_t, kMaxCells> unitBits{};  // bit u for each unit u of the cell
    // The other cells of the cell's units, each once: what a placement takes a number from.
    std::array<std::array<std::uint8_t, kMaxPeers>, kMaxCells> peers{};
    std::array<std::uint8_t, kMaxCells> peerCount{};
    std::array<Meeting, kMaxMeetings> meetings{};
    int meetingCount = 0;
};

// The units of a size x size grid with blocks `blockX` columns wide and `blockY` rows tall;
// false when the shape makes no grid (size outside 1 .. 16, or blockX x blockY != size).
bool BuildUnits(Units& units, int size, int blockX, int blockY);

}  // namespace rating
