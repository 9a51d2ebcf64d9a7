/*
 * Tries row pairs, then column pairs, dropping a choice as soon as the corners read so far share
 * fewer than two numbers. Each rectangle left is offered to one DeadlyPatternSteps object, once
 * per pair of shared numbers. The first Try that returns true ends the search; otherwise that
 * object's Kept gives the result.
 */
#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/deadly_pattern.h"

namespace rating::scale {

// Four cells at the corners of a rectangle in two blocks, all holding numbers a and b.
bool FindUniqueRectangle(const Position& position, int ceiling, Step& step) {
    // The pattern proves something only with one solution: corners holding just a and b could be
    // swapped into a second.
    if (!position.oneSolution || ceiling <= 45) {
        return false;
    }
    const Board& board = position.board;
    const Layout& layout = position.layout;
    const int size = layout.size;
    DeadlyPatternSteps steps(position, ceiling, step);
    DeadlyPattern rectangle{{0, 0, 0, 0}, 0, 45, "Unique Rectangle"};
    for (int r1 = 0; r1 < size; ++r1) {
        for (int r2 = r1 + 1; r2 < size; ++r2) {
            const bool sameBand = r1 / layout.blockY == r2 / layout.blockY;
            for (int c1 = 0; c1 < size; ++c1) {
                const NumberSet side =
                    board.candidates[r1 * size + c1] & board.candidates[r2 * size + c1];
                if (CountBits(side) < 2) {
                    continue;  // no pair on this side
                }
                for (int c2 = c1 + 1; c2 < size; ++c2) {
                    // With 3 by 3 blocks, rows 0 and 1 share a band and need columns such as 0 and
                    // 3; rows 0 and 3 need columns such as 0 and 1.
                    if (sameBand == (c1 / layout.blockX == c2 / layout.blockX)) {
                        continue;  // one block or four
                    }
                    const NumberSet common =
                        side & board.candidates[r1 * size + c2] & board.candidates[r2 * size + c2];
                    if (CountBits(common) < 2) {
                        continue;
                    }
                    // Around the rectangle: r1c1, r1c2, r2c2, r2c1.
                    rectangle.cells = {r1 * size + c1, r1 * size + c2, r2 * size + c2,
                                       r2 * size + c1};
                    // b runs over the numbers above a's lowest, so common numbers 2, 5 and 7 give
                    // 2-5, 2-7 and 5-7, each once.
                    for (NumberSet a = common; CountBits(a) >= 2; a = ClearLowBit(a)) {
                        for (NumberSet b = ClearLowBit(a); b != 0; b = ClearLowBit(b)) {
                            rectangle.pair = LowBit(a) | LowBit(b);
                            if (steps.Try(rectangle, 45)) {
                                return true;
                            }
                        }
                    }
                }
            }
        }
    }
    return steps.Kept();
}

}  // namespace rating::scale
