// The two searches over a propagated board, written once for both boards (the board of any
// shape and the 9 x 9 one). A board type is used through an engine of this form:
//
//   struct Engine {
//       using Board = ...;             // copied at every branch
//       int FirstOpenCell(const Board&) const;      // kNoCell when every cell is placed
//       Branch CountBranch(const Board&) const;  // cell kNoCell when every cell is placed
//       bool IsOpen(const Board&, int cell) const;
//       NumberSet CandidatesOf(const Board&, int cell) const;  // bit k for the number k + 1
//       bool Place(Board&, int cell, int k) const;  // give the cell k + 1, then propagate
//       bool Drop(Board&, int cell, int k) const;   // take k + 1 from it, then propagate
//       void Copy(Board& to, const Board& from) const;
//   };
//
// Place and Drop remove only numbers that no completion of the board holds, and false means the
// board has no completion left; so the completions of a board are those of its two branches,
// the cell given the number and the cell without it.
#pragma once

#include <bit>

#include "strategies/bits.h"
#include "strategies/search/board_types.h"

namespace search {

// Work done by the searches of the calling thread, for the benchmark's counters: each try of a
// number in a cell is a branch. Per thread, so that threads searching at once do not share it.
struct SearchWork {
    long branches = 0;
};
inline thread_local SearchWork t_searchWork;

// The first completion in cell order of a propagated board: the one whose numbers for the open
// cells, taken in cell index order, are smallest. It branches on the first open cell, its
// candidates in ascending order; a number that fails is dropped from the cell on this board.
// kFound leaves the completion in `board`, kNone leaves `board` in no particular state. Every
// branch costs one unit of `budget`; kGaveUp when it has run out.
template <class Engine>
Outcome FirstCompletionInCellOrder(const Engine& engine, typename Engine::Board& board,
                                   long& budget) {
    for (;;) {
        const int cell = engine.FirstOpenCell(board);
        if (cell == kNoCell) {
            return Outcome::kFound;
        }
        // Propagation leaves every open cell two candidates or more; each failed number is
        // dropped here until the cell is placed or has none left.
        do {
            const int k = std::countr_zero(engine.CandidatesOf(board, cell));
            if (--budget < 0) {
                return Outcome::kGaveUp;
            }
            ++t_searchWork.branches;
            typename Engine::Board trial;
            engine.Copy(trial, board);
            if (engine.Place(trial, cell, k)) {
                const Outcome outcome = FirstCompletionInCellOrder(engine, trial, budget);
                if (outcome == Outcome::kFound) {
                    engine.Copy(board, trial);
                }
                if (outcome != Outcome::kNone) {
                    return outcome;
                }
            }
            // No completion holds this number here: drop it, which may force other numbers.
            if (!engine.Drop(board, cell, k)) {
                return Outcome::kNone;
            }
        } while (engine.IsOpen(board, cell));
    }
}

// The branches a count may make: `left` more; when `refill` is above 0, `left` starts again at
// `refill` at each completion met, so that only the branches in a row without a completion are
// bounded. Grids with many completions, such as nearly empty ones, meet one often and are
// counted to any limit; a hard grid with few is given up after `refill` fruitless branches.
struct CountBudget {
    long left = 0;
    long refill = 0;
};

// Counts the completions of a propagated board, stopping at `limit` (at least 1): the first one
// met is left in `first`. It branches where the engine's CountBranch says, in any order, so it
// tells how many completions there are, not which is smallest. Every branch costs one unit of
// `budget`; false when it has run out, and then `found` is a lower bound.
template <class Engine>
bool CountBoardCompletions(const Engine& engine, typename Engine::Board& board, long limit,
                           CountBudget& budget, long& found, typename Engine::Board& first) {
    for (;;) {
        const Branch branch = engine.CountBranch(board);
        if (branch.cell == kNoCell) {
            if (found++ == 0) {
                engine.Copy(first, board);
            }
            budget.left = budget.refill > 0 ? budget.refill : budget.left;
            return true;
        }
        // The completions are those with a tried number in the cell and those of the board
        // without them, on which the count chooses again.
        NumberSet left = engine.CandidatesOf(board, branch.cell) & branch.numbers;
        do {
            const int k = std::countr_zero(left);
            if (--budget.left < 0) {
                return false;
            }
            ++t_searchWork.branches;
            typename Engine::Board trial;
            engine.Copy(trial, board);
            if (engine.Place(trial, branch.cell, k) &&
                (!CountBoardCompletions(engine, trial, limit, budget, found, first) ||
                 found >= limit)) {
                return budget.left >= 0;
            }
            if (!engine.Drop(board, branch.cell, k)) {
                return true;
            }
            left = engine.IsOpen(board, branch.cell)
                       ? engine.CandidatesOf(board, branch.cell) & branch.numbers
                       : 0;
        } while (left != 0);
    }
}

// The smallest completion of a propagated board, left in `board`. The search in cell order
// finds it without proving anything about the other completions, and on most boards in the
// fewest branches, so it goes first, for `cellOrderFirst` branches. A board with one completion
// has it as its smallest: counting to two in any order, on the cells with the fewest
// candidates, then settles the boards whose cell-order tree is large, and only boards with more
// completions need the search in cell order again. Each of the last two may spend `budget`
// branches; kGaveUp when they did not settle it. With `cellOrderFirst` at least `budget`, this
// is the search in cell order alone.
template <class Engine>
Outcome SearchSmallestCompletion(const Engine& engine, typename Engine::Board& board,
                                 long cellOrderFirst, long budget) {
    typename Engine::Board trial;
    engine.Copy(trial, board);
    const bool countNext = cellOrderFirst < budget;
    long quick = countNext ? cellOrderFirst : budget;
    const Outcome outcome = FirstCompletionInCellOrder(engine, trial, quick);
    if (outcome != Outcome::kGaveUp || !countNext) {
        engine.Copy(board, trial);
        return outcome;
    }
    // On its own board the cell order only dropped numbers that have no completion (deeper
    // branches work on copies): that board keeps the completions, and the count and a second
    // cell-order search need not refute those numbers again.
    engine.Copy(board, trial);
    typename Engine::Board first;
    long found = 0;
    CountBudget countBudget{budget};
    if (CountBoardCompletions(engine, trial, 2, countBudget, found, first) && found < 2) {
        if (found == 1) {
            engine.Copy(board, first);
        }
        return found == 1 ? Outcome::kFound : Outcome::kNone;
    }
    return FirstCompletionInCellOrder(engine, board, budget);
}

}  // namespace search
