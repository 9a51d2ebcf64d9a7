#include "strategies/second_pass.h"

#include <array>

#include "strategies/unit_masks.h"

namespace {

// Scans the numbers of block (bx, by) in ascending order. The possible places of every number
// are taken once, when the block is reached: placements inside the block only fill cells and
// add numbers that the later numbers are not, so a number's places can then only lose the
// cells filled meanwhile.
bool FillSolePlaces(int* puzzle, int size, UnitMasks& masks, int bx, int by) {
    const int block = by * s_blockSizeY + bx;
    std::array<int, kMaxSize> cells{};
    std::array<Mask, kMaxSize> places{};  // places[k]: slots of the empty cells that can take k + 1
    Mask open = 0;
    for (int i = 0; i < s_blockSizeY; ++i) {
        for (int j = 0; j < s_blockSizeX; ++j) {
            const int slot = i * s_blockSizeX + j;
            const int cell = BlockCellIndex(size, bx, by, i, j);
            cells[slot] = cell;
            if (puzzle[cell] > 0) {
                continue;
            }
            open |= Mask{1} << slot;
            const int r = by * s_blockSizeY + i;
            const int c = bx * s_blockSizeX + j;
            for (Mask m = CellCandidates(masks, size, r, c, block); m != 0; m = ClearLowBit(m)) {
                places[LowNumber(m) - 1] |= Mask{1} << slot;
            }
        }
    }
    bool changed = false;
    for (int number = 1; number <= size && open != 0; ++number) {
        const Mask place = places[number - 1] & open;
        if (HasOneBit(place)) {
            const int slot = LowNumber(place) - 1;
            puzzle[cells[slot]] = number;
            AddToUnitMasks(masks, by * s_blockSizeY + slot / s_blockSizeX,
                           bx * s_blockSizeX + slot % s_blockSizeX, block, number);
            open &= ~place;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool SecondPass(int* puzzle, int size) {
    UnitMasks masks = ReadUnitMasks(puzzle, size);
    bool changed = false;
    for (int by = 0; by < s_blockSizeX; ++by) {
        for (int bx = 0; bx < s_blockSizeY; ++bx) {
            changed |= FillSolePlaces(puzzle, size, masks, bx, by);
        }
    }
    return changed;
}
