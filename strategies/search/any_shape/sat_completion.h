#pragma once

#include "strategies/search/any_shape/board.h"

namespace search::any_shape {

// Both run their solver through RunSolverJob (solver_threads.h): off the main thread on one of
// the solver threads, waiting for one when every one is at work.

// The smallest completion of a propagated board in cell order, found with a SAT solver; true
// leaves it in `board`, false means the board has no completion.
bool SatSmallestCompletion(Board& board, const Layout& layout);

// Conflicts without bound, for SatCountCompletions.
inline constexpr int kAnyConflicts = -1;

// The number of completions of a propagated board, counted up to `limit` with the same SAT
// encoding: after each model, a clause that excludes it. Each search for the next model may meet
// `conflicts` conflicts (kAnyConflicts: any number); -1 when one met more.
long SatCountCompletions(const Board& board, const Layout& layout, long limit, int conflicts);

}  // namespace search::any_shape
