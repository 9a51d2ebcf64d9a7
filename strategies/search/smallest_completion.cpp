#include "strategies/search/smallest_completion.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "strategies/layout.h"
#include "strategies/search/any_shape/completion.h"
#include "strategies/search/branching.h"
#include "strategies/search/nine_by_nine/completion.h"

namespace search {
namespace {

bool AnyEmptyCell(const int* puzzle, const Layout& layout) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (puzzle[cell] <= 0) {
            return true;
        }
    }
    return false;
}

// The smallest valid completion of a 9 x 9 grid with 3 x 3 blocks and an empty cell, in
// `numbers`; false when there is none. The commonest shape has a board of its own, cheaper per
// branch, whose loading already fails when a number repeats in a unit, so only values above 9
// need a look first. When its search gives up, the SAT solver settles the grid as for any other
// shape.
bool FindNineByNine(const int* puzzle, long searchBudget,
                    std::array<std::uint8_t, kMaxCells>& numbers) {
    if (*std::max_element(puzzle, puzzle + 81) > 9) {
        return false;
    }
    // Written in full before it is read.
    std::array<std::uint8_t, 81> nine;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    const Outcome outcome = nine_by_nine::CompleteGrid(puzzle, searchBudget, nine);
    if (outcome == Outcome::kGaveUp) {
        return any_shape::CompleteGrid(puzzle, *LayoutFor(9, 3, 3), 0, numbers);
    }
    std::copy(nine.begin(), nine.end(), numbers.begin());
    return outcome == Outcome::kFound;
}

}  // namespace

long BranchesOnThisThread() {
    return t_searchWork.branches;
}

bool CompleteSmallest(int* puzzle, int size, int blockX, int blockY, long searchBudget) {
    const Layout* layout = LayoutFor(size, blockX, blockY);
    if (layout == nullptr || !AnyEmptyCell(puzzle, *layout)) {
        return false;
    }
    // Written in full by the search before it is read.
    std::array<std::uint8_t, kMaxCells> numbers;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    const bool found = size == 9 && blockX == 3
                           ? FindNineByNine(puzzle, searchBudget, numbers)
                           : any_shape::CompleteGrid(puzzle, *layout, searchBudget, numbers);
    // The empty cells get the completion's numbers (which keep the filled cells' numbers), or 0
    // when there is none. Without a branch per cell: which cells are empty is unpredictable.
    for (int cell = 0; cell < layout->cells; ++cell) {
        puzzle[cell] = found ? numbers[cell] : std::max(puzzle[cell], 0);
    }
    return found;
}

}  // namespace search
