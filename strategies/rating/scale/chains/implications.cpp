#include "strategies/rating/scale/chains/implications.h"

#include <algorithm>
#include <array>

namespace rating::scale::chains {

Implications::Implications(const Position& position, Rules rules)
    : position_(position),
      rules_(rules),
      stamp_(kMaxNodes, 0),
      parentStart_(kMaxNodes, 0),
      parentCount_(kMaxNodes, 0),
      left_(kMaxCells, 0),
      seen_(kMaxNodes, 0) {}

bool Implications::Run(int start, bool stopAtClash, bool loops) {
    ++run_;
    start_ = start;
    stopAtClash_ = stopAtClash;
    loops_ = loops;
    clash_ = -1;
    parents_.clear();
    found_.clear();
    returns_.clear();
    queueOn_.clear();
    queueOff_.clear();
    std::copy_n(position_.board.candidates.begin(), position_.units.cells, left_.begin());
    Add(start, nullptr, 0);
    std::size_t on = 0;
    std::size_t off = 0;
    while (clash_ < 0 || !stopAtClash_) {
        if (on < queueOn_.size()) {
            Weak(queueOn_[on++]);
        } else if (off < queueOff_.size()) {
            Strong(queueOff_[off++]);
        } else {
            break;
        }
    }
    return clash_ < 0;
}

void Implications::Add(int node, const int* parents, int count) {
    if (Reached(node)) {
        if (node == start_ && count > 0) {
            returns_.push_back(parents[0]);
        }
        return;
    }
    stamp_[node] = run_;
    parentStart_[node] = static_cast<int>(parents_.size());
    parentCount_[node] = static_cast<std::uint8_t>(count);
    parents_.insert(parents_.end(), parents, parents + count);
    found_.push_back(node);
    if (IsOn(node)) {
        queueOn_.push_back(node);
    } else {
        queueOff_.push_back(node);
    }
    if (clash_ < 0 && Reached(Opposite(node))) {
        clash_ = node;
    }
}

// Whether the candidate off leaves the start on by a strong link.
bool Implications::LeadsBack(int cell, int number) const {
    const Board& board = position_.board;
    const Units& units = position_.units;
    const int startCell = CellOf(start_);
    const int startNumber = NumberOf(start_);
    if (cell == startCell) {
        return rules_.y && CountBits(board.candidates[cell]) == 2;
    }
    if (!rules_.x || number != startNumber) {
        return false;
    }
    const NumberSet bit = NumberBit(number);
    for (const int unit : units.cellUnits[startCell]) {
        if ((units.unitBits[cell] >> unit & 1U) == 0) {
            continue;
        }
        int places = 0;
        for (int slot = 0; slot < units.size; ++slot) {
            places += (board.candidates[units.unitCells[unit][slot]] & bit) != 0 ? 1 : 0;
        }
        if (places == 2) {
            return true;
        }
    }
    return false;
}

void Implications::Weak(int node) {
    const Board& board = position_.board;
    const Units& units = position_.units;
    const int cell = CellOf(node);
    const int number = NumberOf(node);
    const bool first = loops_ && node == start_;
    if (rules_.y && rules_.number == 0) {
        for (NumberSet others = board.candidates[cell] & ~NumberBit(number); others != 0;
             others = ClearLowBit(others)) {
            if (!first || !LeadsBack(cell, LowNumber(others))) {
                Add(NodeOf(cell, LowNumber(others), false), &node, 1);
            }
        }
    }
    const NumberSet bit = NumberBit(number);
    for (int i = 0; i < units.peerCount[cell]; ++i) {
        const int peer = units.peers[cell][i];
        if ((board.candidates[peer] & bit) != 0 && (!first || !LeadsBack(peer, number))) {
            Add(NodeOf(peer, number, false), &node, 1);
        }
    }
}

void Implications::Strong(int node) {
    const Board& board = position_.board;
    const Units& units = position_.units;
    const int cell = CellOf(node);
    const int number = NumberOf(node);
    const NumberSet bit = NumberBit(number);
    // The board the assumptions leave loses a candidate as its off node is taken up, not as
    // it is found.
    left_[cell] &= ~bit;
    std::array<int, kMaxSize> parents{};
    if (rules_.y && rules_.number == 0) {
        const NumberSet all = board.candidates[cell];
        if (!rules_.dynamic) {
            if (CountBits(all) == 2) {
                Add(NodeOf(cell, LowNumber(all & ~bit), true), &node, 1);
            }
        } else if (HasOneBit(left_[cell])) {
            // The cell's last candidate, resting on the others being off.
            int count = 0;
            parents[count++] = node;
            for (NumberSet gone = all & ~left_[cell] & ~bit; gone != 0; gone = ClearLowBit(gone)) {
                parents[count++] = NodeOf(cell, LowNumber(gone), false);
            }
            Add(NodeOf(cell, LowNumber(left_[cell]), true), parents.data(), count);
        }
    }
    if (!rules_.x) {
        return;
    }
    for (const int unit : units.cellUnits[cell]) {
        // The number's other places in the unit: on the board, and not yet found off.
        int places = 0;
        int last = -1;
        int leftPlaces = 0;
        int lastLeft = -1;
        int count = 0;
        parents[count++] = node;
        for (int slot = 0; slot < units.size; ++slot) {
            const int place = units.unitCells[unit][slot];
            if (place == cell || (board.candidates[place] & bit) == 0) {
                continue;
            }
            ++places;
            last = place;
            if ((left_[place] & bit) != 0) {
                ++leftPlaces;
                lastLeft = place;
            } else if (count < kMaxSize) {
                parents[count++] = NodeOf(place, number, false);
            }
        }
        if (!rules_.dynamic) {
            if (places == 1) {
                Add(NodeOf(last, number, true), &node, 1);
            }
        } else if (leftPlaces == 1) {
            Add(NodeOf(lastLeft, number, true), parents.data(), count);
        }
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
