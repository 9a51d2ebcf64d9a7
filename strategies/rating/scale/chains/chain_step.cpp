/*
 * Turns a chain's complexity into tenths of rating and records the cells and numbers its nodes
 * touch in a step.
 */
#include "strategies/rating/scale/chains/chain_step.h"

#include <algorithm>

#include "strategies/rating/scale/chains/implications.h"

namespace rating::scale::chains {

int LengthTenths(int complexity) {
    const int length = complexity - 2;
    int added = 0;
    int mark = 4;
    bool half = true;
    while (length > mark) {
        ++added;
        // Marks run 4, 6, 8, 12, 16, all exact in integers, and are compared with the complexity
        // less two: complexity 12 gives length 10, past 4, 6 and 8, so 3.
        mark = half ? mark * 3 / 2 : mark * 4 / 3;
        half = !half;
    }
    return added;
}

// Adds to what the step already holds, so repeated nodes change nothing.
void RestOn(const std::vector<int>& nodes, Step& step) {
    for (const int node : nodes) {
        const int cell = CellOf(node);
        const int number = NumberOf(node);
        if (std::find(step.cells.begin(), step.cells.end(), cell) == step.cells.end()) {
            step.cells.push_back(cell);
        }
        if (std::find(step.numbers.begin(), step.numbers.end(), number) == step.numbers.end()) {
            step.numbers.push_back(number);
        }
    }
    std::sort(step.numbers.begin(), step.numbers.end());
}

}  // namespace rating::scale::chains
