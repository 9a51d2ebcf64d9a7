#include "strategies/rating/rater.h"

#include <algorithm>
#include <array>

#include "strategies/rating/board.h"
#include "strategies/rating/techniques.h"
#include "strategies/search/count_completions.h"
#include "strategies/search/smallest_completion.h"

namespace rating {
namespace {

// The open cell with the fewest candidates, the first such in cell order.
int GuessCell(const Board& board, const Layout& layout) {
    int best = -1;
    int fewest = kMaxSize + 1;
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int count = CountBits(board.candidates[cell]);
        if (board.value[cell] == 0 && count < fewest) {
            best = cell;
            fewest = count;
        }
    }
    return best;
}

// The smallest completion of the board's placed numbers into `solution`; false when none.
bool Complete(const Board& board, const Layout& layout, std::array<int, kMaxCells>& solution) {
    std::copy_n(board.value.begin(), layout.cells, solution.begin());
    return search::CompleteSmallest(solution.data(), layout.size, layout.blockX, layout.blockY,
                                    search::SearchBudget(layout.size));
}

// The completions of the board's placed numbers, counted up to 2.
long CountOfBoard(const Board& board, const Layout& layout) {
    std::array<int, kMaxCells> cells{};
    std::copy_n(board.value.begin(), layout.cells, cells.begin());
    return search::CountCompletions(cells.data(), layout.size, layout.blockX, layout.blockY, 2);
}

}  // namespace

Rater::Rater(int size, int blockX, int blockY) : layout_(LayoutFor(size, blockX, blockY)) {}

bool Rater::Rate(const int* puzzle, Rating& rating, std::vector<Placement>* trail) const {
    return Run(puzzle, rating, trail, false, nullptr) == Outcome::kRated;
}

Outcome Rater::RateProper(const int* puzzle, Rating& rating) const {
    return Run(puzzle, rating, nullptr, true, nullptr);
}

void Rater::RateWithSolution(const int* puzzle, const int* solution, Rating& rating) const {
    Run(puzzle, rating, nullptr, false, solution);
}

Outcome Rater::Run(const int* puzzle, Rating& rating, std::vector<Placement>* trail,
                   bool properOnly, const int* knownSolution) const {
    rating = Rating{};
    Board board;
    if (layout_ == nullptr || !LoadBoard(board, *layout_, puzzle)) {
        return Outcome::kNone;
    }
    // Known once the first search step needs it; the logic keeps every completion of the board,
    // so this one stays a completion of it from then on.
    std::array<int, kMaxCells> solution{};
    bool solutionKnown = knownSolution != nullptr;
    if (solutionKnown) {
        std::copy_n(knownSolution, layout_->cells, solution.begin());
    }
    const auto place = [&](const Single& single, Rung rung) {
        Place(board, *layout_, single.cell, single.number);
        ++rating.steps[static_cast<int>(rung)];
        rating.hardest = std::max(rating.hardest, rung);
        if (trail != nullptr) {
            trail->push_back({single.cell, single.number, rung});
        }
    };
    const auto step = [&](Rung rung) {
        ++rating.steps[static_cast<int>(rung)];
        rating.hardest = std::max(rating.hardest, rung);
    };
    // Proper only: counted once singles and locked candidates no longer make progress, before
    // the costlier rungs, which a puzzle with several solutions would climb in vain.
    bool counted = !properOnly;
    Unseen unseen(*layout_);
    while (board.open > 0) {
        Single single;
        Found found = FindNakedSingle(board, single);
        if (found == Found::kProgress) {
            place(single, Rung::kSingles);
            continue;
        }
        if (found == Found::kNothing) {
            unseen.Note(board);
            found = FindHiddenSingle(board, *layout_, unseen, single);
        }
        if (found == Found::kContradiction) {
            return Outcome::kNone;
        }
        if (found == Found::kProgress) {
            place(single, Rung::kHiddenSingles);
            continue;
        }
        if (ApplyLockedCandidates(board, *layout_, unseen)) {
            step(Rung::kLockedCandidates);
            continue;
        }
        if (!counted) {
            const long count = CountOfBoard(board, *layout_);
            if (count != 1) {
                return count == 0 ? Outcome::kNone : Outcome::kMultiple;
            }
            counted = true;
        }
        if (ApplySubsets(board, *layout_, unseen)) {
            step(Rung::kSubsets);
        } else if (ApplyFish(board, *layout_, unseen)) {
            step(Rung::kFish);
        } else {
            if (!solutionKnown) {
                if (!Complete(board, *layout_, solution)) {
                    return Outcome::kNone;
                }
                solutionKnown = true;
            }
            const int cell = GuessCell(board, *layout_);
            place({cell, solution[cell]}, Rung::kSearch);
        }
    }
    return Outcome::kRated;
}

}  // namespace rating
