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

// Every link of the loop holds exactly one true candidate: what sees both its ends goes.
std::vector<Candidate> Eliminations(const Position& position, const std::vector<int>& loop) {
    const Board& board = position.board;
    const Units& units = position.units;
    std::vector<Candidate> eliminations;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const int a = loop[i];
        const int b = loop[(i + 1) % loop.size()];
        const int cellA = CellOf(a);
        const int cellB = CellOf(b);
        if (cellA == cellB) {
            for (NumberSet others = board.candidates[cellA]; others != 0;
                 others = ClearLowBit(others)) {
                const int number = LowNumber(others);
                if (!InLoop(loop, cellA, number)) {
                    Add(eliminations, {cellA, number});
                }
            }
            continue;
        }
        const int number = NumberOf(a);
        for (int peer = 0; peer < units.peerCount[cellA]; ++peer) {
            const int cell = units.peers[cellA][peer];
            if (cell != cellB && (board.candidates[cell] & NumberBit(number)) != 0 &&
                (units.unitBits[cell] & units.unitBits[cellB]) != 0 &&
                !InLoop(loop, cell, number)) {
                Add(eliminations, {cell, number});
            }
        }
    }
    return eliminations;
}

}  // namespace

bool FindCycle(const Position& position, int ceiling, Step& step) {
    bool have = false;
    std::vector<int> loop;
    for (const Kind& kind : kKinds) {
        if (kind.base >= ceiling || (have && kind.base >= step.rating)) {
            break;
        }
        Implications implications(position, kind.rules);
        for (int cell = 0; cell < position.units.cells; ++cell) {
            for (NumberSet left = position.board.candidates[cell]; left != 0;
                 left = ClearLowBit(left)) {
                const int start = NodeOf(cell, LowNumber(left), true);
                implications.Run(start, false, true);
                for (const int last : implications.Returns()) {
                    implications.Path(last, loop);
                    const int rating = kind.base + LengthTenths(static_cast<int>(loop.size()));
                    if (loop.size() < 4 || rating >= ceiling || (have && rating >= step.rating) ||
                        !Distinct(loop)) {
                        continue;
                    }
                    std::vector<Candidate> eliminations = Eliminations(position, loop);
                    if (eliminations.empty()) {
                        continue;
                    }
                    Step found;
                    found.rating = rating;
                    found.technique = kind.name;
                    RestOn(loop, found);
                    found.eliminations = std::move(eliminations);
                    KeepLower(step, have, std::move(found));
                }
            }
        }
    }
    return have;
}

}  // namespace rating::scale::chains
