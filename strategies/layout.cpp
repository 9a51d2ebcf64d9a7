/*
 * Turns a grid shape into lookup tables of units, peers and block-line intersections. BuildLayout
 * rejects a shape that does not fit, then runs its steps in a fixed order: AddPeers needs the unit
 * bits from AddUnits, and AddIntersectionCells needs both the unit cells from AddUnits and the
 * slot masks from AddIntersections. LayoutFor keeps one such table per shape in static storage and
 * returns a pointer that the caller does not own.
 */
#include "strategies/layout.h"

#include <memory>
#include <mutex>

namespace {

bool Fits(int size, int blockX, int blockY) {
    return size >= 1 && size <= kMaxSize && blockX >= 1 && blockY >= 1 && blockX * blockY == size;
}

void AddUnits(Layout& layout, int size, int blockX, int blockY) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int r = cell / size;
        const int c = cell % size;
        // A row of blocks holds size / blockX = blockY blocks, hence the factor blockY. In a 6x6
        // grid with blocks 3 wide and 2 tall, cell 22 (r 3, c 4) is in block 2 + 1 = 3, unit 15,
        // at slot 3 + 1 = 4.
        const int block = (r / blockY) * blockY + c / blockX;
        const std::array<int, 3> units = {r, size + c, 2 * size + block};
        const std::array<int, 3> slots = {c, r, (r % blockY) * blockX + c % blockX};
        for (int i = 0; i < 3; ++i) {
            layout.unitCells[units[i]][slots[i]] = static_cast<std::uint8_t>(cell);
            layout.cellUnits[cell][i] = static_cast<std::uint8_t>(units[i]);
            layout.unitBits[cell] |= std::uint64_t{1} << units[i];
            layout.placeBase[cell][i] = static_cast<std::uint16_t>(units[i] * size);
            layout.slotBit[cell][i] = static_cast<std::uint16_t>(1U << slots[i]);
        }
        // Block slots in the cell's row, then those in its column: for that cell 22, 111000 joined
        // with slots 1 and 4 gives 111010.
        unsigned lines = ((1U << blockX) - 1) << ((r % blockY) * blockX);
        for (int i = 0; i < blockY; ++i) {
            lines |= 1U << (i * blockX + c % blockX);
        }
        layout.sharedSlots[cell] = {
            static_cast<std::uint16_t>(((1U << blockX) - 1) << (c / blockX * blockX)),
            static_cast<std::uint16_t>(((1U << blockY) - 1) << (r / blockY * blockY)),
            static_cast<std::uint16_t>(lines)};
    }
}

void AddPeers(Layout& layout) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        int count = 0;
        for (int other = 0; other < layout.cells; ++other) {
            // One test over all three units, so a cell sharing both row and block is still listed
            // once: 8 + 8 + 4 = 20 peers in a 9x9 grid with 3x3 blocks.
            if (other != cell && (layout.unitBits[cell] & layout.unitBits[other]) != 0) {
                layout.peers[cell][count++] = static_cast<std::uint8_t>(other);
            }
        }
        layout.peerCount[cell] = static_cast<std::uint8_t>(count);
    }
}

void AddIntersections(Layout& layout, int size, int blockX, int blockY) {
    const auto add = [&layout](int block, int line, int blockSlots, int lineSlots) {
        Intersection& x = layout.intersections[layout.intersectionCount++];
        x.block = static_cast<std::uint8_t>(block);
        x.line = static_cast<std::uint8_t>(line);
        x.blockSlots = static_cast<std::uint16_t>(blockSlots);
        x.lineSlots = static_cast<std::uint16_t>(lineSlots);
        x.unitBits = std::uint64_t{1} << block | std::uint64_t{1} << line;
    };
    for (int block = 0; block < size; ++block) {
        // Both divide by blockY, the number of blocks side by side.
        const int by = block / blockY;
        const int bx = block % blockY;
        for (int i = 0; i < blockY; ++i) {
            add(2 * size + block, by * blockY + i, ((1 << blockX) - 1) << (i * blockX),
                ((1 << blockX) - 1) << (bx * blockX));
        }
        for (int j = 0; j < blockX; ++j) {
            int blockSlots = 0;
            for (int i = 0; i < blockY; ++i) {
                blockSlots |= 1 << (i * blockX + j);
            }
            add(2 * size + block, size + bx * blockX + j, blockSlots,
                ((1 << blockY) - 1) << (by * blockY));
        }
    }
}

// The cells of each intersection, and of its block and its line outside it, once the units'
// cells are known.
void AddIntersectionCells(Layout& layout) {
    const auto pick = [&layout](int unit, unsigned slots, bool inside,
                                std::array<std::uint8_t, kMaxSize>& cells, std::uint8_t& count) {
        for (int slot = 0; slot < layout.size; ++slot) {
            // With `inside` false the same test picks the slots outside the mask.
            if ((slots >> slot & 1U) == static_cast<unsigned>(inside)) {
                cells[count++] = layout.unitCells[unit][slot];
            }
        }
    };
    for (int i = 0; i < layout.intersectionCount; ++i) {
        Intersection& x = layout.intersections[i];
        pick(x.block, x.blockSlots, true, x.shared, x.sharedCount);
        pick(x.block, x.blockSlots, false, x.blockRest, x.blockRestCount);
        pick(x.line, x.lineSlots, false, x.lineRest, x.lineRestCount);
    }
}

}  // namespace

bool BuildLayout(Layout& layout, int size, int blockX, int blockY) {
    if (!Fits(size, blockX, blockY)) {
        return false;
    }
    // The steps below only OR bits in and count upwards, so anything left from an earlier shape
    // would corrupt the tables.
    layout = Layout{};
    layout.size = size;
    layout.cells = size * size;
    layout.units = 3 * size;
    layout.blockX = blockX;
    layout.blockY = blockY;
    layout.all = AllNumbers(size);
    layout.allUnits = (std::uint64_t{1} << (3 * size)) - 1;
    AddUnits(layout, size, blockX, blockY);
    AddPeers(layout);
    AddIntersections(layout, size, blockX, blockY);
    AddIntersectionCells(layout);
    return true;
}

const Layout* LayoutFor(int size, int blockX, int blockY) {
    if (!Fits(size, blockX, blockY)) {
        return nullptr;
    }
    // Indexed by size and block width; only the entries of shapes asked for are built.
    constexpr int kShapes = (kMaxSize + 1) * (kMaxSize + 1);
    // A flag per shape lets different shapes build at the same time, while callers of the same
    // shape wait until its table is complete.
    static std::array<std::once_flag, kShapes> built;
    static std::array<std::unique_ptr<Layout>, kShapes> layouts;
    // Size and block width settle the height, and a width never exceeds kMaxSize, so no two shapes
    // share an index.
    const int shape = size * (kMaxSize + 1) + blockX;
    std::call_once(built[shape], [&] {
        layouts[shape] = std::make_unique<Layout>();
        BuildLayout(*layouts[shape], size, blockX, blockY);
    });
    return layouts[shape].get();
}
