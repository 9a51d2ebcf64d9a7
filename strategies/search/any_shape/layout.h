// The units of every cell and where blocks meet rows and columns, for one grid size and block
// shape.
#pragma once

#include <array>
#include <cstdint>

#include "grid/grid.h"

namespace search::any_shape {

inline constexpr int kMaxUnits = 3 * kMaxSize;

// Where a block meets a row or a column: the slots of the shared cells in either unit, and the
// cells of either unit outside the meeting.
struct Intersection {
    std::uint8_t block = 0;
    std::uint8_t line = 0;
    std::uint16_t blockSlots = 0;
    std::uint16_t lineSlots = 0;
    std::uint8_t blockRestCount = 0;
    std::uint8_t lineRestCount = 0;
    std::array<std::uint8_t, kMaxSize> blockRest{};
    std::array<std::uint8_t, kMaxSize> lineRest{};
};

// Each block meets s_blockSizeY rows and s_blockSizeX columns.
inline constexpr int kMaxIntersections = kMaxSize * (kMaxSize + 1);

// Units are numbered rows 0 .. size - 1, columns size .. 2 size - 1, then the blocks row by row
// of blocks. A cell's slot in a unit is its position in that unit's scan order.
struct Layout {
    int size = 0;
    int cells = 0;
    int units = 0;
    std::array<std::array<std::uint8_t, kMaxSize>, kMaxUnits> unitCells{};
    std::array<std::array<std::uint8_t, 3>, kMaxCells> cellUnits{};
    // For each of the cell's units: unit * size, where the unit's numbers start in a table of
    // unit * size + k entries, and the bit of the cell's slot.
    std::array<std::array<std::uint16_t, 3>, kMaxCells> placeBase{};
    std::array<std::array<std::uint16_t, 3>, kMaxCells> slotBit{};
    // Which of the cell's peers share a second unit with it: in its row and its column, the
    // slots inside its block; in its block, the slots in its row or column (its own included).
    std::array<std::array<std::uint16_t, 3>, kMaxCells> sharedSlots{};
    std::array<Intersection, kMaxIntersections> intersections{};
    int intersectionCount = 0;
};

// The layout of a size x size grid with blocks `blockX` columns wide and `blockY` rows tall,
// built on first use and kept until the calling thread asks for another shape; null when the shape
// makes no grid (size outside 1 .. 16, or blockX * blockY != size).
const Layout* LayoutFor(int size, int blockX, int blockY);

}  // namespace search::any_shape
