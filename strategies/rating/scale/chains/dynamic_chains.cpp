#include "strategies/rating/scale/chains/branches.h"
#include "strategies/rating/scale/chains/chain_finders.h"
#include "strategies/rating/scale/chains/chain_step.h"

namespace rating::scale::chains {
namespace {

constexpr int kBase = 85;
constexpr Rules kDynamic{.x = true, .y = true, .dynamic = true};

void Keep(int start, int rating, const char* name, Candidate target, bool place,
          const std::vector<int>& nodes, Step& step, bool& have) {
    Step found;
    found.rating = rating;
    found.technique = name;
    std::vector<int> rest{start};
    rest.insert(rest.end(), nodes.begin(), nodes.end());
    RestOn(rest, found);
    (place ? found.placements : found.eliminations).push_back(target);
    KeepLower(step, have, std::move(found));
}

// A candidate whose being on, or off, leads to a node both on and off; then what follows from
// it both on and off.
void FindBinary(const Position& position, int ceiling, Step& step, bool& have) {
    Implications on(position, kDynamic);
    Implications off(position, kDynamic);
    for (int cell = 0; cell < position.units.cells; ++cell) {
        for (NumberSet left = position.board.candidates[cell]; left != 0;
             left = ClearLowBit(left)) {
            const int number = LowNumber(left);
            const Candidate candidate{cell, number};
            const bool onHolds = on.Run(NodeOf(cell, number, true));
            const bool offHolds = off.Run(NodeOf(cell, number, false));
            for (Implications* branch : {&on, &off}) {
                if (branch->Clash() < 0) {
                    continue;
                }
                const int clash = branch->Clash();
                const int rating = kBase + LengthTenths(branch->Ancestors(clash) +
                                                        branch->Ancestors(Opposite(clash)));
                if (rating < ceiling && (!have || rating < step.rating)) {
                    Keep(branch->Found().front(), rating, "Contradiction Forcing Chain", candidate,
                         branch == &off, {clash}, step, have);
                }
            }
            if (!onHolds || !offHolds) {
                continue;
            }
            for (const int node : on.Found()) {
                if (!off.Reached(node) ||
                    (position.board.candidates[CellOf(node)] & NumberBit(NumberOf(node))) == 0) {
                    continue;
                }
                const int rating = kBase + LengthTenths(on.Ancestors(node) + off.Ancestors(node));
                if (rating < ceiling && (!have || rating < step.rating)) {
                    Keep(NodeOf(cell, number, true), rating, "Double Forcing Chain",
                         {CellOf(node), NumberOf(node)}, IsOn(node), {node}, step, have);
                }
            }
        }
    }
}

}  // namespace

bool FindDynamicChain(const Position& position, int ceiling, Step& step) {
    bool have = false;
    if (kBase >= ceiling) {
        return false;
    }
    FindBinary(position, ceiling, step, have);
    const Branching branching{.rules = kDynamic, .base = kBase};
    FindBranches(position, branching, ceiling, step, have);
    return have;
}

}  // namespace rating::scale::chains
