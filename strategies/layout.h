// The layout of one grid shape: its units, each cell's units and peers, and the intersections of
// blocks with rows and columns, as the search and the rater walk them. LayoutFor builds one table
// per shape for the whole process and never changes it after, so any number of threads read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "grid/grid.h"
#include "strategies/bits.h"

inline constexpr int kMaxUnits = 3 * kMaxSize;
static_assert(kMaxUnits <= 64, "a set of units is one 64-bit word");

// A cell's row, column and block hold at most this many other cells.
inline constexpr std::size_t kMaxPeers = std::size_t{3} * (kMaxSize - 1);

// Where a block meets a row or a column: the slots of the shared cells in either unit, the shared
// cells, and the cells of either unit outside the intersection. The fields the search sweeps
// come first.
struct Intersection {
    std::uint8_t block = 0;
    std::uint8_t line = 0;
    std::uint16_t blockSlots = 0;
    std::uint16_t lineSlots = 0;
    std::uint8_t blockRestCount = 0;
    std::uint8_t lineRestCount = 0;
    std::array<std::uint8_t, kMaxSize> blockRest{};
    std::array<std::uint8_t, kMaxSize> lineRest{};
    std::uint8_t sharedCount = 0;
    std::array<std::uint8_t, kMaxSize> shared{};
    std::uint64_t unitBits = 0;  // the block's and the line's bits
};

// Each block meets blockY rows and blockX columns: at most size x (size + 1) intersections.
inline constexpr int kMaxIntersections = kMaxSize * (kMaxSize + 1);

// Units are numbered rows 0 .. size - 1, columns size .. 2 size - 1, then the blocks, row of
// blocks by row of blocks. A cell's slot in a unit is its position in that unit's scan order (a
// block is read row by row).
struct Layout {
    int size = 0;
    int cells = 0;
    int units = 0;
    int blockX = 0;  // block width in columns
    int blockY = 0;  // block height in rows
    NumberSet all = 0;
    std::uint64_t allUnits = 0;  // bit u for each unit u
    std::array<std::array<std::uint8_t, kMaxSize>, kMaxUnits> unitCells{};
    std::array<std::array<std::uint8_t, 3>, kMaxCells> cellUnits{};  // row, column, block
    std::array<std::uint64_t, kMaxCells> unitBits{};  // bit u for each unit u of the cell
    // For each of the cell's units: unit * size, where the unit's numbers start in a table of
    // unit * size + k entries, and the bit of the cell's slot.
    std::array<std::array<std::uint16_t, 3>, kMaxCells> placeBase{};
    std::array<std::array<std::uint16_t, 3>, kMaxCells> slotBit{};
    // Which of the cell's peers share a second unit with it: in its row and its column, the
    // slots inside its block; in its block, the slots in its row or column (its own included).
    std::array<std::array<std::uint16_t, 3>, kMaxCells> sharedSlots{};
    // The other cells of the cell's units, each once: what a placement takes a number from.
    std::array<std::array<std::uint8_t, kMaxPeers>, kMaxCells> peers{};
    std::array<std::uint8_t, kMaxCells> peerCount{};
    std::array<Intersection, kMaxIntersections> intersections{};
    int intersectionCount = 0;
};

// Fills `layout` for a size x size grid with blocks `blockX` columns wide and `blockY` rows
// tall; false, leaving it as it was, when the shape makes no grid (size outside 1 .. 16, or
// blockX x blockY != size).
bool BuildLayout(Layout& layout, int size, int blockX, int blockY);

// The shape's layout, built on the first call for the shape and kept for the process's life;
// null when the shape makes no grid.
const Layout* LayoutFor(int size, int blockX, int blockY);
