#include "strategies/rating/scale/scale_rater.h"

#include <algorithm>
#include <array>

#include "strategies/rating/scale/below_chains.h"
#include "strategies/rating/scale/chain_techniques.h"
#include "strategies/rating/scale/fruitless.h"
#include "strategies/rating/scale/places.h"
#include "strategies/search/count_completions.h"

namespace rating::scale {
namespace {

// The lowest-rated step any technique finds: techniques are tried by their least rating, and
// once the best step found rates no more than the next technique's least, no later one can
// better it (an earlier technique wins a tie). Techniques whose least rating is above `upTo`
// are not tried.
bool FindLowestStep(const Position& position, Step& best, Step& scratch, int upTo = kBeyondScale) {
    bool found = false;
    for (const std::span<const Technique> list : {TechniquesBelowChains(), ChainTechniques()}) {
        for (const Technique& technique : list) {
            if ((found && best.rating <= technique.lowest) || technique.lowest > upTo) {
                return found;
            }
            if (technique.find(position, found ? best.rating : kBeyondScale, scratch)) {
                std::swap(best, scratch);  // the room of both stays for the next steps
                found = true;
            }
        }
    }
    return found;
}

}  // namespace

ScaleRater::ScaleRater(int size, int blockX, int blockY)
    : layout_(LayoutFor(size, blockX, blockY)) {}

bool ApplyStep(Board& board, const Layout& layout, const Step& step) {
    bool changed = false;
    for (const Candidate& removed : step.eliminations) {
        changed |= Remove(board, layout, removed.cell, NumberBit(removed.number));
    }
    for (const Candidate& placed : step.placements) {
        if (board.value[placed.cell] == 0 &&
            (board.candidates[placed.cell] & NumberBit(placed.number)) != 0) {
            Place(board, layout, placed.cell, placed.number);
            changed = true;
        }
    }
    return changed;
}

Outcome ScaleRater::Rate(const int* puzzle, ScaleRating& rating, std::vector<Step>* steps,
                         int maxSteps) const {
    rating = ScaleRating{};
    Board board;
    if (layout_ == nullptr || !LoadBoard(board, *layout_, puzzle)) {
        return Outcome::kNone;
    }
    std::array<int, kMaxCells> cells{};
    std::copy_n(puzzle, layout_->cells, cells.begin());
    // A whole rating counts the solutions only where the techniques that hold on any board
    // stop below the uniqueness techniques: a puzzle they solve alone has one solution. A few
    // steps say nothing of that, so those count first.
    Outcome outcome = Outcome::kRated;
    if (maxSteps != INT_MAX && !OneSolution(cells.data(), outcome)) {
        return outcome;
    }
    rating = Run(board, maxSteps != INT_MAX, maxSteps == INT_MAX ? cells.data() : nullptr, steps,
                 maxSteps, outcome);
    return outcome;
}

ScaleRating ScaleRater::RateKnownProper(const int* puzzle) const {
    Board board;
    if (layout_ == nullptr || !LoadBoard(board, *layout_, puzzle)) {
        return ScaleRating{kBeyondScale, kBeyondScale, kBeyondScale};
    }
    return RateBoard(board, true, nullptr);
}

ScaleRating ScaleRater::RateBoard(Board& board, bool oneSolution, std::vector<Step>* steps,
                                  int maxSteps) const {
    Outcome outcome = Outcome::kRated;
    return Run(board, oneSolution, nullptr, steps, maxSteps, outcome);
}

bool ScaleRater::OneSolution(const int* puzzle, Outcome& outcome) const {
    const long count =
        search::CountCompletions(puzzle, layout_->size, layout_->blockX, layout_->blockY, 2);
    outcome = count == 0 ? Outcome::kNone : count == 1 ? Outcome::kRated : Outcome::kMultiple;
    return count == 1;
}

ScaleRating ScaleRater::Run(Board& board, bool oneSolution, const int* uncounted,
                            std::vector<Step>* steps, int maxSteps, Outcome& outcome) const {
    ScaleRating rating;
    bool stepped = false;
    bool placed = false;
    PlacesCache places(board, *layout_);
    Fruitless fruitless;
    Step step;
    Step scratch;
    for (int taken = 0; board.open > 0 && taken < maxSteps; ++taken) {
        places.Changed(board.changedUnits);
        fruitless.Changed(board);
        // Uncounted, the techniques up to the uniqueness ones tell whether these are needed.
        bool found =
            FindLowestStep(Position{board, *layout_, oneSolution, &places, &fruitless}, step,
                           scratch, uncounted != nullptr ? kLowestUniqueness : kBeyondScale);
        if (uncounted != nullptr && (!found || step.rating > kLowestUniqueness)) {
            if (!OneSolution(uncounted, outcome)) {
                return ScaleRating{};
            }
            uncounted = nullptr;
            oneSolution = true;
            found = FindLowestStep(Position{board, *layout_, oneSolution, &places, &fruitless},
                                   step, scratch);
        }
        // Every step removes a candidate or places a number, so the loop ends; a step that
        // changed nothing would be a fault, and rates the board beyond the scale.
        if (!found || !ApplyStep(board, *layout_, step)) {
            rating.er = kBeyondScale;
            break;
        }
        rating.er = std::max(rating.er, step.rating);
        if (!stepped) {
            rating.ed = rating.er;
            stepped = true;
        }
        if (!placed && !step.placements.empty()) {
            rating.ep = rating.er;
            placed = true;
        }
        if (steps != nullptr) {
            steps->push_back(step);
        }
    }
    // Stopped short uncounted, by a step that changed nothing, the board still needs its count.
    if (uncounted != nullptr && board.open > 0 && !OneSolution(uncounted, outcome)) {
        return ScaleRating{};
    }
    rating.ed = stepped ? rating.ed : rating.er;
    rating.ep = placed ? rating.ep : rating.er;
    return rating;
}

}  // namespace rating::scale
