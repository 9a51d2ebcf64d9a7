#include "reference_phases.h"

#include <array>
#include <cstdio>

#include "grid/block_size.h"
#include "support/unit_queries.h"

namespace {
constexpr int kNoCandidate = 0;
constexpr int kSeveralCandidates = -1;

// The only candidate of an empty cell, or kNoCandidate, or kSeveralCandidates; the scan stops
// at the second candidate.
int SingleCandidate(const int* puzzle, int size, int r, int c) {
    const Flags row = GetRowNumbers(puzzle, size, r);
    const Flags col = GetColNumbers(puzzle, size, c);
    const Flags block = GetBlockNumbers(puzzle, size, c / s_blockSizeX, r / s_blockSizeY);
    int candidate = kNoCandidate;
    for (int k = 1; k <= size; ++k) {
        if (row[k - 1] + col[k - 1] + block[k - 1] >= 3) {
            if (candidate != kNoCandidate) {
                return kSeveralCandidates;
            }
            candidate = k;
        }
    }
    return candidate;
}

constexpr int kNoPlace = -1;
constexpr int kSeveralPlaces = -2;

bool IsPossiblePlace(const int* puzzle, int size, int bx, int by, int cell, int number) {
    return puzzle[cell] <= 0 && !IsNumInBlock(puzzle, size, bx, by, number) &&
           !IsNumInRow(puzzle, size, cell / size, number) &&
           !IsNumInCol(puzzle, size, cell % size, number);
}

// The one cell of block (bx, by) that can take `number`, or kNoPlace, or kSeveralPlaces; the
// scan stops at the second possible place.
int SinglePlace(const int* puzzle, int size, int bx, int by, int number) {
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

bool ReferenceFirstPass(int* puzzle, int size, bool& error) {
    int placed = 0;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            int& cell = puzzle[r * size + c];
            if (cell > 0) {
                continue;
            }
            const int candidate = SingleCandidate(puzzle, size, r, c);
            if (candidate == kNoCandidate) {
                std::printf("Cell has no possible values %d,%d\n", c, r);
                error = true;
            } else if (candidate != kSeveralCandidates) {
                cell = candidate;
                ++placed;
            }
        }
    }
    return placed > 0;
}

bool ReferenceSecondPass(int* puzzle, int size) {
    bool changed = false;
    for (int by = 0; by < s_blockSizeX; ++by) {
        for (int bx = 0; bx < s_blockSizeY; ++bx) {
            for (int number = 1; number <= size; ++number) {
                const int place = SinglePlace(puzzle, size, bx, by, number);
                if (place >= 0) {
                    puzzle[place] = number;
                    changed = true;
                }
            }
        }
    }
    return changed;
}

namespace {

// The cell indices of one unit, in its scan order.
using UnitCells = std::array<int, kMaxSize>;

UnitCells RowCells(int size, int r) {
    UnitCells cells{};
    for (int c = 0; c < size; ++c) {
        cells[c] = r * size + c;
    }
    return cells;
}

UnitCells ColCells(int size, int c) {
    UnitCells cells{};
    for (int r = 0; r < size; ++r) {
        cells[r] = r * size + c;
    }
    return cells;
}

UnitCells BlockCells(int size, int bx, int by) {
    UnitCells cells{};
    int n = 0;
    for (int i = 0; i < s_blockSizeY; ++i) {
        for (int j = 0; j < s_blockSizeX; ++j) {
            cells[n++] = BlockCellIndex(size, bx, by, i, j);
        }
    }
    return cells;
}

// The unit's only empty cell, or -1 when it has none or several (the scan stops at the second).
int OnlyEmptyCell(const int* puzzle, int size, const UnitCells& cells) {
    int empty = -1;
    for (int n = 0; n < size; ++n) {
        if (puzzle[cells[n]] <= 0) {
            if (empty >= 0) {
                return -1;
            }
            empty = cells[n];
        }
    }
    return empty;
}

// Fills the unit's last empty cell with the smallest number that `isInUnit` does not find.
template <typename IsInUnit>
bool FillLastEmptyCell(int* puzzle, int size, const UnitCells& cells, IsInUnit isInUnit) {
    const int empty = OnlyEmptyCell(puzzle, size, cells);
    if (empty < 0) {
        return false;
    }
    // A unit with one empty cell holds at most size - 1 numbers, so one is always missing.
    for (int number = 1; number <= size; ++number) {
        if (!isInUnit(number)) {
            puzzle[empty] = number;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ReferenceThirdPass(int* puzzle, int size) {
    bool changed = false;
    for (int r = 0; r < size; ++r) {
        changed |= FillLastEmptyCell(puzzle, size, RowCells(size, r),
                                     [&](int n) { return IsNumInRow(puzzle, size, r, n); });
    }
    for (int c = 0; c < size; ++c) {
        changed |= FillLastEmptyCell(puzzle, size, ColCells(size, c),
                                     [&](int n) { return IsNumInCol(puzzle, size, c, n); });
    }
    for (int by = 0; by < s_blockSizeX; ++by) {
        for (int bx = 0; bx < s_blockSizeY; ++bx) {
            changed |= FillLastEmptyCell(puzzle, size, BlockCells(size, bx, by), [&](int n) {
                return IsNumInBlock(puzzle, size, bx, by, n);
            });
        }
    }
    return changed;
}
