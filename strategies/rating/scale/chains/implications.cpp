/*
 * Spreads one assumption over the board and records, for each node found, the nodes it follows
 * from. Run clears the last run and hands the start to Add, which queues each new node; Weak takes
 * up the on nodes, Strong the off nodes, and under plus rules ApplyRules steps in when both queues
 * are empty. Complexity, Ancestry and Path then walk the recorded parents backwards, so they hold
 * only for nodes of the latest run. Link lists outlast a run, so the position must not change
 * while the object is in use.
 */
#include "strategies/rating/scale/chains/implications.h"

#include <algorithm>
#include <array>
#include <limits>

#include "strategies/rating/scale/chains/nested_rules.h"

namespace rating::scale::chains {

// chainOf_ stays empty without nested rules, and Add and Complexity test for that before they
// index it.
Implications::Implications(const Position& position, Rules rules)
    : position_(position),
      rules_(rules),
      stamp_(NodesOf(position), 0),
      parentStart_(NodesOf(position), 0),
      parentCount_(NodesOf(position), 0),
      linkStart_(NodesOf(position), -1),
      linkCount_(NodesOf(position), 0),
      left_(kMaxCells, 0),
      boardPlaces_(PlacesOf(position)),
      seen_(NodesOf(position), 0),
      chainOf_(rules.nested != 0 ? NodesOf(position) : 0, 0) {}

// An entry counts as set only when it equals the current mark, so moving the mark on clears the
// whole array at once. After 65535 the array is really zeroed and the mark restarts at 1;
// otherwise entries left from an earlier round would look current.
void Implications::Next(Mark& mark, std::vector<Mark>& marks) {
    if (mark == std::numeric_limits<Mark>::max()) {
        std::fill(marks.begin(), marks.end(), Mark{0});
        mark = 0;
    }
    ++mark;
}

std::vector<std::uint8_t> PlacesOf(const Position& position) {
    const Layout& layout = position.layout;
    std::vector<std::uint8_t> places(static_cast<std::size_t>(kMaxUnits) * kMaxSize, 0);
    for (int unit = 0; unit < 3 * layout.size; ++unit) {
        for (int slot = 0; slot < layout.size; ++slot) {
            for (NumberSet left = position.board.candidates[layout.unitCells[unit][slot]];
                 left != 0; left = ClearLowBit(left)) {
                // Numbers start at 1, so number 5 of unit 2 is counted at 2 * kMaxSize + 4.
                ++places[unit * kMaxSize + LowNumber(left) - 1];
            }
        }
    }
    return places;
}

bool Implications::Run(int start, bool stopAtClash, int until) {
    Next(run_, stamp_);
    stopAtClash_ = stopAtClash;
    until_ = until;
    clash_ = -1;
    parents_.clear();
    found_.clear();
    queueOn_.clear();
    queueOff_.clear();
    nested_.clear();
    std::copy_n(position_.board.candidates.begin(), position_.layout.cells, left_.begin());
    if (rules_.dynamic) {
        // Only the shape's units: a copy of them all costs more than many a run.
        const std::size_t used = static_cast<std::size_t>(3 * position_.layout.size) * kMaxSize;
        leftPlaces_.resize(boardPlaces_.size());
        std::copy_n(boardPlaces_.begin(), used, leftPlaces_.begin());
    }
    Add(start, nullptr, 0);
    std::size_t on = 0;
    std::size_t off = 0;
    // The checks fall between nodes, so the links of the node in hand are all added even after a
    // clash. A budget of exactly 0 still lets the run go on; below 0 ends it.
    while ((clash_ < 0 || !stopAtClash_) && (until_ < 0 || !Reached(until_)) &&
           (budget_ == nullptr || *budget_ >= 0)) {
        if (on < queueOn_.size()) {
            Weak(queueOn_[on++]);
        } else if (off < queueOff_.size()) {
            Strong(queueOff_[off++]);
        } else if (rules_.plus) {
            ApplyRules();
            // Rule steps add off nodes only, and Add drops those already found. If the off queue
            // did not grow, left_ is unchanged and another pass would start from the same board.
            if (off == queueOff_.size()) {
                break;
            }
        } else {
            break;
        }
    }
    return clash_ < 0;
}

void Implications::ApplyRules() {
    // A pass of the techniques below chains looks at every unit: it costs as much as finding a
    // node for each cell.
    if (budget_ != nullptr) {
        *budget_ -= position_.layout.cells;
    }
    ApplyBoardRules(position_, left_, ruleSteps_);
    if (ruleSteps_.empty() && rules_.nested != 0) {
        if (cache_ == nullptr || !cache_->Find(left_, ruleSteps_)) {
            const long before = budget_ != nullptr ? *budget_ : 0;
            const KnownForcing known = cache_ != nullptr ? cache_->Below(left_) : KnownForcing{};
            ApplyNestedChains(position_, left_, rules_.nested, budget_, known, ruleSteps_);
            if (cache_ != nullptr) {
                cache_->Keep(left_, ruleSteps_, budget_ != nullptr ? before - *budget_ : 0);
            }
        }
    }
    // taken.chain counts from 0 within this pass, while nested_ also holds the chains of earlier
    // passes. With two held already, chain 0 becomes 3, kept at nested_[2], because 0 stands for
    // no chain.
    const int first = static_cast<int>(nested_.size());
    for (const RuleStep& taken : ruleSteps_) {
        int chain = 0;
        if (taken.chain >= 0) {
            chain = first + taken.chain + 1;
            if (static_cast<int>(nested_.size()) < chain) {
                nested_.resize(chain, 0);
            }
            nested_[chain - 1] = taken.nested;
        }
        // parentCount_ holds a byte, so at most 255 parents are recorded.
        const int count = std::min<int>(static_cast<int>(taken.parents.size()), 255);
        Add(NodeOf(taken.cell, taken.number, false), taken.parents.data(), count, chain);
    }
}

void Implications::Add(int node, const int* parents, int count, int chain) {
    if (Reached(node)) {
        return;
    }
    stamp_[node] = run_;
    if (!chainOf_.empty()) {
        chainOf_[node] = chain;
    }
    parentStart_[node] = static_cast<int>(parents_.size());
    parentCount_[node] = static_cast<std::uint8_t>(count);
    if (count == 1) {
        parents_.push_back(*parents);
    } else {
        parents_.insert(parents_.end(), parents, parents + count);
    }
    found_.push_back(node);
    if (budget_ != nullptr) {
        --*budget_;
    }
    if (IsOn(node)) {
        queueOn_.push_back(node);
    } else {
        queueOff_.push_back(node);
    }
    // The clash is the later node of the first opposing pair, so both sides already have their
    // parents recorded.
    if (clash_ < 0 && Reached(Opposite(node))) {
        clash_ = node;
    }
}

template <class Each>
void Implications::Follow(int node, Each each) {
    // On nodes come here from Weak and off nodes from Strong, so one list per node is enough.
    // Offsets are stored because links_ may move as it grows; Add leaves links_ alone, so the walk
    // below can use a pointer.
    if (linkStart_[node] < 0) {
        linkStart_[node] = static_cast<int>(links_.size());
        each([&](int next) { links_.push_back(next); });
        linkCount_[node] = static_cast<std::uint8_t>(links_.size() - linkStart_[node]);
    }
    const int* link = links_.data() + linkStart_[node];
    for (const int* end = link + linkCount_[node]; link != end; ++link) {
        Add(*link, &node, 1);
    }
}

// When rules_.number is set, links within the cell would lead to other numbers, so they are left
// out.
void Implications::Weak(int node) {
    Follow(node,
           [&](auto list) { ForEachWeak(position_, node, rules_.y && rules_.number == 0, list); });
}

void Implications::Strong(int node) {
    const Board& board = position_.board;
    const Layout& layout = position_.layout;
    const int cell = CellOf(node);
    const int number = NumberOf(node);
    const NumberSet bit = NumberBit(number);
    const bool inCell = rules_.y && rules_.number == 0;
    if (!rules_.dynamic) {
        Follow(node, [&](auto list) {
            ForEachStrong(position_, boardPlaces_, node, inCell, rules_.x, list);
        });
        return;
    }
    // The board the assumptions leave loses a candidate as its off node is taken up, not as
    // it is found.
    left_[cell] &= ~bit;
    // These counts must fall together with left_; a node is queued once per run, so it is taken
    // off them once.
    for (const int unit : layout.cellUnits[cell]) {
        --leftPlaces_[unit * kMaxSize + number - 1];
    }
    std::array<int, kMaxSize> parents{};
    if (inCell && HasOneBit(left_[cell])) {
        // The cell's last candidate, resting on the others being off.
        int count = 0;
        parents[count++] = node;
        // With 2, 5 and 7 on the board, 5 taken up earlier and 7 now, 2 goes on with parents 7 off
        // and 5 off.
        for (NumberSet gone = board.candidates[cell] & ~left_[cell] & ~bit; gone != 0;
             gone = ClearLowBit(gone)) {
            parents[count++] = NodeOf(cell, LowNumber(gone), false);
        }
        Add(NodeOf(cell, LowNumber(left_[cell]), true), parents.data(), count);
    }
    if (!rules_.x) {
        return;
    }
    for (const int which : kUnitOrder) {
        const int unit = layout.cellUnits[cell][which];
        // A count of 1 means that the scan below finds `last`. Nodes found off but still queued
        // count as places left, so the parents named here have all been taken up.
        if (leftPlaces_[unit * kMaxSize + number - 1] != 1) {
            continue;
        }
        // The number's last place in the unit, resting on the others being off.
        int last = -1;
        int count = 0;
        parents[count++] = node;
        for (int slot = 0; slot < layout.size; ++slot) {
            const int place = layout.unitCells[unit][slot];
            if (place == cell || (board.candidates[place] & bit) == 0) {
                continue;
            }
            if ((left_[place] & bit) != 0) {
                last = place;
            } else if (count < kMaxSize) {
                parents[count++] = NodeOf(place, number, false);
            }
        }
        Add(NodeOf(last, number, true), parents.data(), count);
    }
}

// The pointers hold until the next Run, which refills parents_.
const int* Implications::ParentsBegin(int node) const {
    return parents_.data() + parentStart_[node];
}

const int* Implications::ParentsEnd(int node) const {
    return ParentsBegin(node) + parentCount_[node];
}

// Walks back over all parents, marking a node when it is pushed so that shared ancestors count
// once: a node with two parents that both follow directly from the start gives 4. The first call
// after a Run must come without `more`, since nested_ is filled anew and marks from the earlier
// run could hide its chains.
int Implications::Complexity(int node, bool more) {
    Next(seenMark_, seen_);
    if (!more) {
        ++nestedMark_;
    }
    if (nestedSeen_.size() < nested_.size()) {
        nestedSeen_.resize(nested_.size(), 0);
    }
    stack_.clear();
    stack_.push_back(node);
    seen_[node] = seenMark_;
    int count = 0;
    while (!stack_.empty()) {
        const int at = stack_.back();
        stack_.pop_back();
        ++count;
        if (!chainOf_.empty() && chainOf_[at] != 0 &&
            nestedSeen_[chainOf_[at] - 1] != nestedMark_) {
            nestedSeen_[chainOf_[at] - 1] = nestedMark_;
            count += nested_[chainOf_[at] - 1];
        }
        for (const int* parent = ParentsBegin(at); parent != ParentsEnd(at); ++parent) {
            if (seen_[*parent] != seenMark_) {
                seen_[*parent] = seenMark_;
                stack_.push_back(*parent);
            }
        }
    }
    return count;
}

// `nodes` serves as its own queue, so nodes fewer steps back come first.
void Implications::Ancestry(int node, std::vector<int>& nodes) {
    Next(seenMark_, seen_);
    nodes.clear();
    nodes.push_back(node);
    seen_[node] = seenMark_;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int at = nodes[i];
        for (const int* parent = ParentsBegin(at); parent != ParentsEnd(at); ++parent) {
            if (seen_[*parent] != seenMark_) {
                seen_[*parent] = seenMark_;
                nodes.push_back(*parent);
            }
        }
    }
}

// The walk ends at a node without parents, as the start is. Where nodes have several parents, this
// gives one line of the derivation, not all that it rests on.
void Implications::Path(int node, std::vector<int>& path) const {
    path.clear();
    for (int at = node;; at = *ParentsBegin(at)) {
        path.push_back(at);
        if (parentCount_[at] == 0) {
            break;
        }
    }
    std::reverse(path.begin(), path.end());
}

}  // namespace rating::scale::chains
