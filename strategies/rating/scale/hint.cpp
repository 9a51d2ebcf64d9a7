#include "strategies/rating/scale/hint.h"

#include <algorithm>
#include <array>

#include "strategies/search/count_completions.h"

namespace rating::scale {
namespace {

// The result of a board with one solution: its step, or why there is none.
HintResult StepResult(const std::vector<Step>& steps, bool solved) {
    return !steps.empty() ? HintResult::kStep : solved ? HintResult::kSolved : HintResult::kBeyond;
}

// The solutions of the loaded board counted up to `limit` by the search, which needs only the
// numbers placed and the candidates of the open cells.
long CountSolutions(const Board& board, const Layout& layout, long limit) {
    std::array<int, kMaxCells> grid{};
    std::array<NumberSet, kMaxCells> candidates{};
    for (int cell = 0; cell < layout.cells; ++cell) {
        grid[cell] = board.value[cell];
        candidates[cell] =
            board.value[cell] != 0 ? NumberBit(board.value[cell]) : board.candidates[cell];
    }
    return search::CountCompletionsAmong(grid.data(), candidates.data(), layout, limit);
}

}  // namespace

void LoadCandidates(Board& board, const Layout& layout, const NumberSet* candidates) {
    board = Board{};
    board.open = layout.cells;
    std::copy_n(candidates, layout.cells, board.candidates.begin());
    // Two such cells of a unit with the same number leave the later one without candidates: a
    // contradiction the count finds.
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] == 0 && HasOneBit(board.candidates[cell])) {
            Place(board, layout, cell, LowNumber(board.candidates[cell]));
        }
    }
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] == 0) {
            board.Lost(cell);
        }
    }
    board.changedUnits = 0;
    board.changedNumbers = 0;
}

HintResult HintOfPuzzle(const ScaleRater& rater, const int* puzzle, std::vector<Step>& steps) {
    steps.clear();
    ScaleRating rating;
    const Outcome outcome = rater.Rate(puzzle, rating, &steps, 1);
    if (outcome != Outcome::kRated) {
        return outcome == Outcome::kMultiple ? HintResult::kMultiple : HintResult::kNone;
    }
    const int* const end = puzzle + rater.ShapeLayout().cells;
    return StepResult(steps, std::none_of(puzzle, end, [](int value) { return value <= 0; }));
}

HintResult HintOfCandidates(const ScaleRater& rater, const NumberSet* candidates,
                            std::vector<Step>& steps) {
    steps.clear();
    Board board;
    LoadCandidates(board, rater.ShapeLayout(), candidates);
    const long count = CountSolutions(board, rater.ShapeLayout(), 2);
    if (count != 1) {
        return count < 0    ? HintResult::kTooHard
               : count == 0 ? HintResult::kNone
                            : HintResult::kMultiple;
    }
    const bool solved = board.open == 0;
    rater.RateBoard(board, true, &steps, 1);
    return StepResult(steps, solved);
}

}  // namespace rating::scale
