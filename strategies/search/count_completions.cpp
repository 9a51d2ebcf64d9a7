#include "strategies/search/count_completions.h"

#include "strategies/layout.h"
#include "strategies/search/any_shape/completion.h"
#include "strategies/search/nine_by_nine/completion.h"

namespace search {
namespace {

// Branches in a row without a completion the own count may make before the SAT solver counts
// instead (branching.h, CountBudget). Up to 12 x 12 the own count is the faster on every grid
// met; hard 16 x 16 grids can take it seconds, the SAT solver milliseconds.
long CountBudgetFor(int size) {
    return size <= 12 ? 100000 : 2000;
}

// Branches the test of a removal (HasCompletionAvoiding) may make before the SAT solver settles
// it, higher on 16 x 16 than a count's: the test ends at its first completion, and on the grids
// of a generator the own search settles nearly all of them in fewer. Each SAT solver leaves
// megabytes in the heap of the thread that ran it, so fewer solvers keep the memory of many
// threads low, at the same speed (docs/search-counting-measurements.md has the figures).
long AvoidingBudgetFor(int size) {
    return size <= 12 ? CountBudgetFor(size) : 50000;
}

// What a count among candidates may spend: branches in a row of the own count, then conflicts
// for each completion the SAT solver looks for. Pencil marks can be any sets at all, and some
// are hard to refute (a unit's numbers crowded into too few cells): the bound keeps every count
// within tens of milliseconds. The pencil marks of real puzzles are far inside it: the hardest
// 16 x 16 ones, with every open cell holding all numbers, need 500 conflicts at most.
constexpr long kAmongBudget = 1000;
constexpr int kAmongConflicts = 2000;

}  // namespace

long CountCompletions(const int* puzzle, int size, int blockX, int blockY, long limit) {
    const Layout* layout = LayoutFor(size, blockX, blockY);
    if (limit < 1 || layout == nullptr) {
        return 0;
    }
    // The commonest shape has an engine of its own that counts several times faster; what it
    // does not settle the SAT solver counts, from the board of any shape.
    long budget = CountBudgetFor(size);
    if (size == 9 && blockX == 3) {
        const long count = nine_by_nine::CountGridCompletions(puzzle, limit, budget, budget);
        if (count >= 0) {
            return count;
        }
        budget = 0;
    }
    return any_shape::CountGridCompletions(puzzle, *layout, limit, budget);
}

long CountCompletionsAmong(const int* puzzle, const NumberSet* candidates, const Layout& layout,
                           long limit) {
    if (limit < 1) {
        return 0;
    }
    return any_shape::CountCompletionsAmong(puzzle, candidates, layout, limit, kAmongBudget,
                                            kAmongConflicts);
}

bool HasCompletionAvoiding(const int* puzzle, int size, int blockX, int blockY, int cell,
                           int number) {
    const Layout* layout = LayoutFor(size, blockX, blockY);
    if (layout == nullptr || cell < 0 || cell >= layout->cells) {
        return false;
    }
    return any_shape::HasCompletionAvoiding(puzzle, *layout, cell, number, AvoidingBudgetFor(size));
}

}  // namespace search
