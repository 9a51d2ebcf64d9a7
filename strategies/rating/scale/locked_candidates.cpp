#include <bit>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/direct.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

void AddHolding(const Board& board, const std::array<std::uint8_t, kMaxSize>& cells, int count,
                int number, std::vector<int>& into) {
    for (int i = 0; i < count; ++i) {
        if ((board.candidates[cells[i]] & NumberBit(number)) != 0) {
            into.push_back(cells[i]);
        }
    }
}

// Where a direct step's hidden single may stand: in units of the kind the number is locked in,
// blocks for pointing, rows or columns as the line for claiming.
std::uint64_t DirectUnits(const Layout& layout, const Intersection& intersection, bool pointing) {
    if (pointing) {
        return BlockUnits(layout);
    }
    return (intersection.unitBits & RowUnits(layout)) != 0 ? RowUnits(layout) : ColumnUnits(layout);
}

// The cells of `cells` that hold `number`.
int Holding(const Board& board, const std::array<std::uint8_t, kMaxSize>& cells, int count,
            int number, std::array<std::uint8_t, kMaxSize>& holding) {
    int held = 0;
    for (int i = 0; i < count; ++i) {
        if ((board.candidates[cells[i]] & NumberBit(number)) != 0) {
            holding[held++] = cells[i];
        }
    }
    return held;
}

// The step of `number` locked at the intersection, pointing or claiming, in direct form when
// `direct`; false when that form has no placement.
bool LockedStep(const Position& position, const Intersection& intersection, int number,
                bool pointing, bool direct, int rating, Step& step) {
    const Board& board = position.board;
    std::array<std::uint8_t, kMaxSize> removed{};
    const int count =
        pointing
            ? Holding(board, intersection.lineRest, intersection.lineRestCount, number, removed)
            : Holding(board, intersection.blockRest, intersection.blockRestCount, number, removed);
    Candidate placement;
    if (direct &&
        !HiddenSingleAfter(board, position.layout, removed.data(), count, number,
                           DirectUnits(position.layout, intersection, pointing), placement)) {
        return false;
    }
    step = Step{rating, std::string(direct ? "Direct " : "") + (pointing ? "Pointing" : "Claiming"),
                {},     {number},
                {},     {}};
    AddHolding(board, intersection.shared, intersection.sharedCount, number, step.cells);
    if (direct) {
        // The placement alone is the step: what else the eliminations would remove stays.
        step.placements.push_back(placement);
    } else {
        for (int i = 0; i < count; ++i) {
            step.eliminations.push_back({removed[i], number});
        }
    }
    return true;
}

// Pointing (a number whose places in a block lie in the intersection) before claiming (one whose
// places in a line do), each at the first intersection and number where it exists.
bool FindPointingOrClaiming(const Position& position, int ceiling, bool direct, Step& step) {
    const Board& board = position.board;
    const Layout& layout = position.layout;
    const int pointingRating = direct ? 17 : 26;
    const int claimingRating = direct ? 19 : 28;
    if (ceiling <= pointingRating) {
        return false;
    }
    bool claimed = false;
    IntersectionCandidates own;
    if (position.places == nullptr) {
        own.Fill(board, layout);
    }
    const IntersectionCandidates& candidates =
        position.places != nullptr ? position.places->Intersections() : own;
    for (int m = 0; m < layout.intersectionCount; ++m) {
        const Intersection& intersection = layout.intersections[m];
        const NumberSet shared = candidates.shared[m];
        const NumberSet blockRest = candidates.blockRest[m];
        const NumberSet lineRest = candidates.lineRest[m];
        for (NumberSet left = shared & ~blockRest & lineRest; left != 0; left = ClearLowBit(left)) {
            if (LockedStep(position, intersection, LowNumber(left), true, direct, pointingRating,
                           step)) {
                return true;
            }
        }
        if (claimed || ceiling <= claimingRating) {
            continue;
        }
        for (NumberSet left = shared & ~lineRest & blockRest; left != 0 && !claimed;
             left = ClearLowBit(left)) {
            claimed = LockedStep(position, intersection, LowNumber(left), false, direct,
                                 claimingRating, step);
        }
    }
    return claimed;
}

}  // namespace

bool FindDirectLocked(const Position& position, int ceiling, Step& step) {
    return FindPointingOrClaiming(position, ceiling, true, step);
}

bool FindLocked(const Position& position, int ceiling, Step& step) {
    return FindPointingOrClaiming(position, ceiling, false, step);
}

}  // namespace rating::scale
