#include "strategies/rating/scale/chains/branches.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "strategies/rating/scale/chains/chain_step.h"

namespace rating::scale::chains {
namespace {

constexpr int kMaxWords = kMaxNodes / 64;

// Which nodes follow from each candidate on, one set per candidate, a bit for each node of the
// board's candidates (ReachedSet).
class Reach {
  public:
    Reach(const Position& position, Rules rules, long* budget, NestedCache* cache)
        : implications_(position, rules),
          ordinal_(static_cast<std::size_t>(position.layout.cells) * kMaxSize, -1) {
        implications_.Limit(budget);
        implications_.Share(cache);
        const Layout& layout = position.layout;
        for (int cell = 0; cell < layout.cells; ++cell) {
            for (NumberSet left = position.board.candidates[cell]; left != 0;
                 left = ClearLowBit(left)) {
                const int candidate = NodeOf(cell, LowNumber(left), false) >> 1;
                ordinal_[candidate] = static_cast<int>(candidates_.size());
                candidates_.push_back(candidate);
            }
        }
        const int count = static_cast<int>(candidates_.size());
        words_ = (2 * count + 63) / 64;
        sets_.assign(static_cast<std::size_t>(count) * words_, 0);
        clashed_.assign(count, 0);
        for (int next = 0; next < count; ++next) {
            const int start = candidates_[next] << 1 | 1;
            clashed_[next] = implications_.Run(start) ? 0 : 1;
            std::uint64_t* set = Set(start);
            for (const int node : implications_.Found()) {
                const int bit = 2 * ordinal_[node >> 1] + (node & 1);
                set[bit / 64] |= std::uint64_t{1} << (bit % 64);
            }
        }
    }

    [[nodiscard]] int Words() const { return words_; }
    [[nodiscard]] const std::uint64_t* Set(int start) const {
        return sets_.data() + static_cast<std::size_t>(ordinal_[start >> 1]) * words_;
    }
    std::uint64_t* Set(int start) {
        return sets_.data() + static_cast<std::size_t>(ordinal_[start >> 1]) * words_;
    }
    [[nodiscard]] ReachedSet Reached(int start) const { return {Set(start), ordinal_}; }
    // The node of a set's bit.
    [[nodiscard]] int NodeOfBit(int bit) const { return candidates_[bit >> 1] << 1 | (bit & 1); }
    [[nodiscard]] bool Clashed(int start) const { return clashed_[ordinal_[start >> 1]] != 0; }
    Implications& implications() { return implications_; }

