/*
 * Turns a grid size and block shape into lookup tables: the cells of each row, column and block,
 * the bit of a cell's slot in each of its units, and the places where blocks cross lines.
 * LayoutFor checks the shape and keeps one table per thread, refilled when the shape changes.
 * AddRestCells has to run last, as it reads the unit cells from Build and the slot masks from
 * AddIntersections.
 */
#include "strategies/search/any_shape/layout.h"

namespace search::any_shape {
namespace {

void Build(Layout& layout, int size, int blockX, int blockY) {
    layout.size = size;
    layout.cells = size * size;
    layout.units = 3 * size;
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int r = cell / size;
        const int c = cell % size;
        // A row of blocks holds size / blockX = blockY blocks, hence the factor blockY. With size
        // 6, blockX 3 and blockY 2, cell 22 (r 3, c 4) gets block 3, units 3, 10, 15 and slots 4,
        // 3, 4.
        const int block = (r / blockY) * blockY + c / blockX;
        const std::array<int, 3> units = {r, size + c, 2 * size + block};
        const std::array<int, 3> slots = {c, r, (r % blockY) * blockX + c % blockX};
        for (int i = 0; i < 3; ++i) {
            layout.unitCells[units[i]][slots[i]] = static_cast<std::uint8_t>(cell);
            layout.cellUnits[cell][i] = static_cast<std::uint8_t>(units[i]);
            layout.placeBase[cell][i] = static_cast<std::uint16_t>(units[i] * size);
            layout.slotBit[cell][i] = static_cast<std::uint16_t>(1U << slots[i]);
        }
        // For cell 22 above, the row part is 0b111000 and the column adds bits 1 and 4, giving
        // 0b111010.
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

void AddIntersections(Layout& layout, int size, int blockX, int blockY) {
    // A block adds blockY + blockX entries; with their product fixed at size, that sum is at most
    // size + 1, so kMaxIntersections suffices.
    const auto add = [&layout](int block, int line, int blockSlots, int lineSlots) {
        layout.intersections[layout.intersectionCount++] = {
            static_cast<std::uint8_t>(block), static_cast<std::uint8_t>(line),
            static_cast<std::uint16_t>(blockSlots), static_cast<std::uint16_t>(lineSlots)};
    };
    for (int block = 0; block < size; ++block) {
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

// The cells of each intersection's block and line outside their meeting, once the units'
// cells are known.
void AddRestCells(Layout& layout) {
    const auto rest = [&layout](int unit, unsigned shared,
                                std::array<std::uint8_t, kMaxSize>& cells, std::uint8_t& count) {
        for (int slot = 0; slot < layout.size; ++slot) {
            if ((shared >> slot & 1U) == 0) {
                cells[count++] = layout.unitCells[unit][slot];
            }
        }
    };
    for (int i = 0; i < layout.intersectionCount; ++i) {
        Intersection& x = layout.intersections[i];
        rest(x.block, x.blockSlots, x.blockRest, x.blockRestCount);
        rest(x.line, x.lineSlots, x.lineRest, x.lineRestCount);
    }
}

}  // namespace

const Layout* LayoutFor(int size, int blockX, int blockY) {
    if (size < 1 || size > kMaxSize || blockX < 1 || blockY < 1 || blockX * blockY != size) {
        return nullptr;
    }
    // One per thread, so that threads solving grids of different shapes do not share it.
    thread_local Layout layout;
    thread_local int builtX = 0;
    thread_local int builtY = 0;
    if (layout.size != size || builtX != blockX || builtY != blockY) {
        // The reset matters: the later steps append at counters that must start at zero.
        layout = Layout{};
        Build(layout, size, blockX, blockY);
        AddIntersections(layout, size, blockX, blockY);
        AddRestCells(layout);
        builtX = blockX;
        builtY = blockY;
    }
    // The address stays the same within a thread, so a pointer from an earlier call sees the new
    // shape after a rebuild.
    return &layout;
}

}  // namespace search::any_shape
