/*
 * Assumes each candidate on in turn, follows what this forces for that one number, and takes the
 * candidate off when the assumption ends in a clash. Among such steps the best within the ceiling
 * is kept.
 */
#include "strategies/rating/scale/chains/chain_finders.h"
#include "strategies/rating/scale/chains/chain_step.h"
#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {
namespace {

constexpr int kBase = 75;

}  // namespace

bool FindNishioChain(const Position& position, int ceiling, Step& step) {
    // The base alone already reaches the ceiling, so no search is made.
    if (kBase >= ceiling) {
        return false;
    }
    Best best(step, ceiling);
    for (int number = 1; number <= position.layout.size; ++number) {
        Implications implications(position,
                                  {.x = true, .y = false, .dynamic = true, .number = number});
        for (int cell = 0; cell < position.layout.cells; ++cell) {
            if ((position.board.candidates[cell] & NumberBit(number)) == 0) {
                continue;
            }
            if (implications.Run(NodeOf(cell, number, true))) {
                continue;
            }
            // The clash is a node that holds together with its opposite. Both sides count towards
            // the complexity: 6 ancestors and 4 make 10.
            const int clash = implications.Clash();
            const int complexity =
                implications.Ancestors(clash) + implications.Ancestors(Opposite(clash));
            const int rating = kBase + LengthTenths(complexity);
            if (!best.Beats(rating, complexity)) {
                continue;
            }
            Step found;
            found.rating = rating;
            found.technique = "Nishio Forcing Chain";
            RestOn({NodeOf(cell, number, true), clash}, found);
            found.eliminations.push_back({cell, number});
            best.Keep(std::move(found), complexity);
        }
    }
    return best.Have();
}

}  // namespace rating::scale::chains
