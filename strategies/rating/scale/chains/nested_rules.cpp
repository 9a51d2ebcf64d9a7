#include "strategies/rating/scale/chains/nested_rules.h"

#include <algorithm>

#include "strategies/rating/scale/chains/branches.h"
#include "strategies/rating/scale/chains/chain_step.h"
#include "strategies/rating/scale/chains/closure.h"
#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {
namespace {

// The chains found on the board the assumptions leave, and for each candidate the best one
// that takes it.
class Inner {
  public:
    Inner(const Position& outer, const std::vector<NumberSet>& left, long* budget)
        : outer_(outer),
          left_(left),
          budget_(budget),
          reduced_(outer.board),
          position_{reduced_, outer.layout} {
        std::copy_n(left.begin(), outer.layout.cells, reduced_.candidates.begin());
        places_ = PlacesOf(position_);
        best_.assign(NodesOf(position_), -1);
    }

    void ForcingChains() {
        std::vector<int> path;
        for (const ForcingKind& kind : kForcingKinds) {
            Implications implications(position_, kind.rules);
            implications.Limit(budget_);
            const Closure closure(position_, kind.rules);
            ForEachCandidate([&](int cell, int number) {
                for (const bool on : {true, false}) {
                    const int start = NodeOf(cell, number, on);
                    if (!closure.Leads(start, Opposite(start))) {
                        // Followed, it would find every node that follows, and count them.
                        if (budget_ != nullptr) {
                            *budget_ -= closure.Count(start);
                        }
                        continue;
                    }
                    implications.Run(start, false, Opposite(start));
                    if (!implications.Reached(Opposite(start))) {
                        continue;
                    }
                    implications.Path(Opposite(start), path);
                    const int complexity = static_cast<int>(path.size());
                    const int chain = NewChain(kind.base + LengthTenths(complexity), complexity);
                    AddRuleParents(implications, Opposite(start), chains_[chain].parents);
                    if (on) {
                        Offer(cell, number, chain);
                    } else {
                        for (NumberSet others = reduced_.candidates[cell] & ~NumberBit(number);
                             others != 0; others = ClearLowBit(others)) {
                            Offer(cell, LowNumber(others), chain);
                        }
                    }
                }
            });
        }
    }

    // Cell and region forcing chains, static or dynamic; dynamic, contradiction and double
    // forcing chains too.
    void MultipleChains(bool dynamic) {
        Step unused;
        Best best(unused, 0);
        Branching branching{.rules = {.x = true, .y = true, .dynamic = dynamic},
                            .base = dynamic ? 85 : 80,
                            .budget = budget_};
        std::vector<int> parents;
        branching.trace = [&](Implications& branch, int node) {
            AddRuleParents(branch, node, parents);
        };
        branching.collect = [&](int node, int rating, int complexity) {
            const int chain = NewChain(rating, complexity);
            chains_[chain].parents.swap(parents);
            parents.clear();
            if (IsOn(node)) {
                for (NumberSet others =
                         reduced_.candidates[CellOf(node)] & ~NumberBit(NumberOf(node));
                     others != 0; others = ClearLowBit(others)) {
                    Offer(CellOf(node), LowNumber(others), chain);
                }
            } else {
                Offer(CellOf(node), NumberOf(node), chain);
            }
        };
        if (dynamic) {
            CollectDynamicChains(position_, branching);
        } else {
            FindBranches(position_, branching, best);
        }
    }

    [[nodiscard]] bool Empty() const { return taken_.empty(); }

    void Emit(std::vector<RuleStep>& steps) {
        std::stable_sort(taken_.begin(), taken_.end(), [&](int a, int b) {
            const Chain& first = chains_[best_[a]];
            const Chain& second = chains_[best_[b]];
            if (first.rating != second.rating) {
                return first.rating < second.rating;
            }
            if (first.complexity != second.complexity) {
                return first.complexity < second.complexity;
            }
            return best_[a] < best_[b];
        });
        std::vector<int> index(chains_.size(), -1);
        int next = 0;
        for (const int node : taken_) {
            const int chain = best_[node];
            if (index[chain] < 0) {
                index[chain] = next++;
            }
            steps.push_back({CellOf(node), NumberOf(node), chains_[chain].parents,
                             chains_[chain].complexity, index[chain]});
        }
    }

  private:
    struct Chain {
        int rating = 0;
        int complexity = 0;
        std::vector<int> parents;
    };

    template <class Visit>
    void ForEachCandidate(Visit visit) const {
        for (int cell = 0; cell < position_.layout.cells; ++cell) {
            for (NumberSet left = reduced_.candidates[cell]; left != 0; left = ClearLowBit(left)) {
                visit(cell, LowNumber(left));
            }
        }
    }

    int NewChain(int rating, int complexity) {
        chains_.push_back({rating, complexity, {}});
        return static_cast<int>(chains_.size()) - 1;
    }

