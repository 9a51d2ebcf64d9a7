#include "strategies/rating/techniques.h"

namespace rating {
namespace {

bool RemoveFrom(Board& board, const Units& units, const std::array<std::uint8_t, kMaxSize>& cells,
                int count, NumberSet numbers) {
    bool removed = false;
    for (int i = 0; i < count; ++i) {
        removed |= Remove(board, units, cells[i], numbers);
    }
    return removed;
}

}  // namespace

bool ApplyLockedCandidates(Board& board, const Units& units, Unseen& unseen) {
    // Pointing first at every intersection, then claiming: the first is the easier to see.
    for (const bool pointing : {true, false}) {
        for (int m = 0; m < units.intersectionCount; ++m) {
            const Meeting& meeting = units.intersections[m];
            if ((meeting.unitBits & unseen.lockedUnits) == 0) {
                continue;
            }
            const NumberSet shared = CandidatesOf(board, meeting.shared, meeting.sharedCount);
            const NumberSet blockRest =
                CandidatesOf(board, meeting.blockRest, meeting.blockRestCount);
            const NumberSet lineRest = CandidatesOf(board, meeting.lineRest, meeting.lineRestCount);
            if (pointing) {
                const NumberSet locked = shared & ~blockRest & lineRest;
                if (locked != 0) {
                    return RemoveFrom(board, units, meeting.lineRest, meeting.lineRestCount,
                                      locked);
                }
            } else {
                const NumberSet locked = shared & ~lineRest & blockRest;
                if (locked != 0) {
                    return RemoveFrom(board, units, meeting.blockRest, meeting.blockRestCount,
                                      locked);
                }
            }
        }
    }
    unseen.lockedUnits = 0;
    return false;
}

}  // namespace rating
