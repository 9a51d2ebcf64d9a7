#include <array>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/fruitless.h"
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
    const CellSeeker seeker = xyz ? CellSeeker::kXYZWing : CellSeeker::kXYWing;
    BarrenSet<kMaxCells>* const barren =
        position.fruitless != nullptr ? &position.fruitless->Of(seeker) : nullptr;
    if (barren != nullptr) {
        barren->Refresh([&](int pivot) { return layout.unitBits[pivot]; });
    }
    for (int pivot = 0; pivot < layout.cells; ++pivot) {
        const NumberSet pivotSet = board.candidates[pivot];
        if (CountBits(pivotSet) != (xyz ? 3 : 2) || (barren != nullptr && barren->Barren(pivot))) {
            continue;
        }
        // Each pincer holds two numbers: one of the pivot's with XY, two with XYZ.
        std::array<std::uint8_t, kMaxPeers> pincers{};
        int count = 0;
        for (int i = 0; i < layout.peerCount[pivot]; ++i) {
            const NumberSet held = board.candidates[layout.peers[pivot][i]];
            if (CountBits(held) == 2 && CountBits(held & pivotSet) == (xyz ? 2 : 1)) {
                pincers[count++] = layout.peers[pivot][i];
            }
        }
        for (int i = 0; i < count; ++i) {
            const int first = pincers[i];
            const NumberSet a = board.candidates[first];
            for (int j = i + 1; j < count; ++j) {
                const int second = pincers[j];
                const NumberSet b = board.candidates[second];
                const NumberSet z = a & b;
                // The pincers share one number z: with XY, z is not the pivot's and their other
                // numbers are the pivot's two; with XYZ, together they hold the pivot's three.
                const bool wing =
                    xyz ? (a | b) == pivotSet : (z & pivotSet) == 0 && ((a | b) & ~z) == pivotSet;
                if (!HasOneBit(z) || !wing) {
                    continue;
                }
                const auto removes = [&](int cell) {
                    return (board.candidates[cell] & z) != 0 && cell != pivot &&
                           Sees(layout, cell, first) && Sees(layout, cell, second) &&
                           (!xyz || Sees(layout, cell, pivot));
                };
                // Most wings have no more to take: that is told before any step is written down.
                int cell = 0;
                while (cell < layout.cells && !removes(cell)) {
                    ++cell;
                }
                if (cell == layout.cells) {
                    continue;
                }
                step = Step{rating,
                            xyz ? "XYZ-Wing" : "XY-Wing",
                            {pivot, first, second},
                            {LowNumber(z)},
                            {},
                            {}};
                for (; cell < layout.cells; ++cell) {
                    if (removes(cell)) {
                        step.eliminations.push_back({cell, LowNumber(z)});
                    }
                }
                return true;
            }
        }
        if (barren != nullptr) {
            barren->FoundNothing(pivot);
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
