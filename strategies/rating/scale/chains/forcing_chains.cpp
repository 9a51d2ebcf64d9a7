/*
 * Looks for a candidate whose assumption, on or off, leads link by link to its own opposite. For
 * each kind of links, one Implications object runs from every candidate both ways. A run that
 * reaches the opposite gives a path, whose length sets the rating that Best compares; a step is
 * built only when that rating wins.
 */
#include "strategies/rating/scale/chains/chain_finders.h"
#include "strategies/rating/scale/chains/chain_step.h"
#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {
namespace {

struct Kind {
    Rules rules;
    int base;
};

// Chains of one number's links, then of both kinds. The scale rates a chain through bivalue
// cells alone as one of both kinds, so that needs no kind of its own.
constexpr Kind kKinds[] = {
    {{.x = true, .y = false}, 66},
    {{.x = true, .y = true}, 70},
};

// A rating equal to the base means that the length added nothing: an X chain at 66 is a Turbot
// Fish, one at 67 a Forcing X-Chain.
const char* NameOf(const Kind& kind, int rating) {
    if (kind.rules.y) {
        return "Forcing Chain";
    }
    return rating == kind.base ? "Turbot Fish" : "Forcing X-Chain";
}

}  // namespace

bool FindForcingChain(const Position& position, int ceiling, Step& step) {
    Best best(step, ceiling);
    std::vector<int> chain;
    for (const Kind& kind : kKinds) {
        // Bases rise from 66 to 70, so once this one cannot win, the next cannot either.
        if (!best.Beats(kind.base, 0)) {
            break;
        }
        Implications implications(position, kind.rules);
        for (int cell = 0; cell < position.layout.cells; ++cell) {
            for (NumberSet left = position.board.candidates[cell]; left != 0;
                 left = ClearLowBit(left)) {
                const int number = LowNumber(left);
                for (const bool on : {true, false}) {
                    const int start = NodeOf(cell, number, on);
                    // A clash elsewhere must not end the run, since the start's opposite may still
                    // turn up after it.
                    implications.Run(start, false, Opposite(start));
                    if (!implications.Reached(Opposite(start))) {
                        continue;
                    }
                    // These rules are not dynamic, so a node found has one parent and the path is
                    // the whole chain.
                    implications.Path(Opposite(start), chain);
                    const int complexity = static_cast<int>(chain.size());
                    const int rating = kind.base + LengthTenths(complexity);
                    if (!best.Beats(rating, complexity)) {
                        continue;
                    }
                    Step found;
                    found.rating = rating;
                    found.technique = NameOf(kind, rating);
                    RestOn(chain, found);
                    (on ? found.eliminations : found.placements).push_back({cell, number});
                    best.Keep(std::move(found), complexity);
                }
            }
        }
    }
    return best.Have();
}

}  // namespace rating::scale::chains
