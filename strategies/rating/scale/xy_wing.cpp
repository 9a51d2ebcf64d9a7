#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

// A wing: a pivot that sees two pincers, where whichever number the pivot takes, one pincer is
// left the number z they share; z then leaves every cell that sees both pincers (and with XYZ,
// where the pivot holds z too, the pivot).
bool FindWing(const Position& position, bool xyz, int rating, int ceiling, Step& step) {
    if (ceiling <= rating) {
        return false;
    }
    const Board& board = position.board;
    const Layout& layout = position.layout;
    for (int pivot = 0; pivot < layout.cells; ++pivot) {
        const NumberSet pivotSet = board.candidates[pivot];
        if (CountBits(pivotSet) != (xyz ? 3 : 2)) {
            continue;
        }
        const auto& peers = layout.peers[pivot];
        const int count = layout.peerCount[pivot];
        for (int i = 0; i < count; ++i) {
            const int first = peers[i];
            const NumberSet a = board.candidates[first];
            if (CountBits(a) != 2 || CountBits(a & pivotSet) != (xyz ? 2 : 1)) {
                continue;
            }
            for (int j = i + 1; j < count; ++j) {
                const int second = peers[j];
                const NumberSet b = board.candidates[second];
                const NumberSet z = a & b;
                // The pincers share one number z: with XY, z is not the pivot's and their other
                // numbers are the pivot's two; with XYZ, together they hold the pivot's three.
                const bool wing =
                    xyz ? (a | b) == pivotSet : (z & pivotSet) == 0 && ((a | b) & ~z) == pivotSet;
                if (CountBits(b) != 2 || !HasOneBit(z) || !wing) {
                    continue;
                }
                Step found{rating,
                           xyz ? "XYZ-Wing" : "XY-Wing",
                           {pivot, first, second},
                           {LowNumber(z)},
                           {},
                           {}};
                for (int cell = 0; cell < layout.cells; ++cell) {
                    if ((board.candidates[cell] & z) != 0 && cell != pivot &&
                        Sees(layout, cell, first) && Sees(layout, cell, second) &&
                        (!xyz || Sees(layout, cell, pivot))) {
                        found.eliminations.push_back({cell, LowNumber(z)});
                    }
                }
                if (!found.eliminations.empty()) {
                    step = std::move(found);
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool FindXYWing(const Position& position, int ceiling, Step& step) {
    return FindWing(position, false, 42, ceiling, step);
}

bool FindXYZWing(const Position& position, int ceiling, Step& step) {
    return FindWing(position, true, 44, ceiling, step);
}

}  // namespace rating::scale
