/*
 * Turns one parsed puzzle into its answer text and counts it. Answer branches on the mode: solving
 * completes a copy of the grid, rating goes through a rater that each thread keeps, and counting
 * and checking share one search that stops at a limit. Each path first copies the cells with
 * CellsOf, so the caller's puzzle stays as it was, and ends its text with a line feed.
 */
#include "batch/answer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "one_line/write_line.h"
#include "strategies/rating/rater.h"
#include "strategies/search/count_completions.h"
#include "strategies/search/smallest_completion.h"

namespace batch {
namespace {

using one_line::Puzzle;

using Cells = std::array<int, kMaxCells>;

// Only the first size * size cells are copied, 81 for a 9x9 puzzle; the braces set the rest of the
// array to 0.
Cells CellsOf(const Puzzle& puzzle) {
    Cells grid{};
    std::copy_n(puzzle.cells.begin(), puzzle.size * puzzle.size, grid.begin());
    return grid;
}

long CountSolutions(const Puzzle& puzzle, long limit) {
    const Cells grid = CellsOf(puzzle);
    return search::CountCompletions(grid.data(), puzzle.size, puzzle.blockX, puzzle.blockY, limit);
}

// The smallest completion written into `grid`; false when there is none.
bool Solve(const Puzzle& puzzle, Cells& grid) {
    grid = CellsOf(puzzle);
    const int cells = puzzle.size * puzzle.size;
    // The test stops at the puzzle's own cells, because the zeros behind them would make any grid
    // below the largest size look unfinished.
    if (std::none_of(grid.begin(), grid.begin() + cells, [](int value) { return value == 0; })) {
        // A full grid is its own completion when it is valid.
        return CountSolutions(puzzle, 1) == 1;
    }
    return search::CompleteSmallest(grid.data(), puzzle.size, puzzle.blockX, puzzle.blockY,
                                    search::SearchBudget(puzzle.size));
}

void AppendCells(const Cells& grid, int cells, std::string& out) {
    one_line::AppendLine(grid.data(), cells, out);
    out += '\n';
}

// The rater of the puzzle's shape, kept by each thread for the next puzzle of that shape.
const rating::Rater& RaterFor(const Puzzle& puzzle) {
    thread_local std::optional<rating::Rater> rater;
    thread_local int size = 0;
    thread_local int blockX = 0;
    // blockY needs no test: a block holds as many cells as the grid is wide, so size 12 with
    // blockX 4 leaves only 3. A new shape destroys the old rater, so a returned reference lasts
    // only until this thread asks for another shape.
    if (!rater.has_value() || size != puzzle.size || blockX != puzzle.blockX) {
        rater.emplace(puzzle.size, puzzle.blockX, puzzle.blockY);
        size = puzzle.size;
        blockX = puzzle.blockX;
    }
    return *rater;
}

// The rating line of a proper puzzle, else multiple or none.
void AppendRating(const Puzzle& puzzle, std::string& out, Tally& tally) {
    const Cells grid = CellsOf(puzzle);
    rating::Rating rating;
    const rating::Outcome outcome = RaterFor(puzzle).RateProper(grid.data(), rating);
    // A puzzle with several solutions raises both solved and multiple, as it does when counting.
    tally.solved += outcome != rating::Outcome::kNone ? 1 : 0;
    if (outcome == rating::Outcome::kRated) {
        ++tally.ratings[static_cast<int>(rating.hardest)];
        out += rating::RatingText(rating);
        out += '\n';
    } else if (outcome == rating::Outcome::kMultiple) {
        ++tally.multiple;
        out += "multiple\n";
    } else {
        ++tally.none;
        out += "none\n";
    }
}

}  // namespace

void Answer(const Puzzle& puzzle, Mode mode, long limit, std::string& out, Tally& tally) {
    ++tally.puzzles;
    if (mode == Mode::kSolve) {
        Cells grid;
        if (Solve(puzzle, grid)) {
            ++tally.solved;
            AppendCells(grid, puzzle.size * puzzle.size, out);
        } else {
            ++tally.none;
            out += "none\n";
        }
        return;
    }
    if (mode == Mode::kRate) {
        // The rater counts where logic alone cannot tell.
        AppendRating(puzzle, out, tally);
        return;
    }
    // Two solutions are enough to tell unique from multiple, so checking stops there. A count with
    // limit 1 returns 1 even when more exist, and the puzzle is then not tallied as multiple.
    const long solutions = CountSolutions(puzzle, mode == Mode::kCount ? limit : 2);
    tally.solved += solutions >= 1 ? 1 : 0;
    tally.none += solutions == 0 ? 1 : 0;
    tally.multiple += solutions >= 2 ? 1 : 0;
    if (mode == Mode::kCount) {
        out += std::to_string(solutions);
        out += '\n';
    } else {
        out += solutions == 0 ? "none\n" : solutions == 1 ? "unique\n" : "multiple\n";
    }
}

}  // namespace batch
