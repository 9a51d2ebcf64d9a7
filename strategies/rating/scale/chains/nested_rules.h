// Chains within chains: what nested forcing chains add to dynamic forcing chains (+) where the
// links and the techniques below chains give no more. On the board the assumptions leave, the
// forcing chains (then, a level up, the cell and region forcing chains) take candidates off;
// each rests on the candidates the assumptions took off where its strong links are.
#pragma once

#include <cstdint>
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
    const std::uint16_t* steps = nullptr;  // as NestedCache keeps them, or nullptr
    long cost = 0;
};
void ApplyNestedChains(const Position& position, const std::vector<NumberSet>& left, int level,
                       long* budget, const KnownForcing& known, std::vector<RuleStep>& steps);

// What ApplyNestedChains gave on each board one search's assumptions left of `board`: a search
// follows most branches more than once, and each time they leave the same boards. Keeps the
// first kMaxBoards boards. A search of the hardest boards keeps thousands, and each thread
// keeps its own, so they are packed in 16-bit words: which of the board's candidates each
// leaves, a bit each, then its steps.
// With `below`, the cache of the search of forcing chains within on the same board, whose
// steps the search of cell and region chains within takes as known.
class NestedCache {
  public:
    static constexpr std::size_t kMaxBoards = 4096;

    NestedCache(const Board& board, int cells, const NestedCache* below = nullptr);

    // Replaces `steps` with those kept for the board `left`; false when none are kept.
    bool Find(const std::vector<NumberSet>& left, std::vector<RuleStep>& steps) const;
    // What the cache below kept for the board, if anything.
    [[nodiscard]] KnownForcing Below(const std::vector<NumberSet>& left) const;
    // `cost`: what finding the steps took from the budget.
    void Keep(const std::vector<NumberSet>& left, const std::vector<RuleStep>& steps, long cost);
    // Gives back the memory of every board kept: none is looked up again.
    void Release();

  private:
    struct Entry {
        const std::uint16_t* words;  // the board's key, what finding its steps cost, its steps
        std::uint32_t hash;
    };
    // Packs `left` into key_ and returns its hash.
    std::uint64_t Pack(const std::vector<NumberSet>& left) const;
    [[nodiscard]] const Entry* Lookup(const std::vector<NumberSet>& left) const;
    std::uint16_t* Room(std::size_t words);
    void Place(std::size_t index);

    const Board& board_;
    int cells_;
    const NestedCache* below_;
    mutable std::vector<std::uint16_t> key_;
    std::vector<Entry> entries_;
    std::vector<std::int32_t> slots_;  // open addressing on the hash: an entry, or -1
    std::vector<std::vector<std::uint16_t>> blocks_;  // filled in turn, never moved
};

// Appends the steps packed at `words` (as NestedCache keeps them) to `steps`.
void AppendKeptSteps(const std::uint16_t* words, std::vector<RuleStep>& steps);

}  // namespace rating::scale::chains
