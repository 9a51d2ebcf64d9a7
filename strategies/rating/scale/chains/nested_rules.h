// Chains within chains: what nested forcing chains add to dynamic forcing chains (+) where the
// links and the techniques below chains give no more. On the board the assumptions leave, the
// forcing chains (then, a level up, the cell and region forcing chains) take candidates off;
// each rests on the candidates the assumptions took off where its strong links are.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "strategies/rating/scale/chains/board_rules.h"
#include "strategies/rating/scale/technique.h"

namespace rating::scale::chains {

// The candidates the chains of `level` (kNestedForcing, kNestedMultiple of implications.h) take
// off `left` (each cell's candidates as the assumptions leave them), each once, from the
// lowest-rated chain that takes it, then the one of lower complexity, then the first found;
// in that order. Each step says that chain's complexity and which of them it is. Counts the
// nodes those chains find against `budget` when given.
// `known`, when given, is what the forcing chains alone take off this board and what finding
// them cost, kept by the search of the level below: the level above follows the same branches
// to the same boards, and finds them again only to count them against its own budget.
struct KnownForcing {
    const std::vector<RuleStep>* steps = nullptr;
    long cost = 0;
};
void ApplyNestedChains(const Position& position, const std::vector<NumberSet>& left, int level,
                       long* budget, const KnownForcing& known, std::vector<RuleStep>& steps);

// What ApplyNestedChains gave on each board one search's assumptions left: a search follows
// most branches more than once, and each time they leave the same boards. Keeps at most
// kMaxBoards boards.
// With `below`, the cache of the search of forcing chains within on the same board, whose
// steps the search of cell and region chains within takes as known.
class NestedCache {
  public:
    static constexpr std::size_t kMaxBoards = 4096;

    explicit NestedCache(const NestedCache* below = nullptr) : below_(below) {}

    // The steps kept for the board, or nullptr.
    [[nodiscard]] const std::vector<RuleStep>* Find(const std::vector<NumberSet>& left,
                                                    int cells) const;
    // What the cache below kept for the board, if anything.
    [[nodiscard]] KnownForcing Below(const std::vector<NumberSet>& left, int cells) const;
    // `cost`: what finding the steps took from the budget.
    void Keep(const std::vector<NumberSet>& left, int cells, const std::vector<RuleStep>& steps,
              long cost);

  private:
    struct Entry {
        std::vector<NumberSet> left;
        std::vector<RuleStep> steps;
        long cost;
    };
    static std::uint64_t Hash(const std::vector<NumberSet>& left, int cells);
    [[nodiscard]] const Entry* Lookup(const std::vector<NumberSet>& left, int cells) const;

    const NestedCache* below_;
    std::unordered_multimap<std::uint64_t, Entry> boards_;
};

}  // namespace rating::scale::chains
