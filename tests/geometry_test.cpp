// The geometry of every grid shape, as the layout the search and the rater read holds it, held
// against the grid's definition: which cells each unit has and in which order, each cell's
// units and peers, and where blocks meet rows and columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "strategies/layout.h"

namespace {

struct ShapeCase {
    int size;
    int blockX;         // block width in columns
    int blockY;         // block height in rows
    int peers;          // the other cells of a cell's row, column and block, each once
    int intersections;  // pairs of a block and a row or column that share cells
};

// Counted by hand: a row and a column give size - 1 peers each, and the block the cells of
// neither, size - blockX - blockY + 1; each of the size blocks crosses blockY rows and blockX
// columns.
const ShapeCase kShapes[] = {
    {6, 3, 2, 12, 30},  {6, 2, 3, 12, 30},    {6, 6, 1, 10, 42},    {6, 1, 6, 10, 42},
    {9, 3, 3, 20, 54},  {12, 4, 3, 28, 84},   {12, 3, 4, 28, 84},   {12, 6, 2, 27, 96},
    {12, 2, 6, 27, 96}, {12, 12, 1, 22, 156}, {12, 1, 12, 22, 156}, {16, 4, 4, 39, 128},
};

using CellList = std::vector<int>;
using CellSet = std::set<int>;

// The grid's definition: rows 0 .. size - 1, columns size .. 2 size - 1, then the blocks row of
// blocks by row of blocks, each read in scan order (a block row by row, left to right).
std::vector<CellList> DefinedUnits(const ShapeCase& shape) {
    const int size = shape.size;
    std::vector<CellList> units(static_cast<std::size_t>(3) * size);
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            units[r].push_back(r * size + c);
            units[size + c].push_back(r * size + c);
        }
    }
    for (int by = 0; by < shape.blockX; ++by) {      // blockX rows of blocks
        for (int bx = 0; bx < shape.blockY; ++bx) {  // blockY blocks in each
            CellList& block = units[2 * size + by * shape.blockY + bx];
            for (int i = 0; i < shape.blockY; ++i) {
                for (int j = 0; j < shape.blockX; ++j) {
                    block.push_back((by * shape.blockY + i) * size + bx * shape.blockX + j);
                }
            }
        }
    }
    return units;
}

CellSet SetOf(const CellList& cells) {
    return {cells.begin(), cells.end()};
}

CellSet Minus(const CellSet& a, const CellSet& b) {
    CellSet rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(rest, rest.end()));
    return rest;
}

CellSet Both(const CellSet& a, const CellSet& b) {
    CellSet shared;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                          std::inserter(shared, shared.end()));
    return shared;
}

// Each intersection by its block and its line: the shared cells, then the rest of the block and the
// rest of the line.
using Intersections = std::map<std::pair<int, int>, std::array<CellSet, 3>>;

Intersections DefinedIntersections(const ShapeCase& shape, const std::vector<CellList>& units) {
    Intersections intersections;
    const int size = shape.size;
    for (int block = 2 * size; block < 3 * size; ++block) {
        const CellSet blockCells = SetOf(units[block]);
        for (int line = 0; line < 2 * size; ++line) {
            const CellSet lineCells = SetOf(units[line]);
            const CellSet shared = Both(blockCells, lineCells);
            if (!shared.empty()) {
                intersections[{block, line}] = {shared, Minus(blockCells, shared),
                                                Minus(lineCells, shared)};
            }
        }
    }
    return intersections;
}

template <typename Array>
CellSet FirstOf(const Array& cells, int count) {
    return {cells.begin(), cells.begin() + count};
}

// The cells of `unit` at the slots of `slots`.
CellSet AtSlots(const CellList& unit, unsigned slots) {
    CellSet cells;
    for (std::size_t slot = 0; slot < unit.size(); ++slot) {
        if ((slots >> slot & 1U) != 0) {
            cells.insert(unit[slot]);
        }
    }
    return cells;
}

std::string Name(const ShapeCase& shape) {
    return std::to_string(shape.size) + "x" + std::to_string(shape.size) + "_" +
           std::to_string(shape.blockX) + "wide" + std::to_string(shape.blockY) + "tall";
}

class Geometry : public testing::TestWithParam<ShapeCase> {
  protected:
    const ShapeCase& shape = GetParam();
    const int size = shape.size;
    const std::vector<CellList> units = DefinedUnits(shape);
    const Intersections intersections = DefinedIntersections(shape, units);
};

TEST_P(Geometry, TheDefinitionHasTheCountsOfTheTable) {
    for (int cell = 0; cell < size * size; ++cell) {
        CellSet peers = SetOf(units[cell / size]);
        peers.merge(SetOf(units[size + cell % size]));
        for (int block = 2 * size; block < 3 * size; ++block) {
            if (SetOf(units[block]).contains(cell)) {
                peers.merge(SetOf(units[block]));
            }
        }
        peers.erase(cell);
        EXPECT_EQ(static_cast<int>(peers.size()), shape.peers) << cell;
    }
    EXPECT_EQ(static_cast<int>(intersections.size()), shape.intersections);
}

