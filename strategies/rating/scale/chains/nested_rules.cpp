/*
 * Finds which candidates chains can remove on a board already reduced by assumptions, and caches
 * the answers board by board. ApplyNestedChains replays forcing-chain steps kept by a lower level
 * when it is given them; otherwise it builds an Inner, whose searches offer chains to candidates
 * and whose Emit then writes the winners in order. The cache stores each board as one run of
 * 16-bit words: key, cost, steps. Keep writes that layout while Lookup, Find, Below and
 * AppendKeptSteps read it, so a change to one side needs the same change on the other.
 */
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
    // `outer` and `left` are held by reference and must outlive this object. reduced_ is declared
    // before position_ because position_ is built from it, and places_ and best_ are worked out
    // once the candidates of `left` are in place.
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

    // Assumes each candidate on, then off, and keeps the assumptions that lead to their own
    // opposite. A refuted "on" takes the candidate itself; a refuted "off" proves it, and so takes
    // the other candidates of its cell.
    void ForcingChains() {
        std::vector<int> path;
        for (const ForcingKind& kind : kForcingKinds) {
            Implications implications(position_, kind.rules);
            implications.Limit(budget_);
            const Closure closure(position_, kind.rules);
            ForEachCandidate([&](int cell, int number) {
                for (const bool on : {true, false}) {
                    const int start = NodeOf(cell, number, on);
                    // The closure tells whether the start leads to its opposite, so the costlier
                    // run with its path is made just for the starts that do.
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
                    const int rating = kind.base + LengthTenths(complexity);
                    // In a cell holding 2, 5 and 9, refuting "5 on" can take 5, while refuting "5
                    // off" can take 2 and 9. A chain none of these would accept is dropped before
                    // its parents are worked out.
                    if (on ? !Betters(cell, NumberBit(number), rating, complexity)
                           : !Betters(cell, reduced_.candidates[cell] & ~NumberBit(number), rating,
                                      complexity)) {
                        continue;
                    }
                    const int chain = NewChain(rating, complexity);
                    // The parents are filled in through a reference into chains_, so nothing may
                    // add a chain during this call.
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
        // These only satisfy the signature of FindBranches: results arrive through `collect`, and
        // the step is not read.
        Step unused;
        Best best(unused, 0);
        Branching branching{.rules = {.x = true, .y = true, .dynamic = dynamic},
                            .base = dynamic ? 85 : 80,
                            .budget = budget_};
        std::vector<int> parents;
        // Parents gather over successive calls until `collect` takes or drops them, so a
        // conclusion drawn from several branches rests on the union of what they need.
        branching.trace = [&](Implications& branch, int node) {
            AddRuleParents(branch, node, parents);
        };
        // Here `node` is the conclusion, not the assumption as in ForcingChains, so the cases are
        // the other way round: an on node takes the cell's other numbers, an off node takes its
        // own.
        branching.collect = [&](int node, int rating, int complexity) {
            const NumberSet bit = NumberBit(NumberOf(node));
            if (!Betters(CellOf(node), IsOn(node) ? reduced_.candidates[CellOf(node)] & ~bit : bit,
                         rating, complexity)) {
                parents.clear();  // no candidate would take it: it need not be kept
                return;
            }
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

    // Sorts the taken candidates by their chain's rating, complexity and index, which puts
    // candidates of one chain side by side; NestedCache::Keep shortens such neighbours. Chains are
    // renumbered from 0 as they first appear: if chain 7 holds the first two candidates and chain
    // 3 the next, their steps carry 0, 0 and 1. Chains that lost all their candidates get no
    // number.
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

    // Chains are passed around by index because their addresses can change when the vector grows.
    int NewChain(int rating, int complexity) {
        chains_.push_back({rating, complexity, {}});
        return static_cast<int>(chains_.size()) - 1;
    }

    // Whether a chain of that rating and complexity would be the best of one of the cell's
    // `numbers`, as Offer judges.
    [[nodiscard]] bool Betters(int cell, NumberSet numbers, int rating, int complexity) const {
        for (; numbers != 0; numbers = ClearLowBit(numbers)) {
            const int held = best_[NodeOf(cell, LowNumber(numbers), false)];
            // Must stay in step with Offer: an equal chain is no better, so the first found keeps
            // the candidate.
            if (held < 0 || chains_[held].rating > rating ||
                (chains_[held].rating == rating && chains_[held].complexity > complexity)) {
                return true;
            }
        }
        return false;
    }

    // Records the candidate in taken_ the first time only; a later, better chain just replaces the
    // index. Against a held chain of rating 80 and complexity 12, one of 80 and 10 wins, and
    // another of 80 and 12 does not.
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
            // A strong link shows as an on node whose parents are off. Off nodes, nodes without
            // parents and on nodes that follow from an on node add nothing here.
            if (!IsOn(on) || first == chain.ParentsEnd(on) || IsOn(*first)) {
                continue;
            }
            const int cell = CellOf(*first);
            if (CellOf(on) == cell) {
                // Both ends share a cell, so the link holds because the cell has no other number
                // left: whatever the assumptions removed from that cell is a parent.
                Gone(cell, ~NumberSet{0}, parents);
                continue;
            }
            // The unit of the link: the first whose places of the number, but for the ones
            // the link rests on, are the one it leaves.
            const int number = NumberOf(on);
            for (const int which : kUnitOrder) {
                const int unit = layout.cellUnits[cell][which];
                // The unit must hold both ends of the link.
                if ((layout.unitBits[CellOf(on)] >> unit & 1U) == 0) {
                    continue;
                }
                int off = 0;
                for (const int* parent = first; parent != chain.ParentsEnd(on); ++parent) {
                    off += (layout.unitBits[CellOf(*parent)] >> unit & 1U) != 0 ? 1 : 0;
                }
                // With three places left for the number and two of them off among the parents, the
                // third is forced: 3 == 2 + 1. A unit with four places would not explain the link.
                if (places_[unit * kMaxSize + number - 1] != off + 1) {
                    continue;
                }
                for (int slot = 0; slot < layout.size; ++slot) {
                    Gone(layout.unitCells[unit][slot], NumberBit(number), parents);
                }
                break;
            }
        }
        // Several links can rest on the same removed candidate, and `parents` may already hold
        // some from an earlier call. Sorting also lets Keep recognise equal sets by comparing the
        // vectors.
        std::sort(parents.begin(), parents.end());
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    }

    // Adds, as off nodes, those of `numbers` that the outer board has in the cell and `left`
    // lacks.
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
    // For each unit and number, how many places the reduced board leaves; the index is unit *
    // kMaxSize + number - 1.
    std::vector<std::uint8_t> places_;
    std::vector<Chain> chains_;
    std::vector<int> best_;   // for each off node, the chain that takes it best, or -1
    std::vector<int> taken_;  // the off nodes taken, in the order first taken
    std::vector<int> ancestry_;
};

}  // namespace

void ApplyNestedChains(const Position& position, const std::vector<NumberSet>& left, int level,
                       long* budget, const KnownForcing& known, std::vector<RuleStep>& steps) {
    // Replayed steps are charged what finding them cost, so the budget falls as if the search had
    // been made again.
    if (level != kNestedDynamic && known.steps != nullptr) {
        if (budget != nullptr) {
            *budget -= known.cost;
        }
        const std::size_t before = steps.size();
        AppendKeptSteps(known.steps, steps);
        // `steps` may already hold entries, hence the comparison of sizes. When the kept forcing
        // chains took nothing, the multiple level goes on to its own search below.
        if (steps.size() != before || level != kNestedMultiple) {
            return;
        }
    }
    Inner inner(position, left, budget);
    if (level == kNestedDynamic) {
        inner.MultipleChains(true);
    } else {
        // Reaching this point with known steps means the forcing chains are known to take nothing,
        // so they are not searched again. Multiple chains are tried only when forcing chains give
        // nothing.
        if (known.steps == nullptr) {
            inner.ForcingChains();
        }
        if (inner.Empty() && level == kNestedMultiple) {
            inner.MultipleChains(false);
        }
    }
    inner.Emit(steps);
}

namespace {

// A board's steps in 16-bit words: their count in two words, then for each step its cell, its
// number, its chain plus one and its parents' count, then its chain's complexity in two words
// and its parents (nodes are below kMaxNodes); or, where both are the step before's, as for
// the candidates one chain within takes, kSameAsBefore for the count and neither.
constexpr std::size_t kStepWords = 4;
// Stands where a parent count would, so no step may really have 65535 parents.
constexpr std::uint16_t kSameAsBefore = 0xFFFF;
// A board's key is followed by what finding its steps cost, in four words.
constexpr int kCostWords = 4;
constexpr std::size_t kBlockWords = std::size_t{1} << 12;

// Low and High split an int into two words and Join puts it back: 70000 becomes 4464 and 1, and
// 4464 + 1 * 65536 is 70000 again.
std::uint16_t Low(int value) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(value) & 0xFFFFU);
}
std::uint16_t High(int value) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(value) >> 16);
}
int Join(std::uint16_t low, std::uint16_t high) {
    return static_cast<int>(static_cast<unsigned>(low) | static_cast<unsigned>(high) << 16);
}

}  // namespace

