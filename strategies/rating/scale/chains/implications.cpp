#include "strategies/rating/scale/chains/implications.h"

#include <algorithm>
#include <array>

namespace rating::scale::chains {

Implications::Implications(const Position& position, Rules rules)
    : position_(position),
      rules_(rules),
      stamp_(NodesOf(position), 0),
      parentStart_(NodesOf(position), 0),
      parentCount_(NodesOf(position), 0),
      left_(kMaxCells, 0),
      boardPlaces_(PlacesOf(position)),
      seen_(NodesOf(position), 0) {}

std::vector<std::uint8_t> PlacesOf(const Position& position) {
    const Layout& layout = position.layout;
    std::vector<std::uint8_t> places(static_cast<std::size_t>(kMaxUnits) * kMaxSize, 0);
    for (int unit = 0; unit < 3 * layout.size; ++unit) {
        for (int slot = 0; slot < layout.size; ++slot) {
            for (NumberSet left = position.board.candidates[layout.unitCells[unit][slot]];
                 left != 0; left = ClearLowBit(left)) {
                ++places[unit * kMaxSize + LowNumber(left) - 1];
            }
        }
    }
    return places;
}

bool Implications::Run(int start, bool stopAtClash, int until) {
    ++run_;
    stopAtClash_ = stopAtClash;
    until_ = until;
    clash_ = -1;
    parents_.clear();
    found_.clear();
    queueOn_.clear();
    queueOff_.clear();
    std::copy_n(position_.board.candidates.begin(), position_.layout.cells, left_.begin());
    if (rules_.dynamic) {
        leftPlaces_ = boardPlaces_;
    }
    Add(start, nullptr, 0);
    std::size_t on = 0;
    std::size_t off = 0;
    while ((clash_ < 0 || !stopAtClash_) && (until_ < 0 || !Reached(until_)) &&
           (budget_ == nullptr || *budget_ >= 0)) {
        if (on < queueOn_.size()) {
            Weak(queueOn_[on++]);
        } else if (off < queueOff_.size()) {
            Strong(queueOff_[off++]);
        } else if (rules_.plus) {
            // A pass of the techniques below chains looks at every unit: it costs as much as
            // finding a node for each cell.
            if (budget_ != nullptr) {
                *budget_ -= position_.layout.cells;
            }
            ApplyBoardRules(position_, left_, ruleSteps_);
            for (const RuleStep& taken : ruleSteps_) {
                const int count = std::min<int>(static_cast<int>(taken.parents.size()), 255);
                Add(NodeOf(taken.cell, taken.number, false), taken.parents.data(), count);
            }
            if (off == queueOff_.size()) {
                break;
            }
        } else {
            break;
        }
    }
    return clash_ < 0;
}

void Implications::Add(int node, const int* parents, int count) {
    if (Reached(node)) {
        return;
    }
    stamp_[node] = run_;
    parentStart_[node] = static_cast<int>(parents_.size());
    parentCount_[node] = static_cast<std::uint8_t>(count);
    parents_.insert(parents_.end(), parents, parents + count);
    found_.push_back(node);
    if (budget_ != nullptr) {
        --*budget_;
    }
    if (IsOn(node)) {
        queueOn_.push_back(node);
    } else {
        queueOff_.push_back(node);
    }
    if (clash_ < 0 && Reached(Opposite(node))) {
        clash_ = node;
    }
}

void Implications::Weak(int node) {
    ForEachWeak(position_, node, rules_.y && rules_.number == 0,
                [&](int off) { Add(off, &node, 1); });
}

void Implications::Strong(int node) {
    const Board& board = position_.board;
    const Layout& layout = position_.layout;
    const int cell = CellOf(node);
    const int number = NumberOf(node);
    const NumberSet bit = NumberBit(number);
    const bool inCell = rules_.y && rules_.number == 0;
    if (!rules_.dynamic) {
        ForEachStrong(position_, boardPlaces_, node, inCell, rules_.x,
                      [&](int on) { Add(on, &node, 1); });
        return;
    }
    // The board the assumptions leave loses a candidate as its off node is taken up, not as
    // it is found.
    left_[cell] &= ~bit;
    for (const int unit : layout.cellUnits[cell]) {
        --leftPlaces_[unit * kMaxSize + number - 1];
    }
    std::array<int, kMaxSize> parents{};
    if (inCell && HasOneBit(left_[cell])) {
        // The cell's last candidate, resting on the others being off.
        int count = 0;
        parents[count++] = node;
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

const int* Implications::ParentsBegin(int node) const {
    return parents_.data() + parentStart_[node];
}

const int* Implications::ParentsEnd(int node) const {
    return ParentsBegin(node) + parentCount_[node];
}

int Implications::Ancestors(int node) {
    ++seenMark_;
    stack_.clear();
    stack_.push_back(node);
    seen_[node] = seenMark_;
    int count = 0;
    while (!stack_.empty()) {
        const int at = stack_.back();
        stack_.pop_back();
        ++count;
        for (const int* parent = ParentsBegin(at); parent != ParentsEnd(at); ++parent) {
            if (seen_[*parent] != seenMark_) {
                seen_[*parent] = seenMark_;
                stack_.push_back(*parent);
            }
        }
    }
    return count;
}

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
