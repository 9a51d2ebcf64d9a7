// What follows on the board from assuming candidates true or false: the links every chain is
// made of. A node is a candidate assumed true (on) or false (off). A candidate on takes its
// number from the cell's other candidates and from its peers (weak links); a candidate off
// leaves the cell's other candidate, or the number's other place in a unit, on where only two
// were (strong links). Dynamic chains judge those strong links on the board as the assumptions
// so far leave it, so that a cell or a unit emptied down to one place also counts.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "strategies/rating/scale/chains/board_rules.h"
#include "strategies/rating/scale/technique.h"

namespace rating::scale::chains {

class NestedCache;  // nested_rules.h

inline constexpr int kMaxNodes = kMaxCells * kMaxSize * 2;

// The nodes of the position's shape: every node number is below this.
inline int NodesOf(const Position& position) {
    return position.layout.cells * kMaxSize * 2;
}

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

// A cell's units in the order links are followed: block, row, column. The order decides which
// of several equally short chains is found, and so which a step names.
inline constexpr std::array<int, 3> kUnitOrder = {2, 0, 1};

// Calls visit(off) for each node the candidate on takes off by a weak link: the cell's other
// candidates when `inCell`, then the number in the cell's block, row and column.
template <class Visit>
void ForEachWeak(const Position& position, int on, bool inCell, Visit visit) {
    const Board& board = position.board;
    const Layout& layout = position.layout;
    const int cell = CellOf(on);
    const int number = NumberOf(on);
    const NumberSet bit = NumberBit(number);
    if (inCell) {
        for (NumberSet others = board.candidates[cell] & ~bit; others != 0;
             others = ClearLowBit(others)) {
            visit(NodeOf(cell, LowNumber(others), false));
        }
    }
    for (const int which : kUnitOrder) {
        const auto& cells = layout.unitCells[layout.cellUnits[cell][which]];
        for (int slot = 0; slot < layout.size; ++slot) {
            if (cells[slot] != cell && (board.candidates[cells[slot]] & bit) != 0) {
                visit(NodeOf(cells[slot], number, false));
            }
        }
    }
}

// How many places each number has in each unit on the board, at unit * kMaxSize + number - 1.
std::vector<std::uint8_t> PlacesOf(const Position& position);

// Calls visit(on) for each node the candidate off leaves on by a strong link of the board as
// it is: the cell's other candidate where it has two (`inCell`), the number's other place in
// each unit where it has two (`inUnits`); `places` as PlacesOf gives them.
template <class Visit>
void ForEachStrong(const Position& position, const std::vector<std::uint8_t>& places, int off,
                   bool inCell, bool inUnits, Visit visit) {
    const Board& board = position.board;
    const Layout& layout = position.layout;
    const int cell = CellOf(off);
    const int number = NumberOf(off);
    const NumberSet bit = NumberBit(number);
    if (inCell && CountBits(board.candidates[cell]) == 2) {
        visit(NodeOf(cell, LowNumber(board.candidates[cell] & ~bit), true));
    }
    if (!inUnits) {
        return;
    }
    for (const int which : kUnitOrder) {
        const int unit = layout.cellUnits[cell][which];
        if (places[unit * kMaxSize + number - 1] != 2) {
            continue;
        }
        const auto& cells = layout.unitCells[unit];
        for (int slot = 0; slot < layout.size; ++slot) {
            if (cells[slot] != cell && (board.candidates[cells[slot]] & bit) != 0) {
                visit(NodeOf(cells[slot], number, true));
            }
        }
    }
}

// Which links a chain may use.
struct Rules {
    bool x = true;         // strong links between the two places of a number in a unit
    bool y = true;         // links within a cell: weak to its other candidates, strong in pairs
    bool dynamic = false;  // strong links judged on the board the assumptions leave
    int number = 0;        // when set, only this number's candidates take part
    bool plus = false;     // dynamic, and the techniques below chains where links give no more
    // With plus, where those give no more either, chains on the board the assumptions leave:
    // forcing chains (kNestedForcing), then cell and region forcing chains (kNestedMultiple);
    // or dynamic forcing chains (kNestedDynamic).
    int nested = 0;
};

inline constexpr int kNestedForcing = 1;
inline constexpr int kNestedMultiple = 2;
inline constexpr int kNestedDynamic = 3;  // dynamic forcing chains alone

// The forcing chains of one number's links, then of both kinds, with the least rating each
// gives. The scale rates a chain through bivalue cells alone as one of both kinds, so that
// needs no kind of its own.
struct ForcingKind {
    Rules rules;
    int base;
};
inline constexpr std::array<ForcingKind, 2> kForcingKinds = {{
    {{.x = true, .y = false}, 66},
    {{.x = true, .y = true}, 70},
}};

// Everything that follows from one assumption, each node with the nodes it follows from.
class Implications {
  public:
    Implications(const Position& position, Rules rules);

