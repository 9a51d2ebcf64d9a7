// Built when no SAT solver library is installed: the search goes on without a budget instead.
// The answer is the same; only the hardest 16 x 16 puzzles can take much longer.
#include <climits>

#include "strategies/search/completion.h"
#include "strategies/search/sat_completion.h"

namespace search {

bool SatSmallestCompletion(Board& board, const Layout& layout) {
    long unlimited = LONG_MAX;
    return FindFirstCompletion(board, layout, 0, unlimited) == Outcome::kFound;
}

}  // namespace search
