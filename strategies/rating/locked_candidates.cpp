/*
 * Finds numbers confined to the cells a block shares with a line and takes them from the rest of
 * the other unit. A call makes at most one such step, and one that finds none clears the marks
 * that select intersections.
 */
#include "strategies/rating/techniques.h"

namespace rating {
namespace {

bool RemoveFrom(Board& board, const Layout& layout, const std::array<std::uint8_t, kMaxSize>& cells,
                int count, NumberSet numbers) {
    bool removed = false;
    for (int i = 0; i < count; ++i) {
        removed |= Remove(board, layout, cells[i], numbers);
    }
    return removed;
}

}  // namespace

bool ApplyLockedCandidates(Board& board, const Layout& layout, Unseen& unseen) {
    // Pointing first at every intersection, then claiming: the first is the easier to see.
    for (const bool pointing : {true, false}) {
        for (int m = 0; m < layout.intersectionCount; ++m) {
            const Intersection& intersection = layout.intersections[m];
            if ((intersection.unitBits & unseen.lockedUnits) == 0) {
                continue;
            }
            const NumberSet shared =
                CandidatesOf(board, intersection.shared, intersection.sharedCount);
            const NumberSet blockRest =
                CandidatesOf(board, intersection.blockRest, intersection.blockRestCount);
            const NumberSet lineRest =
                CandidatesOf(board, intersection.lineRest, intersection.lineRestCount);
            if (pointing) {
                // With shared {2, 5}, blockRest {2, 7} and lineRest {5, 9}, 5 is locked. Requiring
                // it in lineRest ensures that the removal changes something, so the early return
                // reports progress.
                const NumberSet locked = shared & ~blockRest & lineRest;
                if (locked != 0) {
                    return RemoveFrom(board, layout, intersection.lineRest,
                                      intersection.lineRestCount, locked);
                }
            } else {
                // In the same example 2 is absent from lineRest, so it leaves blockRest.
                const NumberSet locked = shared & ~lineRest & blockRest;
                if (locked != 0) {
                    return RemoveFrom(board, layout, intersection.blockRest,
                                      intersection.blockRestCount, locked);
                }
            }
        }
    }
    // Reached only when both passes fail; a step returns earlier and keeps the marks.
    unseen.lockedUnits = 0;
    return false;
}

}  // namespace rating
