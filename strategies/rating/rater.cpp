#include "strategies/rating/rater.h"

#include <algorithm>
#include <array>

#include "strategies/rating/board.h"
#include "strategies/rating/techniques.h"
#include "strategies/search/smallest_completion.h"

namespace rating {
namespace {

// The open cell with the fewest candidates, the first such in cell order.
int GuessCell(const Board& board, const Units& units) {
    int best = -1;
    int fewest = kMaxSize + 1;
    for (int cell = 0; cell < units.cells; ++cell) {
        const int count = CountBits(board.candidates[cell]);
        if (board.value[cell] == 0 && count < fewest) {
            best = cell;
            fewest = count;
        }
    }
    return best;
}

// The smallest completion of the board's placed numbers into `solution`; false when none.
bool Complete(const Board& board, const Units& units, std::array<int, kMaxCells>& solution) {
    std::copy_n(board.value.begin(), units.cells, solution.begin());
    return search::CompleteSmallest(solution.data(), units.size, units.blockX, units.blockY,
                                    search::SearchBudget(units.size));
}

}  // namespace

Rater::Rater(int size, int blockX, int blockY) : fits_(BuildUnits(units_, size, blockX, blockY)) {}

bool Rater::Rate(const int* puzzle, Rating& rating, std::vector<Placement>* trail) const {
    rating = Rating{};
    Board board;
    if (!fits_ || !LoadBoard(board, units_, puzzle)) {
        return false;
    }
    // Known once the first search step needs it; the logic keeps every completion of the board,
    // so this one stays a completion of it from then on.
    std::array<int, kMaxCells> solution{};
    bool solutionKnown = false;
    const auto place = [&](const Single& single, Rung rung) {
        Place(board, units_, single.cell, single.number);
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
    while (board.open > 0) {
        Single single;
        Found found = FindNakedSingle(board, single);
        if (found == Found::kProgress) {
            place(single, Rung::kSingles);
            continue;
        }
        if (found == Found::kNothing) {
            found = FindHiddenSingle(board, units_, single);
        }
        if (found == Found::kContradiction) {
            return false;
        }
        if (found == Found::kProgress) {
            place(single, Rung::kHiddenSingles);
        } else if (ApplyLockedCandidates(board, units_)) {
            step(Rung::kLockedCandidates);
        } else if (ApplySubsets(board, units_)) {
            step(Rung::kSubsets);
        } else if (ApplyFish(board, units_)) {
            step(Rung::kFish);
        } else {
            if (!solutionKnown && !Complete(board, units_, solution)) {
                return false;
            }
            solutionKnown = true;
            const int cell = GuessCell(board, units_);
            place({cell, solution[cell]}, Rung::kSearch);
        }
    }
    return true;
}

}  // namespace rating