    void Offer(int cell, int number, int chain) {
        const int node = NodeOf(cell, number, false);
        const int held = best_[node];
        if (held < 0) {
            taken_.push_back(node);
        } else if (chains_[held].rating < chains_[chain].rating ||
                   (chains_[held].rating == chains_[chain].rating &&
                    chains_[held].complexity <= chains_[chain].complexity)) {
            return;
        }
        best_[node] = chain;
    }

    // What a chain of the board the assumptions leave rests on besides itself: where a strong
    // link holds only there, the candidates the assumptions took off its cell, or its number's
    // places the assumptions took off its unit.
    void AddRuleParents(Implications& chain, int node, std::vector<int>& parents) {
        const Layout& layout = position_.layout;
        chain.Ancestry(node, ancestry_);
        for (const int on : ancestry_) {
            const int* first = chain.ParentsBegin(on);
            if (!IsOn(on) || first == chain.ParentsEnd(on) || IsOn(*first)) {
                continue;
            }
            const int cell = CellOf(*first);
            if (CellOf(on) == cell) {
                Gone(cell, ~NumberSet{0}, parents);
                continue;
            }
            // The unit of the link: the first whose places of the number, but for the ones
            // the link rests on, are the one it leaves.
            const int number = NumberOf(on);
            for (const int which : kUnitOrder) {
                const int unit = layout.cellUnits[cell][which];
                if ((layout.unitBits[CellOf(on)] >> unit & 1U) == 0) {
                    continue;
                }
                int off = 0;
                for (const int* parent = first; parent != chain.ParentsEnd(on); ++parent) {
                    off += (layout.unitBits[CellOf(*parent)] >> unit & 1U) != 0 ? 1 : 0;
                }
                if (places_[unit * kMaxSize + number - 1] != off + 1) {
                    continue;
                }
                for (int slot = 0; slot < layout.size; ++slot) {
                    Gone(layout.unitCells[unit][slot], NumberBit(number), parents);
                }
                break;
            }
        }
        std::sort(parents.begin(), parents.end());
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    }

    void Gone(int cell, NumberSet numbers, std::vector<int>& parents) const {
        for (NumberSet gone = outer_.board.candidates[cell] & ~left_[cell] & numbers; gone != 0;
             gone = ClearLowBit(gone)) {
            parents.push_back(NodeOf(cell, LowNumber(gone), false));
        }
    }

    const Position& outer_;
    const std::vector<NumberSet>& left_;
    long* budget_;
    Board reduced_;
    Position position_;
    std::vector<std::uint8_t> places_;
    std::vector<Chain> chains_;
    std::vector<int> best_;   // for each off node, the chain that takes it best, or -1
    std::vector<int> taken_;  // the off nodes taken, in the order first taken
    std::vector<int> ancestry_;
};

}  // namespace

void ApplyNestedChains(const Position& position, const std::vector<NumberSet>& left, int level,
                       long* budget, const KnownForcing& known, std::vector<RuleStep>& steps) {
    if (level != kNestedDynamic && known.steps != nullptr) {
        if (budget != nullptr) {
            *budget -= known.cost;
        }
        if (!known.steps->empty() || level != kNestedMultiple) {
            steps.insert(steps.end(), known.steps->begin(), known.steps->end());
            return;
        }
    }
    Inner inner(position, left, budget);
    if (level == kNestedDynamic) {
        inner.MultipleChains(true);
    } else {
        if (known.steps == nullptr) {
            inner.ForcingChains();
        }
        if (inner.Empty() && level == kNestedMultiple) {
            inner.MultipleChains(false);
        }
    }
    inner.Emit(steps);
}

std::uint64_t NestedCache::Hash(const std::vector<NumberSet>& left, int cells) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (int cell = 0; cell < cells; ++cell) {
        hash = (hash ^ left[cell]) * 1099511628211ULL;
    }
    return hash;
}

const NestedCache::Entry* NestedCache::Lookup(const std::vector<NumberSet>& left, int cells) const {
    const auto [first, last] = boards_.equal_range(Hash(left, cells));
    for (auto entry = first; entry != last; ++entry) {
        if (std::equal(left.begin(), left.begin() + cells, entry->second.left.begin())) {
            return &entry->second;
        }
    }
    return nullptr;
}

const std::vector<RuleStep>* NestedCache::Find(const std::vector<NumberSet>& left,
                                               int cells) const {
    const Entry* entry = Lookup(left, cells);
    return entry != nullptr ? &entry->steps : nullptr;
}

KnownForcing NestedCache::Below(const std::vector<NumberSet>& left, int cells) const {
    const Entry* entry = below_ != nullptr ? below_->Lookup(left, cells) : nullptr;
    return entry != nullptr ? KnownForcing{&entry->steps, entry->cost} : KnownForcing{};
}

void NestedCache::Keep(const std::vector<NumberSet>& left, int cells,
                       const std::vector<RuleStep>& steps, long cost) {
    if (boards_.size() < kMaxBoards) {
        boards_.emplace(
            Hash(left, cells),
            Entry{std::vector<NumberSet>(left.begin(), left.begin() + cells), steps, cost});
    }
}

}  // namespace rating::scale::chains
