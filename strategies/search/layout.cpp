/*
 * Builds the tables that link cells to their rows, columns and blocks, and keeps the latest shape
 * so that repeated calls for it cost only a comparison. A pointer handed out earlier shows the new
 * shape once another one is asked for.
 */
#include "strategies/search/layout.h"

namespace search {
namespace {

void Build(Layout& layout, int size, int blockX, int blockY) {
    layout.size = size;
    layout.cells = size * size;
    layout.units = 3 * size;
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int r = cell / size;
        const int c = cell % size;
        // A row of the grid crosses size / blockX = blockY blocks, hence the factor. With size 6
        // and blocks 3 wide, 2 tall, cell 22 (r 3, c 4) gets block 1 * 2 + 1 = 3 and slot 1 * 3 +
        // 1 = 4.
        const int block = (r / blockY) * blockY + c / blockX;
        const int slot = (r % blockY) * blockX + c % blockX;
        layout.unitCells[r][c] = static_cast<std::uint8_t>(cell);
        layout.unitCells[size + c][r] = static_cast<std::uint8_t>(cell);
        layout.unitCells[2 * size + block][slot] = static_cast<std::uint8_t>(cell);
        layout.cellUnits[cell] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(size + c),
                                  static_cast<std::uint8_t>(2 * size + block)};
        layout.cellSlots[cell] = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r),
                                  static_cast<std::uint8_t>(slot)};
    }
    for (int cell = 0; cell < layout.cells; ++cell) {
        // Cells in both the block and the line of `cell` turn up twice but must be listed once.
        std::array<bool, kMaxCells> seen{};
        seen[cell] = true;
        int count = 0;
        for (const int unit : layout.cellUnits[cell]) {
            for (int k = 0; k < size; ++k) {
                const int peer = layout.unitCells[unit][k];
                if (!seen[peer]) {
                    seen[peer] = true;
                    layout.peers[cell][count++] = static_cast<std::uint8_t>(peer);
                }
            }
        }
        layout.peerCount[cell] = static_cast<std::uint8_t>(count);
    }
}

}  // namespace

const Layout* LayoutFor(int size, int blockX, int blockY) {
    if (size < 1 || size > kMaxSize || blockX < 1 || blockY < 1 || blockX * blockY != size) {
        return nullptr;
    }
    static Layout layout;
    static int builtX = 0;
    static int builtY = 0;
    // Size alone is not enough: 6 x 6 allows blocks of 3 x 2 and 2 x 3.
    if (layout.size != size || builtX != blockX || builtY != blockY) {
        layout = Layout{};
        Build(layout, size, blockX, blockY);
        builtX = blockX;
        builtY = blockY;
    }
    return &layout;
}

}  // namespace search