void AppendKeptSteps(const std::uint16_t* words, std::vector<RuleStep>& steps) {
    const int count = Join(words[0], words[1]);
    words += 2;
    for (int i = 0; i < count; ++i) {
        RuleStep& step = steps.emplace_back();
        step.cell = words[0];
        step.number = words[1];
        // Stored one higher, so that a chain of -1 fits an unsigned word as 0.
        step.chain = static_cast<int>(words[2]) - 1;
        const std::uint16_t parents = words[3];
        words += kStepWords;
        if (parents == kSameAsBefore) {
            // The new step is already last, so the one before it is at size - 2. Keep never marks
            // a board's first step this way, so this never reaches back past the steps of the same
            // board.
            const RuleStep& before = steps[steps.size() - 2];
            step.nested = before.nested;
            step.parents = before.parents;
            continue;
        }
        step.nested = Join(words[0], words[1]);
        step.parents.assign(words + 2, words + 2 + parents);
        words += 2 + parents;
    }
}

// `board` and `below` are not copied: both must outlive the cache, and the board's candidates must
// not change, since keys are read against them.
NestedCache::NestedCache(const Board& board, int cells, const NestedCache* below)
    : board_(board), cells_(cells), below_(below) {}

// Gives each candidate of the board one bit, in cell order and from the low number up: a cell with
// 2, 5 and 9 of which 2 and 9 are left gives 1, 0, 1, or 5. The key is left in key_ for the
// caller, so even const lookups write to the cache.
std::uint64_t NestedCache::Pack(const std::vector<NumberSet>& left) const {
    key_.clear();
    unsigned word = 0;
    unsigned bit = 1;
    for (int cell = 0; cell < cells_; ++cell) {
        for (NumberSet from = board_.candidates[cell]; from != 0; from = ClearLowBit(from)) {
            // `from & (~from + 1)` isolates the lowest candidate still to be packed.
            if ((left[cell] & from & (~from + 1)) != 0) {
                word |= bit;
            }
            bit <<= 1;
            if (bit == 1U << 16) {
                key_.push_back(static_cast<std::uint16_t>(word));
                word = 0;
                bit = 1;
            }
        }
    }
    // Pushed even when no bits are pending, so the key's length depends on the board alone: 32
    // candidates always make three words. Lookup compares keys without storing a length.
    key_.push_back(static_cast<std::uint16_t>(word));
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint16_t packed : key_) {
        hash = (hash ^ packed) * 1099511628211ULL;
    }
    return hash;
}