  private:
    Implications implications_;
    int words_ = 0;
    std::vector<int> ordinal_;     // of each candidate (node / 2) of the board, or -1
    std::vector<int> candidates_;  // by ordinal
    std::vector<std::uint64_t> sets_;
    std::vector<char> clashed_;  // whether the candidate on led to a contradiction
};

// Whether the node settles something on the board: a candidate on in an open cell, or off.
bool Settles(const Board& board, int node) {
    return (board.candidates[CellOf(node)] & NumberBit(NumberOf(node))) != 0;
}

struct Group {
    std::array<int, kMaxSize> starts{};
    int count = 0;
};

// The nodes every branch of the group leads to, that settle something outside the branches.
void Common(const Board& board, const Reach& reach, const Group& group, std::vector<int>& common) {
    common.clear();
    std::array<std::uint64_t, kMaxWords> together{};
    std::fill(together.begin(), together.end(), ~std::uint64_t{0});
    for (int b = 0; b < group.count; ++b) {
        const std::uint64_t* set = reach.Set(group.starts[b]);
        for (int w = 0; w < reach.Words(); ++w) {
            together[w] &= set[w];
        }
    }
    for (int w = 0; w < reach.Words(); ++w) {
        for (std::uint64_t bits = together[w]; bits != 0; bits &= bits - 1) {
            const int node = reach.NodeOfBit(w * 64 + std::countr_zero(bits));
            if (Settles(board, node)) {
                common.push_back(node);
            }
        }
    }
}

void Consider(const Position& position, Reach& reach, const Branching& branching,
              const Group& group, const std::string& name, Best& best) {
    // Its own: a branch followed again may search nested chains, which come here too.
    std::vector<int> common;
    Common(position.board, reach, group, common);
    if (common.empty()) {
        return;
    }
    std::vector<int> complexity(common.size(), 0);
    Implications& implications = reach.implications();
    if (branching.collect) {
        // Each chain whole, branch by branch, as the caller gathers what it rests on.
        for (const int node : common) {
            int sum = 0;
            for (int b = 0; b < group.count; ++b) {
                implications.Run(group.starts[b], true, node);
                if (!implications.Reached(node)) {
                    sum = -1;  // out of budget
                    break;
                }
                sum += implications.Complexity(node);
                branching.trace(implications, node);
            }
            if (sum >= 0) {
                branching.collect(node, branching.base + LengthTenths(sum), sum);
            }
        }
        return;
    }
    for (int b = 0; b < group.count; ++b) {
        implications.Run(group.starts[b]);
        for (std::size_t i = 0; i < common.size(); ++i) {
            // Followed again, a branch may run out of budget before it reaches the node.
            complexity[i] +=
                implications.Reached(common[i]) ? implications.Complexity(common[i]) : kMaxNodes;
        }
    }
    for (std::size_t i = 0; i < common.size(); ++i) {
        const int rating = branching.base + LengthTenths(complexity[i]);
        if (!best.Beats(rating, complexity[i])) {
            continue;
        }
        Step found;
        found.rating = rating;
        found.technique = name;
        std::vector<int> nodes(group.starts.begin(), group.starts.begin() + group.count);
        nodes.push_back(common[i]);
        RestOn(nodes, found);
        const Candidate target{CellOf(common[i]), NumberOf(common[i])};
        (IsOn(common[i]) ? found.placements : found.eliminations).push_back(target);
        best.Keep(std::move(found), complexity[i]);
    }
}

}  // namespace

void FindBranches(const Position& position, const Branching& branching, Best& best,
                  const Each& each) {
    const Board& board = position.board;
    const Layout& layout = position.layout;
    const int lowest = branching.base + LengthTenths(2 * branching.fewestCells);
    if (!branching.collect && !best.Beats(lowest, 0)) {
        return;
    }
    Reach reach(position, branching.rules, branching.budget, branching.cache);
    // Cell by cell, as the steps would be found one candidate at a time: each candidate, then
    // the units where it is its number's first place, then the cell.
    for (int cell = 0; cell < layout.cells; ++cell) {
        for (NumberSet left = board.candidates[cell]; left != 0; left = ClearLowBit(left)) {
            const int number = LowNumber(left);
            if (each) {
                const int start = NodeOf(cell, number, true);
                each(cell, number, reach.Reached(start), reach.Clashed(start),
                     reach.implications());
            }
            for (const int which : kUnitOrder) {
                const int unit = layout.cellUnits[cell][which];
                Group group;
                for (int slot = 0; slot < layout.size; ++slot) {
                    const int place = layout.unitCells[unit][slot];
                    if ((board.candidates[place] & NumberBit(number)) != 0) {
                        group.starts[group.count++] = NodeOf(place, number, true);
                    }
                }
                if (group.count >= branching.fewestPlaces && CellOf(group.starts[0]) == cell) {
                    Consider(position, reach, branching, group, "Region Forcing Chains", best);
                }
            }
        }
        if (CountBits(board.candidates[cell]) >= branching.fewestCells) {
            Group group;
            for (NumberSet left = board.candidates[cell]; left != 0; left = ClearLowBit(left)) {
                group.starts[group.count++] = NodeOf(cell, LowNumber(left), true);
            }
            Consider(position, reach, branching, group, "Cell Forcing Chains", best);
        }
    }
}

}  // namespace rating::scale::chains
