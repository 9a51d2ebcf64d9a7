#include <array>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {

// Two cells cannot take a pair of numbers that would leave a cell they both see without a
// candidate (a bivalue cell holding just that pair), nor, where they see each other, one number
// twice. A number of one cell that every number of the other excludes leaves it.
bool FindAlignedPairExclusion(const Position& position, int ceiling, Step& step) {
    if (ceiling <= 62) {
        return false;
    }
    const Board& board = position.board;
    const Units& units = position.units;
    for (int first = 0; first < units.cells; ++first) {
        if (CountBits(board.candidates[first]) < 2) {
            continue;
        }
        for (int second = first + 1; second < units.cells; ++second) {
            if (CountBits(board.candidates[second]) < 2) {
                continue;
            }
            // Bit b of excluded[a - 1] set when the pair (a, b) is impossible.
            std::array<NumberSet, kMaxSize> excluded{};
            if (Sees(units, first, second)) {
                for (int number = 0; number < units.size; ++number) {
                    excluded[number] |= NumberSet{1} << number;
                }
            }
            int excluders = 0;
            for (int i = 0; i < units.peerCount[first]; ++i) {
                const int other = units.peers[first][i];
                const NumberSet pair = board.candidates[other];
                if (other == second || CountBits(pair) != 2 || !Sees(units, other, second)) {
                    continue;
                }
                const NumberSet low = LowBit(pair);
                const NumberSet high = ClearLowBit(pair);
                excluded[LowNumber(low) - 1] |= high;
                excluded[LowNumber(high) - 1] |= low;
                ++excluders;
            }
            if (excluders == 0) {
                continue;
            }
            Step found{62, "Aligned Pair Exclusion", {first, second}, {}, {}, {}};
            const NumberSet a = board.candidates[first];
            const NumberSet b = board.candidates[second];
            for (NumberSet left = a; left != 0; left = ClearLowBit(left)) {
                if ((b & ~excluded[LowNumber(left) - 1]) == 0) {
                    found.eliminations.push_back({first, LowNumber(left)});
                }
            }
            for (NumberSet left = b; left != 0; left = ClearLowBit(left)) {
                NumberSet partners = 0;
                for (NumberSet other = a; other != 0; other = ClearLowBit(other)) {
                    if ((excluded[LowNumber(other) - 1] & LowBit(left)) == 0) {
                        partners |= LowBit(other);
                    }
                }
                if (partners == 0) {
                    found.eliminations.push_back({second, LowNumber(left)});
                }
            }
            if (!found.eliminations.empty()) {
                step = std::move(found);
                return true;
            }
        }
    }
    return false;
}

}  // namespace rating::scale
