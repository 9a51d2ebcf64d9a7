// What follows on the board from assuming candidates true or false: the links every chain is
// made of. A node is a candidate assumed true (on) or false (off). A candidate on takes its
// number from the cell's other candidates and from its peers (weak links); a candidate off
// leaves the cell's other candidate, or the number's other place in a unit, on where only two
// were (strong links). Dynamic chains judge those strong links on the board as the assumptions
// so far leave it, so that a cell or a unit emptied down to one place also counts.
#pragma once

#include <cstdint>
#include <vector>

#include "strategies/rating/scale/technique.h"

namespace rating::scale::chains {

inline constexpr int kMaxNodes = kMaxCells * kMaxSize * 2;

inline int NodeOf(int cell, int number, bool on) {
    return ((cell * kMaxSize + number - 1) << 1) | (on ? 1 : 0);
}
inline int CellOf(int node) {
    return (node >> 1) / kMaxSize;
}
inline int NumberOf(int node) {
    return (node >> 1) % kMaxSize + 1;
}
inline bool IsOn(int node) {
    return (node & 1) != 0;
}
inline int Opposite(int node) {
    return node ^ 1;
}

// Which links a chain may use.
struct Rules {
    bool x = true;         // strong links between the two places of a number in a unit
    bool y = true;         // links within a cell: weak to its other candidates, strong in pairs
    bool dynamic = false;  // strong links judged on the board the assumptions leave
    int number = 0;        // when set, only this number's candidates take part
};

// Everything that follows from one assumption, each node with the nodes it follows from.
class Implications {
  public:
    Implications(const Position& position, Rules rules);

    // Follows the assumption `start` as far as it goes, the candidates on before those off,
    // each in the order found; a node is found once, from the first nodes that give it. Returns
    // false when a node was found both on and off, and stops there when `stopAtClash`. For
    // `loops`, the start does not lead straight to the nodes whose strong links lead back to
    // it, so that Returns gives the loops through the start that go round.
    bool Run(int start, bool stopAtClash = true, bool loops = false);

    [[nodiscard]] bool Reached(int node) const { return stamp_[node] == run_; }
    // The node found both on and off; only after Run returned false.
    [[nodiscard]] int Clash() const { return clash_; }
    // The nodes found, in the order found, the start first.
    [[nodiscard]] const std::vector<int>& Found() const { return found_; }
    // The off nodes whose strong links led back to the start: where a cycle closes.
    [[nodiscard]] const std::vector<int>& Returns() const { return returns_; }

    // The nodes the node follows from, one per parent.
    [[nodiscard]] const int* ParentsBegin(int node) const;
    [[nodiscard]] const int* ParentsEnd(int node) const;
    // The node and every node it rests on, back to the start, each counted once.
    [[nodiscard]] int Ancestors(int node);
    // The chain from the start to the node along first parents, the start first.
    void Path(int node, std::vector<int>& path) const;

  private:
    void Add(int node, const int* parents, int count);
    void Weak(int node);
    void Strong(int node);
    [[nodiscard]] bool LeadsBack(int cell, int number) const;

    const Position& position_;
    Rules rules_;
    int run_ = 0;
    int start_ = -1;
    bool stopAtClash_ = true;
    bool loops_ = false;
    int clash_ = -1;
    std::vector<int> stamp_;        // run_ where the node was found in this run
    std::vector<int> parentStart_;  // into parents_
    std::vector<std::uint8_t> parentCount_;
    std::vector<int> parents_;
    std::vector<int> found_;
    std::vector<int> returns_;
    std::vector<NumberSet> left_;  // each cell's candidates whose off nodes are not taken up
    std::vector<int> queueOn_;
    std::vector<int> queueOff_;
    std::vector<int> seen_;  // for Ancestors
    int seenMark_ = 0;
    std::vector<int> stack_;
};

}  // namespace rating::scale::chains
