// Solve, count, check and rate through the API: the same internals and the same answers as
// sudoku-batch's modes.
#include <algorithm>

#include "library/api/rating_out.h"
#include "library/api/shape.h"
#include "library/api/status.h"
#include "strategies/search/count_completions.h"
#include "strategies/search/smallest_completion.h"

namespace api {
namespace {

// Unpacks the shape for the counter in one place; solve, count and check differ only in the limit
// they pass: 1, the caller's own, and 2.
long Count(const sudoku_shape& shape, const Cells& cells, long limit) {
    return search::CountCompletions(cells.data(), shape.size, shape.blockX, shape.blockY, limit);
}

}  // namespace
}  // namespace api

extern "C" {

// A puzzle without a completion is no error here: the call still succeeds, with solved at 0. The
// search works on cells, the array OnGrid hands to the lambda, and its result is read back from
// there.
int sudoku_solve(const sudoku_shape* shape, const int* puzzle, int* solution, int* solved) {
    return api::OnGrid(
        shape, puzzle,
        {solution != nullptr && solved != nullptr, "no place for the solution given"},
        [&](api::Cells& cells, int empty) {
            const int count = shape->size * shape->size;
            // A full grid is its own completion when it is valid.
            const bool found = empty == 0 ? api::Count(*shape, cells, 1) == 1
                                          : search::CompleteSmallest(
                                                cells.data(), shape->size, shape->blockX,
                                                shape->blockY, search::SearchBudget(shape->size));
            *solved = found ? 1 : 0;
            // solution is filled either way. Without a completion it gets the caller's puzzle, not
            // cells, which the search was free to write to.
            if (*solved == 1) {
                std::copy_n(cells.begin(), count, solution);
            } else {
                std::copy_n(puzzle, count, solution);
            }
            return api::Succeed();
        });
}

int sudoku_count(const sudoku_shape* shape, const int* puzzle, long limit, long* count) {
    return api::OnGrid(shape, puzzle, {count != nullptr, "no place for the count given"},
                       [&](const api::Cells& cells, int) {
                           // Tested before count is written, so a refused limit leaves the
                           // caller's value as it was.
                           if (limit < 1) {
                               return api::Fail(SUDOKU_ERROR_ARGUMENT, "a limit below 1");
                           }
                           *count = api::Count(*shape, cells, limit);
                           return api::Succeed();
                       });
}

// A limit of 2 is enough to tell none, one and several apart. The count itself becomes the
// verdict, so SUDOKU_NONE, SUDOKU_UNIQUE and SUDOKU_MULTIPLE have to be 0, 1 and 2.
int sudoku_check(const sudoku_shape* shape, const int* puzzle, int* verdict) {
    return api::OnGrid(shape, puzzle, {verdict != nullptr, "no place for the verdict given"},
                       [&](const api::Cells& cells, int) {
                           *verdict = static_cast<int>(api::Count(*shape, cells, 2));
                           return api::Succeed();
                       });
}

int sudoku_rate(const sudoku_shape* shape, const int* puzzle, sudoku_rating* rating) {
    return api::OnGrid(shape, puzzle, {rating != nullptr, "no place for the rating given"},
                       [&](const api::Cells& cells, int) {
                           rating::Rating rated;
                           const rating::Outcome outcome =
                               shape->rater.RateProper(cells.data(), rated);
                           // WriteRating sets the verdict to SUDOKU_UNIQUE whatever the outcome
                           // was, so the real verdict must be stored after it; in the other order
                           // a puzzle with no solution would be reported as unique.
                           api::WriteRating(rated, rating);
                           rating->verdict = outcome == rating::Outcome::kRated  ? SUDOKU_UNIQUE
                                             : outcome == rating::Outcome::kNone ? SUDOKU_NONE
                                                                                 : SUDOKU_MULTIPLE;
                           return api::Succeed();
                       });
}
}
