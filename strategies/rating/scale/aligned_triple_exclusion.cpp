#include <array>
#include <bit>

#include "strategies/rating/scale/chain_techniques.h"
#include "strategies/rating/scale/places.h"

namespace rating::scale {
namespace {

constexpr int kWords = kMaxCells / 64;
using CellBits = std::array<std::uint64_t, kWords>;

CellBits Common(const CellBits& a, const CellBits& b, int words) {
    CellBits both{};
    for (int word = 0; word < words; ++word) {
        both[word] = a[word] & b[word];
    }
    return both;
}

bool Empty(const CellBits& bits, int words) {
    for (int word = 0; word < words; ++word) {
        if (bits[word] != 0) {
            return false;
        }
    }
    return true;
}

// Three cells and what may exclude their numbers: the candidates of the cells of two or three
// candidates that see all three, kept only where all are among the three cells' candidates.
struct Triple {
    std::array<int, 3> cells{};
    std::array<NumberSet, 3> candidates{};
    std::array<std::array<bool, 3>, 3> see{};  // whether two of the cells see each other
    // For each number x, the numbers y of the excluders of candidates x and y alone: one cell
    // taking x, another y, would leave such an excluder nothing.
    std::array<NumberSet, kMaxSize> partners{};
    std::array<NumberSet, kMaxCells> threes{};  // the excluders of three candidates
    int threeCount = 0;
    NumberSet reach = 0;  // the candidates of the excluders kept

    void Exclude(NumberSet excluder) {
        reach |= excluder;
        if (CountBits(excluder) == 3) {
            threes[threeCount++] = excluder;
            return;
        }
        const NumberSet low = LowBit(excluder);
        partners[LowNumber(low) - 1] |= excluder & ~low;
        partners[LowNumber(excluder & ~low) - 1] |= low;
    }

    // Whether each cell keeps all its numbers for a plain reason: the other two hold numbers no
    // excluder holds, that it lacks, and that differ; with those they exclude nothing.
    [[nodiscard]] bool Free() const {
        for (int i = 0; i < 3; ++i) {
            const NumberSet j = candidates[(i + 1) % 3] & ~reach & ~candidates[i];
            const NumberSet k = candidates[(i + 2) % 3] & ~reach & ~candidates[i];
            if (j == 0 || k == 0 || (HasOneBit(j) && j == k)) {
                return false;
            }
        }
        return true;
    }

    // Whether some choice of the three gives cell `i` the number, no two that see each other
    // alike and no excluder left without a candidate.
    [[nodiscard]] bool Usable(int i, int number) const {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const NumberSet bit = NumberBit(number);
        const NumberSet unpartnered = ~partners[number - 1];
        const NumberSet forJ = candidates[j] & unpartnered & ~(see[i][j] ? bit : 0);
        const NumberSet forK = candidates[k] & unpartnered & ~(see[i][k] ? bit : 0);
        for (NumberSet left = forJ; left != 0; left = ClearLowBit(left)) {
            const NumberSet taken = LowBit(left);
            NumberSet blocked = partners[LowNumber(taken) - 1] | (see[j][k] ? taken : 0);
            for (int e = 0; e < threeCount && taken != bit; ++e) {
                if ((threes[e] & bit) != 0 && (threes[e] & taken) != 0) {
                    blocked |= threes[e] & ~bit & ~taken;
                }
            }
            if ((forK & ~blocked) != 0) {
                return true;
            }
        }
        return false;
    }
};

// Two of the three that see each other and hold the same two numbers: they take both, and alone
// exclude them from the third, with no excluder needed.
bool SeeingPair(const Triple& triple) {
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            if (triple.see[i][j] && triple.candidates[i] == triple.candidates[j] &&
                CountBits(triple.candidates[i]) == 2) {
                return true;
            }
        }
    }
    return false;
}

bool ExcludeFrom(const Board& board, const Layout& layout, Triple& triple, const CellBits& common,
                 int words, Step& step) {
    NumberSet together = 0;
    for (int i = 0; i < 3; ++i) {
        triple.candidates[i] = board.candidates[triple.cells[i]];
        together |= triple.candidates[i];
    }
    // Only an excluder whose candidates are all among the three cells' can be left without one.
    triple.partners.fill(0);
    triple.threeCount = 0;
    triple.reach = 0;
    for (int word = 0; word < words; ++word) {
        for (std::uint64_t left = common[word]; left != 0; left &= left - 1) {
            const NumberSet excluder = board.candidates[word * 64 + std::countr_zero(left)];
            if ((excluder & ~together) == 0) {
                triple.Exclude(excluder);
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            triple.see[i][j] = Sees(layout, triple.cells[i], triple.cells[j]);
        }
    }
    if (triple.reach == 0 ? !SeeingPair(triple) : triple.Free()) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < 3; ++i) {
        for (NumberSet left = triple.candidates[i]; left != 0; left = ClearLowBit(left)) {
            if (triple.Usable(i, LowNumber(left))) {
                continue;
            }
            if (!found) {
                step = Step{75,
                            "Aligned Triple Exclusion",
                            {triple.cells.begin(), triple.cells.end()},
                            {},
                            {},
                            {}};
                found = true;
            }
            step.eliminations.push_back({triple.cells[i], LowNumber(left)});
        }
    }
    return found;
}

}  // namespace

// Three cells cannot take numbers that would leave a cell seeing all three without a candidate
// (one of two or three candidates, all among the three numbers), nor one number twice where two
// of them see each other. A number of one of them that no allowed choice of the three gives it
// leaves it. The first three cells in cell order that remove a candidate are the step.
bool FindAlignedTripleExclusion(const Position& position, int ceiling, Step& step) {
    if (ceiling <= 75) {
        return false;
    }
    const Board& board = position.board;
    const Layout& layout = position.layout;
    // The cells of two or three candidates each cell sees: three cells that see none in common
    // exclude nothing, and most are passed over on that alone.
    const int words = (layout.cells + 63) / 64;
    std::array<CellBits, kMaxCells> excluders{};
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int count = CountBits(board.candidates[cell]);
        if (count < 2 || count > 3) {
            continue;
        }
        for (int i = 0; i < layout.peerCount[cell]; ++i) {
            excluders[layout.peers[cell][i]][cell / 64] |= std::uint64_t{1} << (cell % 64);
        }
    }
    std::array<int, kMaxCells> open{};
    int count = 0;
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (CountBits(board.candidates[cell]) >= 2 && !Empty(excluders[cell], words)) {
            open[count++] = cell;
        }
    }
    Triple triple;
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            const CellBits two = Common(excluders[open[a]], excluders[open[b]], words);
            if (Empty(two, words)) {
                continue;
            }
            for (int c = b + 1; c < count; ++c) {
                const CellBits three = Common(two, excluders[open[c]], words);
                if (Empty(three, words)) {
                    continue;
                }
                triple.cells = {open[a], open[b], open[c]};
                if (ExcludeFrom(board, layout, triple, three, words, step)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace rating::scale