    // Follows the assumption `start` as far as it goes, the candidates on before those off,
    // each in the order found; a node is found once, from the first nodes that give it. Returns
    // false when a node was found both on and off, and stops there when `stopAtClash`; stops
    // too once `until` is found.
    bool Run(int start, bool stopAtClash = true, int until = -1);

    // Counts every node found from now on against `budget`, shared with other propagations, and
    // stops a run once it is spent: what was found by then still follows, but a search whose
    // budget ran out has not looked everywhere.
    void Limit(long* budget) { budget_ = budget; }
    // Shares, with the other propagations of a search, the chains within the chain found on
    // each board (nested rules only).
    void Share(NestedCache* cache) { cache_ = cache; }

    [[nodiscard]] bool Reached(int node) const { return stamp_[node] == run_; }
    // The node found both on and off; only after Run returned false.
    [[nodiscard]] int Clash() const { return clash_; }
    // The nodes found, in the order found, the start first.
    [[nodiscard]] const std::vector<int>& Found() const { return found_; }

    // The nodes the node follows from, one per parent.
    [[nodiscard]] const int* ParentsBegin(int node) const;
    [[nodiscard]] const int* ParentsEnd(int node) const;
    // The node and every node it rests on, back to the start, each counted once, and the
    // complexity of each chain within the chain that took one of them. With `more`, the nodes
    // are counted again but the chains within counted since the last call without it are not:
    // the nodes of a step's several chains add up, a chain within them counts once.
    [[nodiscard]] int Complexity(int node, bool more = false);
    // The node and every node it rests on, each once.
    void Ancestry(int node, std::vector<int>& nodes);
    // The chain from the start to the node along first parents, the start first.
    void Path(int node, std::vector<int>& path) const;

  private:
    void Add(int node, const int* parents, int count, int chain = 0);
    void ApplyRules();
    void Weak(int node);
    void Strong(int node);
    // Links that the board alone decides, listed the first time the node is taken up: a run
    // takes most nodes up again, and a walk of the list is cheaper than one of the units.
    template <class Each>
    void Follow(int node, Each each);

    const Position& position_;
    Rules rules_;
    // Marks of 16 bits, started again from 1 once spent: the node arrays are a fair part of the
    // memory of a nested search, which holds several propagations at once on every thread.
    using Mark = std::uint16_t;
    static void Next(Mark& mark, std::vector<Mark>& marks);

    Mark run_ = 0;
    bool stopAtClash_ = true;
    int until_ = -1;
    long* budget_ = nullptr;
    NestedCache* cache_ = nullptr;
    int clash_ = -1;
    std::vector<Mark> stamp_;       // run_ where the node was found in this run
    std::vector<int> parentStart_;  // into parents_
    std::vector<std::uint8_t> parentCount_;
    std::vector<int> parents_;
    std::vector<int> found_;
    std::vector<int> linkStart_;  // into links_, or -1 where not listed yet
    std::vector<std::uint8_t> linkCount_;
    std::vector<int> links_;
    std::vector<NumberSet> left_;  // each cell's candidates whose off nodes are not taken up
    // Each number's places in each unit, unit * kMaxSize + number - 1: on the board, and as
    // left_ leaves them.
    std::vector<std::uint8_t> boardPlaces_;
    std::vector<std::uint8_t> leftPlaces_;
    std::vector<int> queueOn_;
    std::vector<int> queueOff_;
    std::vector<Mark> seen_;  // for Complexity
    Mark seenMark_ = 0;
    // Each node's chain within the chain, an index into nested_ plus one, or 0; the
    // complexities of this run's chains within the chain, and when Complexity last counted each.
    std::vector<int> chainOf_;
    std::vector<int> nested_;
    std::vector<int> nestedSeen_;
    int nestedMark_ = 0;
    std::vector<int> stack_;
    std::vector<RuleStep> ruleSteps_;
};

}  // namespace rating::scale::chains
