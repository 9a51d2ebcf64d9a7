#include "strategies/second_pass.h"

#include "grid/unit_queries.h"

namespace {

constexpr int kNoPlace = -1;
constexpr int kSeveralPlaces = -2;

bool IsPossiblePlace(const int* puzzle, int size, int bx, int by, int cell, int number) {
    return puzzle[cell] <= 0 && !IsNumInBlock(puzzle, size, bx, by, number) &&
           !IsNumInRow(puzzle, size, cell / size, number) &&
           !IsNumInCol(puzzle, size, cell % size, number);
}

// The one cell of block (bx, by) that can take `number`, or kNoPlace, or kSeveralPlaces; the
// scan stops at the second possible place.
int SolePlace(const int* puzzle, int size, int bx, int by, int number) {
    int place = kNoPlace;
    for (int i = 0; i < s_blockSizeY; ++i) {
        for (int j = 0; j < s_blockSizeX; ++j) {
            const int cell = BlockCellIndex(size, bx, by, i, j);
            if (IsPossiblePlace(puzzle, size, bx, by, cell, number)) {
                if (place != kNoPlace) {
                    return kSeveralPlaces;
                }
                place = cell;
            }
        }
    }
    return place;
}

}  // namespace

bool SecondPass(int* puzzle, int size) {
    bool changed = false;
    for (int by = 0; by < s_blockSizeX; ++by) {
        for (int bx = 0; bx < s_blockSizeY; ++bx) {
            for (int number = 1; number <= size; ++number) {
                const int place = SolePlace(puzzle, size, bx, by, number);
                if (place >= 0) {
                    puzzle[place] = number;
                    changed = true;
                }
            }
        }
    }
    return changed;
}
