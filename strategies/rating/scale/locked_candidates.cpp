#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/direct.h"

namespace rating::scale {
namespace {

NumberSet CandidatesOf(const Board& board, const std::array<std::uint8_t, kMaxSize>& cells,
                       int count) {
    NumberSet numbers = 0;
    for (int i = 0; i < count; ++i) {
        numbers |= board.candidates[cells[i]];
    }
    return numbers;
}

void AddHolding(const Board& board, const std::array<std::uint8_t, kMaxSize>& cells, int count,
                int number, std::vector<int>& into) {
    for (int i = 0; i < count; ++i) {
        if ((board.candidates[cells[i]] & NumberBit(number)) != 0) {
            into.push_back(cells[i]);
        }
    }
}

void AddEliminations(const Board& board, const std::array<std::uint8_t, kMaxSize>& cells, int count,
                     int number, std::vector<Candidate>& into) {
    for (int i = 0; i < count; ++i) {
        if ((board.candidates[cells[i]] & NumberBit(number)) != 0) {
            into.push_back({cells[i], number});
        }
    }
}

// Where a direct step's hidden single may stand: in units of the kind the number is locked in,
// blocks for pointing, rows or columns as the line for claiming.
std::uint64_t DirectUnits(const Units& units, const Meeting& meeting, bool pointing) {
    if (pointing) {
        return BlockUnits(units);
    }
    return (meeting.unitBits & RowUnits(units)) != 0 ? RowUnits(units) : ColumnUnits(units);
}

// Pointing (the block's places lie in the meeting) or claiming (the line's do), in direct form
// when `direct`: the first meeting and number, in order, where the step exists.
bool FindLockedStep(const Position& position, bool pointing, bool direct, int rating, Step& step) {
    const Board& board = position.board;
    const Units& units = position.units;
    for (int m = 0; m < units.meetingCount; ++m) {
        const Meeting& meeting = units.meetings[m];
        const NumberSet shared = CandidatesOf(board, meeting.shared, meeting.sharedCount);
        const NumberSet blockRest = CandidatesOf(board, meeting.blockRest, meeting.blockRestCount);
        const NumberSet lineRest = CandidatesOf(board, meeting.lineRest, meeting.lineRestCount);
        NumberSet locked =
            pointing ? shared & ~blockRest & lineRest : shared & ~lineRest & blockRest;
        for (; locked != 0; locked = ClearLowBit(locked)) {
            const int number = LowNumber(locked);
            Step found{rating, "", {}, {number}, {}, {}};
            AddHolding(board, meeting.shared, meeting.sharedCount, number, found.cells);
            if (pointing) {
                AddEliminations(board, meeting.lineRest, meeting.lineRestCount, number,
                                found.eliminations);
            } else {
                AddEliminations(board, meeting.blockRest, meeting.blockRestCount, number,
                                found.eliminations);
            }
            if (direct) {
                Candidate placement;
                if (!HiddenSingleAfter(board, units, found.eliminations,
                                       DirectUnits(units, meeting, pointing), placement)) {
                    continue;
                }
                found.placements.push_back(placement);
                // The placement alone is the step: what else the eliminations would remove stays.
                found.eliminations.clear();
            }
            found.technique =
                std::string(direct ? "Direct " : "") + (pointing ? "Pointing" : "Claiming");
            step = std::move(found);
            return true;
        }
    }
    return false;
}

bool FindPointingOrClaiming(const Position& position, int ceiling, bool direct, Step& step) {
    const int pointing = direct ? 17 : 26;
    const int claiming = direct ? 19 : 28;
    return (ceiling > pointing && FindLockedStep(position, true, direct, pointing, step)) ||
           (ceiling > claiming && FindLockedStep(position, false, direct, claiming, step));
}

}  // namespace

bool FindDirectLocked(const Position& position, int ceiling, Step& step) {
    return FindPointingOrClaiming(position, ceiling, true, step);
}

bool FindLocked(const Position& position, int ceiling, Step& step) {
    return FindPointingOrClaiming(position, ceiling, false, step);
}

}  // namespace rating::scale
