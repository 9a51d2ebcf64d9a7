// The field's difficulty scale through the API: sudoku-batch's --rate=se, --explain and --hint,
// on the same rater.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "library/api/explanation.h"
#include "library/api/shape.h"
#include "library/api/status.h"
#include "strategies/rating/scale/hint.h"

using rating::scale::HintResult;
using rating::scale::Step;

namespace api {
namespace {

using rating::Outcome;

// RateOnScale passes the rater's numbers on unconverted, so both constants must be equal for
// callers to recognise a puzzle beyond the scale.
static_assert(SUDOKU_BEYOND_SCALE == rating::scale::kBeyondScale);

// Rates the puzzle, with its steps when `steps` is given; a puzzle without one solution fails.
int RateOnScale(const sudoku_shape& shape, const Cells& cells, sudoku_scale* scale,
                std::vector<Step>* steps) {
    rating::scale::ScaleRating rating;
    const Outcome outcome = shape.scaleRater.Rate(cells.data(), rating, steps, INT_MAX);
    // Both failures return before scale is written, so the caller's structure keeps what it held.
    if (outcome == Outcome::kNone) {
        return Fail(SUDOKU_ERROR_NO_SOLUTION, "the puzzle has no solution");
    }
    if (outcome == Outcome::kMultiple) {
        return Fail(SUDOKU_ERROR_MULTIPLE, "the puzzle has several solutions");
    }
    // Only sudoku_explain can arrive with a null scale, when its caller wants the steps alone;
    // sudoku_rate_scale has refused null already.
    if (scale != nullptr) {
        *scale = {rating.er, rating.ep, rating.ed};
    }
    return Succeed();
}

// The pencil marks of the grid's empty cells, and its numbers alone in the filled ones.
int ReadCandidates(const sudoku_shape& shape, const Cells& cells, const std::uint32_t* marks,
                   std::array<NumberSet, kMaxCells>& candidates) {
    // One bit for each number, the lowest for 1: size 9 gives (1 << 9) - 1 = 511, and size 16
    // gives 65535.
    const std::uint32_t numbers = (std::uint32_t{1} << static_cast<unsigned>(shape.size)) - 1;
    for (int cell = 0; cell < shape.size * shape.size; ++cell) {
        // The marks of a filled cell are not looked at, so the caller may leave anything there, 0
        // included.
        if (cells[cell] > 0) {
            candidates[cell] = NumberBit(cells[cell]);
            continue;
        }
        // An empty cell needs at least one candidate and no bit past the size: at size 9 a mark of
        // 512 is refused. The test has to come before the cast to NumberSet, which could otherwise
        // drop high bits unnoticed.
        if (marks[cell] == 0 || (marks[cell] & ~numbers) != 0) {
            return Fail(
                SUDOKU_ERROR_CANDIDATES,
                "cell " + std::to_string(cell) +
                    (marks[cell] == 0 ? " has no candidate"
                                      : " has candidates above " + std::to_string(shape.size) +
                                            ": " + std::to_string(marks[cell])));
        }
        candidates[cell] = static_cast<NumberSet>(marks[cell]);
    }
    return Succeed();
}

// Turns the rater's result into a status. kSolved succeeds like kStep, so sudoku_hint hands out an
// explanation for a solved grid too.
int HintStatus(HintResult result) {
    switch (result) {
        case HintResult::kStep:
        case HintResult::kSolved:
            return Succeed();
        case HintResult::kBeyond:
            return Fail(SUDOKU_ERROR_NO_STEP, "no technique of the scale finds the next step");
        case HintResult::kNone:
            return Fail(SUDOKU_ERROR_NO_SOLUTION, "no solution fits the grid");
        case HintResult::kMultiple:
            return Fail(SUDOKU_ERROR_MULTIPLE, "several solutions fit the grid");
        // Leaves the switch for the return below, so the function also ends in a return for a
        // value outside the enumeration. With no default label, compilers can warn when a new
        // result is not handled.
        case HintResult::kTooHard:
            break;
    }
    return Fail(SUDOKU_ERROR_TOO_HARD, rating::scale::kTooHardText);
}

}  // namespace
}  // namespace api

extern "C" {

int sudoku_rate_scale(const sudoku_shape* shape, const int* puzzle, sudoku_scale* scale) {
    return api::OnGrid(shape, puzzle, {scale != nullptr, "no place for the rating given"},
                       [&](const api::Cells& cells, int) {
                           return api::RateOnScale(*shape, cells, scale, nullptr);
                       });
}

// On success the caller owns the explanation and gives it back through sudoku_explanation_free.
// scale may be null; explanation may not.
int sudoku_explain(const sudoku_shape* shape, const int* puzzle, sudoku_scale* scale,
                   sudoku_explanation** explanation) {
    // Cleared before OnGrid runs its checks, so a refused shape or puzzle also leaves null there
    // and not an old handle.
    if (explanation != nullptr) {
        *explanation = nullptr;
    }
    return api::OnGrid(shape, puzzle,
                       {explanation != nullptr, "no place for the explanation given"},
                       [&](const api::Cells& cells, int) {
                           std::vector<Step> steps;
                           const int status = api::RateOnScale(*shape, cells, scale, &steps);
                           // The handle is made only for a rated puzzle; the steps are moved into
                           // it, and the local list is not used again.
                           if (status == SUDOKU_OK) {
                               *explanation = new sudoku_explanation(std::move(steps));
                           }
                           return status;
                       });
}

// Works in two ways: without candidates the hint starts from the numbers of the grid alone, and
// with them from the caller's pencil marks, one mask for each cell in the order of the grid. The
// handle is owned and freed as in sudoku_explain.
int sudoku_hint(const sudoku_shape* shape, const int* grid, const uint32_t* candidates,
                sudoku_explanation** hint) {
    if (hint != nullptr) {
        *hint = nullptr;
    }
    return api::OnGrid(
        shape, grid, {hint != nullptr, "no place for the hint given"},
        [&](const api::Cells& cells, int) {
            std::vector<Step> steps;
            HintResult result = HintResult::kStep;
            if (candidates == nullptr) {
                result = rating::scale::HintOfPuzzle(shape->scaleRater, cells.data(), steps);
            } else {
                // ReadCandidates fills only the cells of this size, 81 of the 256 for a 9 x 9
                // grid; the braces set the rest to empty.
                std::array<NumberSet, kMaxCells> marks{};
                const int status = api::ReadCandidates(*shape, cells, candidates, marks);
                // Bad marks end the call here with the status and message ReadCandidates set,
                // before the rater sees them.
                if (status != SUDOKU_OK) {
                    return status;
                }
                result = rating::scale::HintOfCandidates(shape->scaleRater, marks.data(), steps);
            }
            // Beyond, unsolvable, ambiguous and too hard grids all become errors here, and hint
            // then stays at the null stored at the start.
            const int status = api::HintStatus(result);
            if (status == SUDOKU_OK) {
                *hint = new sudoku_explanation(std::move(steps));
            }
            return status;
        });
}
}
