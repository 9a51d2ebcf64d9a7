#include "strategies/search/nine_by_nine/completion.h"

#include <algorithm>
#include <bit>

#include "strategies/search/branching.h"
#include "strategies/search/nine_by_nine/board.h"

namespace search::nine_by_nine {
namespace {

struct Engine {
    using Board = nine_by_nine::Board;
    [[nodiscard]] static int FirstOpenCell(const Board& board) {
        return nine_by_nine::FirstOpenCell(board);
    }
    [[nodiscard]] static Branch CountBranch(const Board& board) {
        return nine_by_nine::CountBranch(board);
    }
    [[nodiscard]] static bool IsOpen(const Board& board, int cell) { return Has(board.open, cell); }
    [[nodiscard]] static NumberSet CandidatesOf(const Board& board, int cell) {
        return nine_by_nine::CandidatesOf(board, cell);
    }
    static bool Place(Board& board, int cell, int k) { return nine_by_nine::Place(board, cell, k); }
    static bool Drop(Board& board, int cell, int k) { return nine_by_nine::Drop(board, cell, k); }
    static void Copy(Board& to, const Board& from) { to = from; }
};

// The count on the first open cell with two candidates (else the first open cell), all its
// numbers: a choice that costs next to nothing, where the count's own (CountBranch) spends about
// a quarter of the count's instructions on grids with many completions.
struct FirstTwoCandidateCellCount : Engine {
    [[nodiscard]] static Branch CountBranch(const Board& board) {
        return {nine_by_nine::FirstCellWithTwoCandidates(board), AllNumbers(9)};
    }
};

// The numbers of a completed board, read number by number: each has its nine cells as places.
void ReadNumbers(const Board& board, std::array<std::uint8_t, 81>& numbers) {
    for (int k = 0; k < 9; ++k) {
        const auto number = static_cast<std::uint8_t>(k + 1);
        for (std::uint64_t m = board.places[k].low; m != 0; m &= m - 1) {
            numbers[CellAt(std::countr_zero(m), false)] = number;
        }
        for (std::uint64_t m = board.places[k].high; m != 0; m &= m - 1) {
            numbers[CellAt(std::countr_zero(m), true)] = number;
        }
    }
}

// Branches of the search in cell order before the count takes over (at most a 25th of the
// budget, so that small budgets, as in the tests, go to the count at once). The count must
// prove a second completion absent, which the cell order need not, but its worst case is far
// smaller. The figures that chose this and the constants below are in
// docs/search-tree-measurements.md.
constexpr long kCellOrderFirst = 60;

// A loaded board with this many cells of two candidates spends fewer branches in cell order
// before the count: its count tree is small. The cell order still goes first: grids with many
// completions meet two in the count, and the cell order would then start over.
constexpr int kTwoCandidateCellsForShortCellOrder = 3;
constexpr long kShortCellOrderFirst = 20;

// A loaded board with this many open cells or more (the boards of the hard collections), and
// fewer than kOpenCellsForLimitedCountFirst, counts to two at once, without the cell order first.
// The cell order settles such boards within its first branches only where a collection happens
// to be written with its numbers labelled so that the smallest completion is the solution;
// rewritten as equivalent puzzles, it spent its branches and the count followed.
constexpr int kOpenCellsForCountAtOnce = 54;

// A loaded board with this many open cells or more (most 17-clue puzzles, which loading barely
// narrows) first counts on a copy for up to kLimitedCountBranches: its count tree is most often
// small, where the cell order may spend many branches on the first open cells, but some count
// trees are large where the cell order finds the answer in a few branches, hence the limit.
// Where it settles nothing, the board goes on as those with fewer open cells than
// kOpenCellsForCountAtOnce: counting again at once made the largest trees twice as large.
constexpr int kOpenCellsForLimitedCountFirst = 61;
constexpr long kLimitedCountBranches = 150;

// A loaded board with at most this many open cells is first counted on the first cell with two
// candidates (FirstTwoCandidateCellCount) for up to kCheapCountBranches; when that does not
// settle it, the count starts again with its own choice. Grids with many completions and few
// open cells meet their completions in a few branches either way, and the cheap choice saves
// most of the choosing; a grid with one completion loses at most those branches. Boards of hard
// puzzles are left alone. That count looks for no locked candidates: on these grids the look
// costs more than the branches it saves.
constexpr int kOpenCellsForCheapCount = 47;
constexpr long kCheapCountBranches = 15;

// Counts the completions of the board to two, on a copy, for up to `branches`: kFound with the
// numbers of the only one, kNone when there is none, kGaveUp when there are two or the branches
// ran out.
Outcome CountToOne(const Board& board, long branches, std::array<std::uint8_t, 81>& numbers) {
    Board trial = board;
    Board first;
    long found = 0;
    CountBudget budget{branches};
    if (!CountBoardCompletions(Engine{}, trial, 2, budget, found, first) || found == 2) {
        return Outcome::kGaveUp;
    }
    if (found == 1) {
        ReadNumbers(first, numbers);
    }
    return found == 1 ? Outcome::kFound : Outcome::kNone;
}

}  // namespace

Outcome CompleteGrid(const int* puzzle, long budget, std::array<std::uint8_t, 81>& numbers) {
    Board board;
    if (!LoadBoard(board, puzzle)) {
        return Outcome::kNone;
    }
    const int open = CountCells(board.open);
    const long limitedCount = std::min(kLimitedCountBranches, budget / 25);
    if (limitedCount > 0 && open >= kOpenCellsForLimitedCountFirst) {
        const Outcome outcome = CountToOne(board, limitedCount, numbers);
        if (outcome != Outcome::kGaveUp) {
            return outcome;
        }
    }
    // The boards whose limited count above settled nothing take the cell order, as others do.
    const bool countAtOnce =
        open >= kOpenCellsForCountAtOnce && open < kOpenCellsForLimitedCountFirst;
    const long cellOrder = countAtOnce ? 0
                           : CellsWithTwoCandidates(board) >= kTwoCandidateCellsForShortCellOrder
                               ? kShortCellOrderFirst
                               : kCellOrderFirst;
    const long cellOrderFirst = std::min(cellOrder, budget / 25);
    const Outcome outcome = SearchSmallestCompletion(Engine{}, board, cellOrderFirst, budget);
    if (outcome == Outcome::kFound) {
        ReadNumbers(board, numbers);
    }
    return outcome;
}

long CountGridCompletions(const int* puzzle, long limit, long budget, long refill) {
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] > 9) {
            return 0;
        }
    }
    // Loading fails on a number twice in a unit as on any contradiction.
    Board board;
    if (!LoadBoard(board, puzzle)) {
        return 0;
    }
    Board first;
    long found = 0;
    if (CountCells(board.open) <= kOpenCellsForCheapCount) {
        Board trial = board;
        LeaveOutLockedCandidates(trial);
        CountBudget quick{std::min(kCheapCountBranches, budget)};
        if (CountBoardCompletions(FirstTwoCandidateCellCount{}, trial, limit, quick, found,
                                  first)) {
            return found;
        }
        // What it met is counted again from the loaded board.
        found = 0;
        budget -= kCheapCountBranches;
    }
    CountBudget branches{budget, refill};
    return CountBoardCompletions(Engine{}, board, limit, branches, found, first) ? found : -1;
}

}  // namespace search::nine_by_nine