TEST_P(Geometry, LayoutIsTheDefinition) {
    const Layout* layout = LayoutFor(size, shape.blockX, shape.blockY);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->cells, size * size);
    ASSERT_EQ(layout->units, 3 * size);
    EXPECT_EQ(layout->allUnits, (std::uint64_t{1} << (3 * size)) - 1);
    for (int unit = 0; unit < 3 * size; ++unit) {
        EXPECT_EQ(CellList(layout->unitCells[unit].begin(), layout->unitCells[unit].begin() + size),
                  units[unit])
            << unit;
    }
    for (int cell = 0; cell < size * size; ++cell) {
        CellSet peers;
        std::uint64_t unitBits = 0;
        for (int k = 0; k < 3; ++k) {
            const int unit = layout->cellUnits[cell][k];
            const CellList& unitCells = units[unit];
            const auto slot = std::find(unitCells.begin(), unitCells.end(), cell);
            ASSERT_NE(slot, unitCells.end()) << cell << " in " << unit;
            peers.merge(SetOf(unitCells));
            unitBits |= std::uint64_t{1} << unit;
            EXPECT_EQ(layout->placeBase[cell][k], unit * size);
            EXPECT_EQ(layout->slotBit[cell][k], 1U << (slot - unitCells.begin()));
            // The cells of this unit that share a second unit with the cell, the cell included.
            CellSet sharing;
            for (const int other : unitCells) {
                const bool sameRow = other / size == cell / size;
                const bool sameColumn = other % size == cell % size;
                const bool sameBlock = SetOf(units[layout->cellUnits[cell][2]]).contains(other);
                const int inCommon = int{sameRow} + int{sameColumn} + int{sameBlock};
                if (inCommon >= 2) {
                    sharing.insert(other);
                }
            }
            EXPECT_EQ(AtSlots(unitCells, layout->sharedSlots[cell][k]), sharing)
                << cell << " in " << unit;
        }
        EXPECT_EQ(layout->cellUnits[cell][0], cell / size);
        EXPECT_EQ(layout->cellUnits[cell][1], size + cell % size);
        peers.erase(cell);
        EXPECT_EQ(layout->unitBits[cell], unitBits) << cell;
        EXPECT_EQ(layout->peerCount[cell], shape.peers) << cell;
        EXPECT_EQ(FirstOf(layout->peers[cell], layout->peerCount[cell]), peers) << cell;
    }
    ASSERT_EQ(layout->intersectionCount, shape.intersections);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < layout->intersectionCount; ++i) {
        const Intersection& x = layout->intersections[i];
        ASSERT_EQ(intersections.count({x.block, x.line}), 1U) << x.block << " " << x.line;
        EXPECT_TRUE(seen.insert({x.block, x.line}).second) << x.block << " " << x.line;
        EXPECT_EQ(x.unitBits, std::uint64_t{1} << x.block | std::uint64_t{1} << x.line);
        const auto& [shared, blockRest, lineRest] = intersections.at({x.block, x.line});
        EXPECT_EQ(AtSlots(units[x.block], x.blockSlots), shared);
        EXPECT_EQ(AtSlots(units[x.line], x.lineSlots), shared);
        EXPECT_EQ(FirstOf(x.shared, x.sharedCount), shared);
        EXPECT_EQ(FirstOf(x.blockRest, x.blockRestCount), blockRest);
        EXPECT_EQ(FirstOf(x.lineRest, x.lineRestCount), lineRest);
    }
}

// One table per shape for the whole process, whichever thread asks first.
TEST_P(Geometry, EveryThreadReadsTheOneTableOfTheShape) {
    const Layout* here = LayoutFor(size, shape.blockX, shape.blockY);
    const Layout* there = nullptr;
    std::thread([&] { there = LayoutFor(size, shape.blockX, shape.blockY); }).join();
    EXPECT_EQ(here, there);
}

TEST(GeometryOfNoGrid, ShapesThatMakeNoGridHaveNoLayout) {
    const std::array<std::array<int, 3>, 6> shapes = {
        {{0, 1, 0}, {17, 17, 1}, {9, 2, 4}, {9, 9, 0}, {-4, -2, 2}, {12, 5, 3}}};
    for (const auto& [size, blockX, blockY] : shapes) {
        EXPECT_EQ(LayoutFor(size, blockX, blockY), nullptr) << size << " " << blockX;
        Layout layout;
        EXPECT_FALSE(BuildLayout(layout, size, blockX, blockY)) << size << " " << blockX;
        EXPECT_EQ(layout.size, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Geometry, testing::ValuesIn(kShapes),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
