/*
 * Numbers the on and off nodes of the board's candidates, lists the links between them, and groups
 * nodes that lead to each other into components with one bit set apiece. The constructor does all
 * this work once, so Leads and Count are only lookups. It keeps no hold on the position: a board
 * changed later needs a new Closure.
 */
#include "strategies/rating/scale/chains/closure.h"

#include <algorithm>
#include <bit>

namespace rating::scale::chains {

Closure::Closure(const Position& position, Rules rules) : index_(NodesOf(position), -1) {
    const Layout& layout = position.layout;
    std::vector<int> nodes;
    for (int cell = 0; cell < layout.cells; ++cell) {
        for (NumberSet left = position.board.candidates[cell]; left != 0;
             left = ClearLowBit(left)) {
            // Both nodes of each candidate are numbered before any link is stored, since links are
            // kept as these numbers.
            for (const bool on : {true, false}) {
                const int node = NodeOf(cell, LowNumber(left), on);
                index_[node] = static_cast<int>(nodes.size());
                nodes.push_back(node);
            }
        }
    }
    // The links as a propagation with these rules follows them on this board.
    const std::vector<std::uint8_t> places = PlacesOf(position);
    const bool inCell = rules.y && rules.number == 0;
    const auto link = [&](int next) { links_.push_back(index_[next]); };
    for (const int node : nodes) {
        // Node i's links run from linkStart_[i] up to linkStart_[i + 1].
        linkStart_.push_back(static_cast<int>(links_.size()));
        if (IsOn(node)) {
            ForEachWeak(position, node, inCell, link);
        } else {
            ForEachStrong(position, places, node, inCell, rules.x, link);
        }
    }
    // Closes the last node's range, so there is one entry more than there are nodes.
    linkStart_.push_back(static_cast<int>(links_.size()));
    // Rounded up: 130 nodes take 3 words.
    words_ = (static_cast<int>(nodes.size()) + 63) / 64;
    // A component a node at most: the sets never move, nor take more than they need.
    sets_.reserve(nodes.size() * words_);
    Strongly();
}

// Tarjan's strongly connected components, without recursion. A component is complete only after
// every component it leads to, so its set is its own nodes and theirs.
void Closure::Strongly() {
    const int count = static_cast<int>(linkStart_.size()) - 1;
    std::vector<int> order(count, -1);
    std::vector<int> low(count, 0);
    std::vector<int> next(count, 0);
    // Whether a node is on `stack`, its component not yet complete.
    std::vector<char> open(count, 0);
    std::vector<int> stack;
    std::vector<int> calls;
    component_.assign(count, -1);
    int counter = 0;
    const auto enter = [&](int v) {
        order[v] = low[v] = counter++;
        next[v] = linkStart_[v];
        stack.push_back(v);
        open[v] = 1;
        calls.push_back(v);
    };
    for (int root = 0; root < count; ++root) {
        if (order[root] >= 0) {
            continue;
        }
        enter(root);
        while (!calls.empty()) {
            const int v = calls.back();
            if (next[v] < linkStart_[v + 1]) {
                // Moved on before entering w, so that v resumes at its next link.
                const int w = links_[next[v]++];
                if (order[w] < 0) {
                    enter(w);
                } else if (open[w] != 0) {
                    // A closed node belongs to a finished component, and counting its order here
                    // would keep v from closing its own.
                    low[v] = std::min(low[v], order[w]);
                }
                continue;
            }
            calls.pop_back();
            if (!calls.empty()) {
                low[calls.back()] = std::min(low[calls.back()], low[v]);
            }
            // v reaches an open node entered earlier, so it stays on the stack for that node's
            // component.
            if (low[v] != order[v]) {
                continue;
            }
            const int component = static_cast<int>(count_.size());
            sets_.resize(sets_.size() + words_, 0);
            std::uint64_t* set = sets_.data() + static_cast<std::size_t>(component) * words_;
            auto first = stack.end();
            while (*--first != v) {
            }
            // Every member is labelled before links are read below, so that links inside the
            // component are recognised and skipped.
            for (auto member = first; member != stack.end(); ++member) {
                component_[*member] = component;
                open[*member] = 0;
                set[*member / 64] |= std::uint64_t{1} << (*member % 64);
            }
            for (auto member = first; member != stack.end(); ++member) {
                for (int l = linkStart_[*member]; l < linkStart_[*member + 1]; ++l) {
                    const int reached = component_[links_[l]];
                    if (reached == component) {
                        continue;
                    }
                    // Already final: if a leads to b but not back, b's component is 0 and a's is
                    // 1, whose set takes in all of set 0.
                    const std::uint64_t* from =
                        sets_.data() + static_cast<std::size_t>(reached) * words_;
                    for (int word = 0; word < words_; ++word) {
                        set[word] |= from[word];
                    }
                }
            }
            stack.erase(first, stack.end());
            int bits = 0;
            for (int word = 0; word < words_; ++word) {
                bits += std::popcount(set[word]);
            }
            // Pushed last, as the size of count_ gives the next component its number.
            count_.push_back(bits);
        }
    }
}

// `from` must be a candidate of the board, as its index goes unchecked, while a `to` that is none
// gives false. Every candidate node leads to itself.
bool Closure::Leads(int from, int to) const {
    const int target = index_[to];
    if (target < 0) {
        return false;
    }
    const std::uint64_t* set =
        sets_.data() + static_cast<std::size_t>(component_[index_[from]]) * words_;
    return (set[target / 64] >> (target % 64) & 1U) != 0;
}

int Closure::Count(int from) const {
    return count_[component_[index_[from]]];
}

}  // namespace rating::scale::chains
