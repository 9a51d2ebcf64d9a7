#include <bit>

#include "strategies/bits.h"
#include "strategies/phases/nine_by_nine/phases.h"

namespace phases::nine_by_nine {
namespace {

// The numbers 1 .. 9 held by the cells at `step` apart from `first`, three groups of three
// cells, `stride` apart, for a row, a column or a block.
NumberSet UnitNumbers(const int* cells, int first, int step, int stride) {
    NumberSet numbers = 0;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < 3; ++i) {
            const unsigned k = static_cast<unsigned>(cells[first + group * stride + i * step]) - 1U;
            numbers |= k < 9 ? NumberSet{1} << k : 0;
        }
    }
    return numbers;
}

// Writes into the empty cell at bit `bit` of band b the smallest number its unit, holding
// `present`, lacks. A unit with one empty cell holds at most eight numbers, so one is always
// missing.
bool PlaceSmallestMissing(BandGrid& grid, int b, int bit, NumberSet present) {
    const NumberSet missing = AllNumbers(9) & ~present;
    if (missing == 0) {
        return false;
    }
    grid.Place(b, bit, std::countr_zero(missing));
    return true;
}

bool FillRows(BandGrid& grid) {
    bool changed = false;
    for (int r = 0; r < 9; ++r) {
        const int b = r / 3;
        const SlotSet empty = (grid.Empty(b) >> (r % 3 * 9)) & kRowCells;
        if (HasOneBit(empty)) {
            const int bit = r % 3 * 9 + std::countr_zero(empty);
            changed |= PlaceSmallestMissing(grid, b, bit, UnitNumbers(grid.Cells(), 9 * r, 1, 3));
        }
    }
    return changed;
}

bool FillColumns(BandGrid& grid) {
    // The columns with exactly one empty cell, counted over the rows (seen once, seen twice).
    // Filling a column's cell changes no other column's count.
    SlotSet once = 0;
    SlotSet twice = 0;
    for (int r = 0; r < 9; ++r) {
        const SlotSet empty = (grid.Empty(r / 3) >> (r % 3 * 9)) & kRowCells;
        twice |= once & empty;
        once |= empty;
    }
    bool changed = false;
    for (SlotSet columns = once & ~twice; columns != 0; columns = ClearLowBit(columns)) {
        const int c = std::countr_zero(columns);
        for (int b = 0; b < 3; ++b) {
            const BandCells empty = grid.Empty(b) & (kColumnCells << c);
            if (empty != 0) {
                const NumberSet present = UnitNumbers(grid.Cells(), c, 9, 27);
                changed |= PlaceSmallestMissing(grid, b, std::countr_zero(empty), present);
                break;
            }
        }
    }
    return changed;
}

bool FillBlocks(BandGrid& grid) {
    bool changed = false;
    for (int b = 0; b < 3; ++b) {
        for (int bx = 0; bx < 3; ++bx) {
            const BandCells empty = grid.Empty(b) & (kBlockCells << (3 * bx));
            if (HasOneBit(empty)) {
                const NumberSet present = UnitNumbers(grid.Cells(), 27 * b + 3 * bx, 1, 9);
                changed |= PlaceSmallestMissing(grid, b, std::countr_zero(empty), present);
            }
        }
    }
    return changed;
}

}  // namespace

bool FillLastEmptyCells(BandGrid& grid) {
    // The stages in this order: a cell filled for its row can leave its column or its block
    // with one empty cell, which the later stage fills in the same call.
    bool changed = FillRows(grid);
    changed |= FillColumns(grid);
    changed |= FillBlocks(grid);
    return changed;
}

}  // namespace phases::nine_by_nine
