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
    const Layout& layout = position.layout;
    // The bivalue cells each cell sees, one bit a cell: a pair of cells that see none in common
    // excludes nothing, and most pairs are passed over on that alone.
    std::array<std::array<std::uint64_t, kMaxCells / 64>, kMaxCells> bivaluePeers{};
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (CountBits(board.candidates[cell]) != 2) {
            continue;
        }
        for (int i = 0; i < layout.peerCount[cell]; ++i) {
            const int peer = layout.peers[cell][i];
            bivaluePeers[peer][cell / 64] |= std::uint64_t{1} << (cell % 64);
        }
    }
    const auto seeOneInCommon = [&](int a, int b) {
        for (int word = 0; word < kMaxCells / 64; ++word) {
            if ((bivaluePeers[a][word] & bivaluePeers[b][word]) != 0) {
                return true;
            }
        }
        return false;
    };
    for (int first = 0; first < layout.cells; ++first) {
        if (CountBits(board.candidates[first]) < 2) {
            continue;
        }
        for (int second = first + 1; second < layout.cells; ++second) {
            if (CountBits(board.candidates[second]) < 2 || !seeOneInCommon(first, second)) {
                continue;
            }
            // Bit b of excluded[a - 1] set when the pair (a, b) is impossible.
            std::array<NumberSet, kMaxSize> excluded{};
            if (Sees(layout, first, second)) {
                for (int number = 0; number < layout.size; ++number) {
                    excluded[number] |= NumberSet{1} << number;
                }
            }
            int excluders = 0;
            for (int i = 0; i < layout.peerCount[first]; ++i) {
                const int other = layout.peers[first][i];
                const NumberSet pair = board.candidates[other];
                if (other == second || CountBits(pair) != 2 || !Sees(layout, other, second)) {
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
