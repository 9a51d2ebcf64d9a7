/*
 * Keeps the row, column and block bit sets of one grid beside a copy of that grid, so that a
 * repeated request costs a comparison instead of a recount. UnitMasksOf compares and rebuilds on
 * any difference. PlaceNumber changes the puzzle, the copy and the bit sets together, so the next
 * comparison still matches. Both work on one static object, so a reference returned earlier shows
 * later placements.
 */
#include "strategies/unit_masks.h"

#include <algorithm>
#include <cstddef>

namespace {

// The bit sets and the grid they were computed for.
struct KeptMasks {
    int size = 0;
    int blockX = 0;
    int blockY = 0;
    std::array<int, kMaxCells> cells{};
    UnitMasks masks;
};

KeptMasks& Kept() {
    static KeptMasks kept;
    return kept;
}

}  // namespace

const UnitMasks& UnitMasksOf(const int* puzzle, int size) {
    KeptMasks& kept = Kept();
    const auto cells = static_cast<std::size_t>(size) * size;
    if (kept.size == size && kept.blockX == s_blockSizeX && kept.blockY == s_blockSizeY &&
        std::equal(puzzle, puzzle + cells, kept.cells.begin())) {
        return kept.masks;
    }
    kept.size = size;
    kept.blockX = s_blockSizeX;
    kept.blockY = s_blockSizeY;
    std::copy(puzzle, puzzle + cells, kept.cells.begin());
    // AddToUnitMasks only sets bits, so those of the previous grid must go first.
    kept.masks = UnitMasks{};
    for (int c = 0; c < size; ++c) {
        kept.masks.blockColumn[c] = c / s_blockSizeX;
    }
    ForEachCell(size, [&](int r, int c, int block) {
        const int value = puzzle[r * size + c];
        if (value <= 0) {
            kept.masks.empty[r] |= Mask{1} << c;
        } else if (value <= size) {
            AddToUnitMasks(kept.masks, r, c, block, value);
        }
    });
    return kept.masks;
}

void PlaceNumber(int* puzzle, int size, int r, int c, int block, int number) {
    KeptMasks& kept = Kept();
    puzzle[r * size + c] = number;
    kept.cells[r * size + c] = number;
    AddToUnitMasks(kept.masks, r, c, block, number);
    kept.masks.empty[r] &= ~(Mask{1} << c);
}
