#include <algorithm>

#include "strategies/rating/scale/chains/branches.h"
#include "strategies/rating/scale/chains/chain_finders.h"
#include "strategies/rating/scale/chains/chain_step.h"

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
    Binary(const Position& position, Rules rules, int base, long* budget)
        : position_(position), on_(position, rules), off_(position, rules), base_(base) {
        on_.Limit(budget);
        off_.Limit(budget);
    }

    // `reached` and `clashed`: what the candidate on leads to, known already; the chain from it
    // is followed again only where a step rests on it.
    void Find(int cell, int number, const std::uint64_t* reached, bool clashed, Best& best) {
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
            return (reached[node / 64] >> (node % 64) & 1U) != 0 &&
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
            const int complexity = on_.Ancestors(node) + off_.Ancestors(node);
            const int rating = base_ + LengthTenths(complexity);
            if (best.Beats(rating, complexity)) {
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
        const int complexity = branch.Ancestors(clash) + branch.Ancestors(Opposite(clash));
        const int rating = base_ + LengthTenths(complexity);
        if (best.Beats(rating, complexity)) {
            Keep(branch.Found().front(), rating, complexity, "Contradiction Forcing Chain",
                 candidate, place, {clash}, best);
        }
    }

    const Position& position_;
    Implications on_;
    Implications off_;
    int base_;
};

// What a search of dynamic chains (+) may spend in all, in nodes found (a pass of the techniques
// below chains counting a node a cell), for a shape of `cells` cells: about ten times what the
// hardest 9 x 9 boards of forum-hardest-1106 and -1905 take (at most 101,000, a few
// milliseconds). Hard 16 x 16 boards take more, about 4 million (over a third of a second a
// search); there the search gives up, and the rater rates the puzzle beyond the scale.
long PlusBudget(int cells) {
    return 12000L * cells;
}

bool FindDynamic(const Position& position, Rules rules, int base, int ceiling, Step& step) {
    if (base >= ceiling) {
        return false;
    }
    long budget = PlusBudget(position.layout.cells);
    long* limit = rules.plus ? &budget : nullptr;
    Best best(step, ceiling);
    Binary binary(position, rules, base, limit);
    const Branching branching{.rules = rules, .base = base, .budget = limit};
    FindBranches(position, branching, best,
                 [&](int cell, int number, const std::uint64_t* reached, bool clashed) {
                     binary.Find(cell, number, reached, clashed, best);
                 });
    // Out of budget, the search has not looked everywhere, and its step might not be the
    // lowest-rated: it gives none.
    return best.Have() && budget >= 0;
}

}  // namespace

bool FindDynamicChain(const Position& position, int ceiling, Step& step) {
    return FindDynamic(position, kDynamic, 85, ceiling, step);
}

bool FindDynamicPlusChain(const Position& position, int ceiling, Step& step) {
    return FindDynamic(position, kPlus, 90, ceiling, step);
}

}  // namespace rating::scale::chains
