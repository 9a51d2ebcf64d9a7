#include <algorithm>

#include "strategies/rating/scale/chains/chain_finders.h"
#include "strategies/rating/scale/chains/chain_step.h"
#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {
namespace {

struct Kind {
    Rules rules;
    int base;
    const char* name;
};

constexpr Kind kKinds[] = {
    {{.x = true, .y = false}, 65, "Bidirectional X-Cycle"},
    {{.x = false, .y = true}, 65, "Bidirectional Y-Cycle"},
    {{.x = true, .y = true}, 70, "Bidirectional Cycle"},
};

// A loop holds only when it meets each candidate once.
bool Distinct(const std::vector<int>& loop) {
    std::vector<int> candidates;
    candidates.reserve(loop.size());
    for (const int node : loop) {
        candidates.push_back(node >> 1);
    }
    std::sort(candidates.begin(), candidates.end());
    return std::adjacent_find(candidates.begin(), candidates.end()) == candidates.end();
}

bool InLoop(const std::vector<int>& loop, int cell, int number) {
    return std::any_of(loop.begin(), loop.end(),
                       [&](int node) { return CellOf(node) == cell && NumberOf(node) == number; });
}

void Add(std::vector<Candidate>& eliminations, Candidate candidate) {
    if (std::find(eliminations.begin(), eliminations.end(), candidate) == eliminations.end()) {
        eliminations.push_back(candidate);
    }
}

// Every link of the loop holds exactly one true candidate: where a link joins two places of a
// number, the number leaves the other places of the unit that joins them (of a row, then a
// column, then a block, the first that does).
std::vector<Candidate> Eliminations(const Position& position, const std::vector<int>& loop) {
    const Board& board = position.board;
    const Layout& layout = position.layout;
    std::vector<Candidate> eliminations;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const int a = loop[i];
        const int b = loop[(i + 1) % loop.size()];
        if (CellOf(a) == CellOf(b)) {
            continue;
        }
        const int number = NumberOf(a);
        const std::uint64_t shared = layout.unitBits[CellOf(a)] & layout.unitBits[CellOf(b)];
        for (const int unit : layout.cellUnits[CellOf(a)]) {
            if ((shared >> unit & 1U) == 0) {
                continue;
            }
            for (int slot = 0; slot < layout.size; ++slot) {
                const int cell = layout.unitCells[unit][slot];
                if ((board.candidates[cell] & NumberBit(number)) != 0 &&
                    !InLoop(loop, cell, number)) {
                    Add(eliminations, {cell, number});
                }
            }
            break;
        }
    }
    return eliminations;
}

// The loops through one candidate on, layer by layer: every candidate on is taken up once,
// from the first chain that reaches it, and leads off by every weak link that does not go back
// along its own chain, so that the chains back to the start close loops of every length.
class LoopSearch {
  public:
    LoopSearch(const Position& position, Rules rules)
        : position_(position),
          rules_(rules),
          places_(PlacesOf(position)),
          onSeen_(NodesOf(position), 0),
          chainMark_(NodesOf(position), 0) {}

    // Calls close(loop) for each loop found, the start first, as long as worth(length) holds
    // for loops of that length.
    template <class Close, class Worth>
    void Run(int start, Close close, Worth worth) {
        ++run_;
        links_.clear();
        std::vector<int> ons{Link(start, -1)};
        onSeen_[start] = run_;
        std::vector<int> offs;
        std::vector<int> loop;
        for (int length = 2; !ons.empty() && worth(length); length += 2) {
            offs.clear();
            for (const int on : ons) {
                MarkChain(on);
                ForEachWeak(position_, links_[on].node, rules_.y, [&](int off) {
                    if (chainMark_[off] != mark_) {
                        offs.push_back(Link(off, on));
                    }
                });
            }
            ons.clear();
            for (const int off : offs) {
                ForEachStrong(position_, places_, links_[off].node, rules_.y, rules_.x,
                              [&](int on) {
                                  if (on == start && length >= 4) {
                                      loop.clear();
                                      for (int at = off; at >= 0; at = links_[at].parent) {
                                          loop.push_back(links_[at].node);
                                      }
                                      std::reverse(loop.begin(), loop.end());
                                      close(loop);
                                  }
                                  if (onSeen_[on] != run_) {
                                      onSeen_[on] = run_;
                                      ons.push_back(Link(on, off));
                                  }
                              });
            }
        }
    }

  private:
    struct Linked {
        int node;
        int parent;  // index into links_, -1 for the start
    };

    int Link(int node, int parent) {
        links_.push_back({node, parent});
        return static_cast<int>(links_.size()) - 1;
    }

    // Marks the nodes of the chain that leads to `at`.
    void MarkChain(int at) {
        ++mark_;
        for (; at >= 0; at = links_[at].parent) {
            chainMark_[links_[at].node] = mark_;
        }
    }

    const Position& position_;
    Rules rules_;
    std::vector<std::uint8_t> places_;
    int run_ = 0;
    std::vector<int> onSeen_;
    std::vector<int> chainMark_;
    int mark_ = 0;
    std::vector<Linked> links_;
};

}  // namespace

bool FindCycle(const Position& position, int ceiling, Step& step) {
    Best best(step, ceiling);
    for (const Kind& kind : kKinds) {
        if (!best.Beats(kind.base, 0)) {
            break;
        }
        LoopSearch search(position, kind.rules);
        // Loops only grow: once a loop this long would not beat the best, none longer would.
        const auto worth = [&](int length) {
            return best.Beats(kind.base + LengthTenths(length), length);
        };
        for (int cell = 0; cell < position.layout.cells; ++cell) {
            for (NumberSet left = position.board.candidates[cell]; left != 0;
                 left = ClearLowBit(left)) {
                search.Run(
                    NodeOf(cell, LowNumber(left), true),
                    [&](const std::vector<int>& loop) {
                        const int complexity = static_cast<int>(loop.size());
                        const int rating = kind.base + LengthTenths(complexity);
                        if (!best.Beats(rating, complexity) || !Distinct(loop)) {
                            return;
                        }
                        std::vector<Candidate> eliminations = Eliminations(position, loop);
                        if (eliminations.empty()) {
                            return;
                        }
                        Step found;
                        found.rating = rating;
                        found.technique = kind.name;
                        RestOn(loop, found);
                        found.eliminations = std::move(eliminations);
                        best.Keep(std::move(found), complexity);
                    },
                    worth);
            }
        }
    }
    return best.Have();
}

}  // namespace rating::scale::chains
