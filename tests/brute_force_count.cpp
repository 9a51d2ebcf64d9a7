/*
 * Counts completions by plain backtracking: the recursion fills empty cells in cell order, drops a
 * number as soon as it clashes, and checks each full grid as a whole. One grid and one running
 * total are shared by all levels.
 */
#include "brute_force_count.h"

namespace {

struct Shape {
    int size;
    int x;
    int y;
};

// With 3-wide, 2-tall blocks, cells 0 and 8 of a 6 x 6 grid share a block: rows 0 and 1 both give
// 0, as do columns 0 and 2.
bool SameUnit(const Shape& shape, int a, int b) {
    const int ra = a / shape.size;
    const int ca = a % shape.size;
    const int rb = b / shape.size;
    const int cb = b % shape.size;
    return ra == rb || ca == cb || (ra / shape.y == rb / shape.y && ca / shape.x == cb / shape.x);
}

// True when no other cell of a unit of `cell` holds its number.
bool Fits(const Cells& cells, const Shape& shape, int cell) {
    for (int other = 0; other < shape.size * shape.size; ++other) {
        if (other != cell && cells[other] == cells[cell] && SameUnit(shape, cell, other)) {
            return false;
        }
    }
    return true;
}

bool Valid(const Cells& cells, const Shape& shape) {
    for (int cell = 0; cell < shape.size * shape.size; ++cell) {
        if (cells[cell] < 1 || cells[cell] > shape.size || !Fits(cells, shape, cell)) {
            return false;
        }
    }
    return true;
}

void Count(Cells& cells, const Shape& shape, int from, long limit, long& found) {
    int cell = from;
    while (cell < shape.size * shape.size && cells[cell] > 0) {
        ++cell;
    }
    if (cell == shape.size * shape.size) {
        // Givens are skipped above without a check, so two equal givens or one above the size show
        // up only here.
        found += Valid(cells, shape) ? 1 : 0;
        return;
    }
    for (int number = 1; number <= shape.size && found < limit; ++number) {
        cells[cell] = number;
        if (Fits(cells, shape, cell)) {
            Count(cells, shape, cell + 1, limit, found);
        }
    }
    // The caller goes on to its next number and needs this cell empty again, or the scan would
    // take it for a given.
    cells[cell] = 0;
}

}  // namespace

long BruteForceCount(Cells cells, int size, int x, int y, long limit) {
    long found = 0;
    Count(cells, {size, x, y}, 0, limit, found);
    return found;
}
