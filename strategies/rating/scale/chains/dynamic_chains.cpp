#include <algorithm>

#include "strategies/rating/scale/chains/branches.h"
#include "strategies/rating/scale/chains/chain_finders.h"
#include "strategies/rating/scale/chains/chain_step.h"
#include "strategies/rating/scale/chains/nested_rules.h"

namespace rating::scale::chains {
namespace {

constexpr Rules kDynamic{.x = true, .y = true, .dynamic = true};
constexpr Rules kPlus{.x = true, .y = true, .dynamic = true, .plus = true};

void Keep(int start, int rating, int complexity, const char* name, Candidate target, bool place,
          const std::vector<int>& nodes, Best& best) {
    Step found;
    found.rating = rating;
    found.technique = name;
    std::vector<int> rest{start};
    rest.insert(rest.end(), nodes.begin(), nodes.end());
    RestOn(rest, found);
    (place ? found.placements : found.eliminations).push_back(target);
    best.Keep(std::move(found), complexity);
}

// A candidate whose being on, or off, leads to a node both on and off; then what follows from
// it both on and off.
class Binary {
  public:
    // With `collecting`, every chain goes to its trace and collect rather than to `best`.
    Binary(const Position& position, Rules rules, int base, long* budget, NestedCache* cache,
           const Branching* collecting = nullptr)
        : position_(position), off_(position, rules), base_(base), collecting_(collecting) {
        off_.Limit(budget);
        off_.Share(cache);
    }

    // `reached` and `clashed`: what the candidate on leads to, known already; the chain from it
    // is followed again, with `again` (of the same rules, budget and cache), only where a step
    // rests on it.
    void Find(int cell, int number, const ReachedSet& reached, bool clashed, Implications& again,
              Best& best) {
        Implications& on_ = again;
        const Candidate candidate{cell, number};
        const int on = NodeOf(cell, number, true);
        if (clashed) {
            on_.Run(on);
            Contradiction(on_, candidate, false, best);
        }
        if (!off_.Run(Opposite(on))) {
            Contradiction(off_, candidate, true, best);
            return;
        }
        if (clashed) {
            return;
        }
        const auto both = [&](int node) {
            return reached.Has(node) &&
                   (position_.board.candidates[CellOf(node)] & NumberBit(NumberOf(node))) != 0;
        };
        if (std::none_of(off_.Found().begin(), off_.Found().end(), both)) {
            return;
        }
        on_.Run(on);
        for (const int node : on_.Found()) {
            if (!off_.Reached(node) || !both(node)) {
                continue;
            }
            const int complexity = on_.Complexity(node) + off_.Complexity(node);
            const int rating = base_ + LengthTenths(complexity);
            if (collecting_ != nullptr) {
                collecting_->trace(on_, node);
                collecting_->trace(off_, node);
                collecting_->collect(node, rating, complexity);
            } else if (best.Beats(rating, complexity)) {
                Keep(on, rating, complexity, "Double Forcing Chain", {CellOf(node), NumberOf(node)},
                     IsOn(node), {node}, best);
            }
        }
    }

  private:
    void Contradiction(Implications& branch, Candidate candidate, bool place, Best& best) const {
        const int clash = branch.Clash();
        if (clash < 0) {
            return;  // followed again, the branch ran out of budget before its contradiction
        }
        const int complexity = branch.Complexity(clash) + branch.Complexity(Opposite(clash), true);
        const int rating = base_ + LengthTenths(complexity);
        if (collecting_ != nullptr) {
            collecting_->trace(branch, clash);
            collecting_->trace(branch, Opposite(clash));
            collecting_->collect(NodeOf(candidate.cell, candidate.number, place), rating,
                                 complexity);
        } else if (best.Beats(rating, complexity)) {
            Keep(branch.Found().front(), rating, complexity, "Contradiction Forcing Chain",
                 candidate, place, {clash}, best);
        }
    }