const NestedCache::Entry* NestedCache::Lookup(const std::vector<NumberSet>& left) const {
    if (slots_.empty()) {
        return nullptr;
    }
    const std::uint64_t hash = Pack(left);
    const std::size_t mask = slots_.size() - 1;
    // Linear probing ends at the first empty slot. Keep leaves at least half the slots empty, so
    // there is one, and the mask works because the slot count is a power of two.
    for (std::size_t slot = hash & mask; slots_[slot] >= 0; slot = (slot + 1) & mask) {
        const Entry& entry = entries_[static_cast<std::size_t>(slots_[slot])];
        // The hash only rules entries out quickly; the full key decides, so boards with equal
        // hashes are not confused.
        if (entry.hash == static_cast<std::uint32_t>(hash) &&
            std::equal(key_.begin(), key_.end(), entry.words)) {
            return &entry;
        }
    }
    return nullptr;
}

bool NestedCache::Find(const std::vector<NumberSet>& left, std::vector<RuleStep>& steps) const {
    const Entry* entry = Lookup(left);
    if (entry == nullptr) {
        return false;
    }
    steps.clear();
    AppendKeptSteps(entry->words + key_.size() + kCostWords, steps);
    return true;
}

// A miss gives null steps, meaning nothing is known; a hit with no steps gives a valid pointer to
// a count of zero, meaning the search found nothing. The pointer leads into the lower cache's
// blocks.
KnownForcing NestedCache::Below(const std::vector<NumberSet>& left) const {
    const Entry* entry = below_ != nullptr ? below_->Lookup(left) : nullptr;
    if (entry == nullptr) {
        return {};
    }
    const std::uint16_t* cost = entry->words + below_->key_.size();
    std::uint64_t spent = 0;
    // The cost is stored low word first, so it is rebuilt from the highest word down.
    for (int word = kCostWords - 1; word >= 0; --word) {
        spent = spent << 16 | cost[word];
    }
    return {cost + kCostWords, static_cast<long>(spent)};
}

