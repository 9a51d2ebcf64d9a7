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
void ApplyNestedChains(const Position& position, const std::vector<NumberSet>& left, int level,
                       long* budget, std::vector<RuleStep>& steps);

// What ApplyNestedChains gave on each board one search's assumptions left: a search follows
// most branches more than once, and each time they leave the same boards. Keeps at most
// kMaxBoards boards.
class NestedCache {
  public:
    static constexpr std::size_t kMaxBoards = 4096;

    // The steps kept for the board, or nullptr.
    [[nodiscard]] const std::vector<RuleStep>* Find(const std::vector<NumberSet>& left,
                                                    int cells) const;
    void Keep(const std::vector<NumberSet>& left, int cells, const std::vector<RuleStep>& steps);

  private:
    struct Entry {
        std::vector<NumberSet> left;
        std::vector<RuleStep> steps;
    };
    static std::uint64_t Hash(const std::vector<NumberSet>& left, int cells);

    std::unordered_multimap<std::uint64_t, Entry> boards_;
};

}  // namespace rating::scale::chains