    const Position& position_;
    Implications off_;
    int base_;
    const Branching* collecting_;
};

// What a search of dynamic chains (+) may spend in all, in nodes found (a pass of the techniques
// below chains counting a node a cell), for a shape of `cells` cells: about ten times what the
// hardest 9 x 9 boards of forum-hardest-1106 and -1905 take (at most 101,000, a few
// milliseconds). Hard 16 x 16 boards take more, about 4 million (over a third of a second a
// search); there the search gives up, and the rater rates the puzzle beyond the scale.
long PlusBudget(int cells) {
    return 12000L * cells;
}

// What a search of nested chains may spend, the nodes of its chains within the chain counted
// too: about twice what the hardest 9 x 9 boards take. With forcing chains or cell and region
// chains within, 20 million nodes (the 70 boards of the draws that need nested chains take at
// most 9.6 million, half a second); with dynamic chains within, 60 million on shapes up to
// 9 x 9 (at most 25.6 million taken, about four seconds) and 20 million on larger shapes, so
// that a search there gives up within a few seconds and the puzzle is rated beyond the scale.
long NestedBudget(int nested, int cells) {
    return nested == kNestedDynamic && cells <= 81 ? 60000000L : 20000000L;
}

enum class Search { kFound, kNone, kOutOfBudget };

// `cache`: for a nested search, what its chains within give on each board (NestedCache).
Search FindDynamic(const Position& position, Rules rules, int base, int ceiling, Step& step,
                   NestedCache* cache = nullptr) {
    if (base >= ceiling) {
        return Search::kNone;
    }
    long budget = rules.nested != 0 ? NestedBudget(rules.nested, position.layout.cells)
                                    : PlusBudget(position.layout.cells);
    long* limit = rules.plus ? &budget : nullptr;
    Best best(step, ceiling);
    NestedCache* shared = rules.nested != 0 ? cache : nullptr;
    Binary binary(position, rules, base, limit, shared);
    Branching branching{.rules = rules, .base = base, .budget = limit, .cache = shared};
    FindBranches(
        position, branching, best,
        [&](int cell, int number, const ReachedSet& reached, bool clashed, Implications& again) {
            binary.Find(cell, number, reached, clashed, again, best);
        });
    // Out of budget, the search has not looked everywhere, and its step might not be the
    // lowest-rated: it gives none.
    if (budget < 0) {
        return Search::kOutOfBudget;
    }
    return best.Have() ? Search::kFound : Search::kNone;
}

}  // namespace

void CollectDynamicChains(const Position& position, const Branching& branching) {
    Step unused;
    Best best(unused, 0);
    Binary binary(position, branching.rules, branching.base, branching.budget, branching.cache,
                  &branching);
    FindBranches(
        position, branching, best,
        [&](int cell, int number, const ReachedSet& reached, bool clashed, Implications& again) {
            binary.Find(cell, number, reached, clashed, again, best);
        });
}

namespace {

// The chains within the chain of each level of nesting, from the least rating each gives, and
// what the step's name says of them.
struct Level {
    int nested;
    int base;
    const char* name;
};
constexpr Level kLevels[] = {
    {kNestedForcing, 95, " (+ Forcing Chains)"},
    {kNestedMultiple, 100, " (+ Multiple Forcing Chains)"},
    {kNestedDynamic, 105, " (+ Dynamic Forcing Chains)"},
};

}  // namespace

bool FindDynamicChain(const Position& position, int ceiling, Step& step) {
    return FindDynamic(position, kDynamic, 85, ceiling, step) == Search::kFound;
}

bool FindDynamicPlusChain(const Position& position, int ceiling, Step& step) {
    return FindDynamic(position, kPlus, 90, ceiling, step) == Search::kFound;
}

// Each level only where the one below finds nothing, having looked everywhere: where a search
// runs out of budget, a higher level could rate the board too high.
bool FindDynamicPlusOrNestedChain(const Position& position, int ceiling, Step& step) {
    Search search = FindDynamic(position, kPlus, 90, ceiling, step);
    // Cell and region chains within are looked for only where forcing chains within take
    // nothing, on the boards the search of forcing chains within mostly saw already.
    const int cells = position.layout.cells;
    NestedCache forcing(position.board, cells);
    NestedCache multiple(position.board, cells, &forcing);
    NestedCache dynamic(position.board, cells);
    for (const Level& level : kLevels) {
        if (search != Search::kNone) {
            break;
        }
        if (level.nested == kNestedDynamic) {
            // Dynamic chains within look at neither: each thread would hold them to the end.
            forcing.Release();
            multiple.Release();
        }
        Rules rules = kPlus;
        rules.nested = level.nested;
        NestedCache* cache = level.nested == kNestedForcing    ? &forcing
                             : level.nested == kNestedMultiple ? &multiple
                                                               : &dynamic;
        search = FindDynamic(position, rules, level.base, ceiling, step, cache);
        if (search == Search::kFound) {
            step.technique += level.name;
        }
    }
    return search == Search::kFound;
}

}  // namespace rating::scale::chains