// A block grows only within its reserved capacity, so its words never move and the pointers in
// entries_ hold. When the last block lacks room, a new one is started, larger than usual if the
// request needs it.
std::uint16_t* NestedCache::Room(std::size_t words) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < words) {
        blocks_.emplace_back().reserve(std::max(words, kBlockWords));
    }
    std::vector<std::uint16_t>& block = blocks_.back();
    block.resize(block.size() + words);
    return block.data() + block.size() - words;
}

// Does not look for an earlier entry, so it is meant for a board Find has missed. Once the cache
// is full, further boards are ignored.
void NestedCache::Keep(const std::vector<NumberSet>& left, const std::vector<RuleStep>& steps,
                       long cost) {
    if (entries_.size() >= kMaxBoards) {
        return;
    }
    const std::uint64_t hash = Pack(left);
    const auto same = [&](std::size_t i) {
        return i > 0 && steps[i].nested == steps[i - 1].nested &&
               steps[i].parents == steps[i - 1].parents;
    };
    // Must equal exactly what is written below. Two steps of one chain with three parents need,
    // besides the key, 4 + 2 + 2 * 4 words and 2 + 3 for the first step: 19.
    std::size_t words = key_.size() + kCostWords + 2 + kStepWords * steps.size();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        words += same(i) ? 0 : 2 + steps[i].parents.size();
    }
    std::uint16_t* at = Room(words);
    const Entry entry{at, static_cast<std::uint32_t>(hash)};
    at = std::copy(key_.begin(), key_.end(), at);
    for (int word = 0; word < kCostWords; ++word) {
        *at++ = static_cast<std::uint16_t>(static_cast<std::uint64_t>(cost) >> (16 * word));
    }
    const int count = static_cast<int>(steps.size());
    *at++ = Low(count);
    *at++ = High(count);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const RuleStep& step = steps[i];
        *at++ = static_cast<std::uint16_t>(step.cell);
        *at++ = static_cast<std::uint16_t>(step.number);
        *at++ = static_cast<std::uint16_t>(step.chain + 1);
        if (same(i)) {
            *at++ = kSameAsBefore;
            continue;
        }
        *at++ = static_cast<std::uint16_t>(step.parents.size());
        *at++ = Low(step.nested);
        *at++ = High(step.nested);
        at = std::transform(step.parents.begin(), step.parents.end(), at,
                            [](int node) { return static_cast<std::uint16_t>(node); });
    }
    entries_.push_back(entry);
    // Growing changes the mask, so every entry is placed afresh, the new one included.
    if (2 * entries_.size() > slots_.size()) {
        slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), -1);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Place(i);
        }
    } else {
        Place(entries_.size() - 1);
    }
}

void NestedCache::Place(std::size_t index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = entries_[index].hash & mask;
    while (slots_[slot] >= 0) {
        slot = (slot + 1) & mask;
    }
    slots_[slot] = static_cast<std::int32_t>(index);
}

// Entries point into the blocks, so all go together, and no KnownForcing taken from this cache may
// be used afterwards.
void NestedCache::Release() {
    entries_ = {};
    slots_ = {};
    blocks_ = {};
}

}  // namespace rating::scale::chains
