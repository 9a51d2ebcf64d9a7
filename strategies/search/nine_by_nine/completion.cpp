#include "strategies/search/nine_by_nine/completion.h"

#include <algorithm>
#include <bit>

#include "strategies/search/branching.h"
#include "strategies/search/nine_by_nine/board.h"

namespace search::nine_by_nine {
namespace {

struct Engine {
    using Board = nine_by_nine::Board;
    static int Cell(int cell) { return cell == 81 ? kNoCell : cell; }
    [[nodiscard]] static int FirstOpenCell(const Board& board) {
        return Cell(nine_by_nine::FirstOpenCell(board));
    }
    [[nodiscard]] static Branch CountBranch(const Board& board) {
        const Branch branch = nine_by_nine::CountBranch(board);
        return {Cell(branch.cell), branch.numbers};
    }
    [[nodiscard]] static bool IsOpen(const Board& board, int cell) { return Has(board.open, cell); }
    [[nodiscard]] static NumberSet CandidatesOf(const Board& board, int cell) {
        return nine_by_nine::CandidatesOf(board, cell);
    }
    static bool Place(Board& board, int cell, int k) { return nine_by_nine::Place(board, cell, k); }
    static bool Drop(Board& board, int cell, int k) { return nine_by_nine::Drop(board, cell, k); }
    static void Copy(Board& to, const Board& from) { to = from; }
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
// smaller. Fewer or more branches first cost more on some collection (the measurement log has
// the figures).
constexpr long kCellOrderFirst = 60;

// A loaded board with this many cells of two candidates spends fewer branches in cell order
// before the count: its count tree is small. The cell order still goes first: grids with many
// completions meet two in the count, and the cell order would then start over.
constexpr int kTwoCandidateCellsForShortCellOrder = 3;
constexpr long kShortCellOrderFirst = 20;

// A loaded board with this many open cells or more (most 17-clue puzzles that loading barely
// narrows) counts first for up to kOpenCountBranches: its count tree is most often small, where
// the cell order may spend many branches on the first open cells, but some count trees are large
// where the cell order finds the answer in a few branches, hence the limit (the measurement log
// has the figures).
constexpr int kOpenCellsToCountFirst = 61;
constexpr long kOpenCountBranches = 150;

// Counts the completions of the board to two, on a copy, for up to `branches`: kFound with the
// numbers of the only one, kNone when there is none, kGaveUp when there are two or the branches
// ran out.
Outcome CountToOne(const Board& board, long branches, std::array<std::uint8_t, 81>& numbers) {
    Board trial = board;
    Board first;
    int found = 0;
    if (!CountBoardCompletions(Engine{}, trial, 2, branches, found, first) || found == 2) {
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
    const long openCount = std::min(kOpenCountBranches, budget / 25);
    if (openCount > 0 && CountCells(board.open) >= kOpenCellsToCountFirst) {
        const Outcome outcome = CountToOne(board, openCount, numbers);
        if (outcome != Outcome::kGaveUp) {
            return outcome;
        }
    }
    const long cellOrder = CellsWithTwoCandidates(board) >= kTwoCandidateCellsForShortCellOrder
                               ? kShortCellOrderFirst
                               : kCellOrderFirst;
    const long cellOrderFirst = std::min(cellOrder, budget / 25);
    const Outcome outcome = SearchSmallestCompletion(Engine{}, board, cellOrderFirst, budget);
    if (outcome == Outcome::kFound) {
        ReadNumbers(board, numbers);
    }
    return outcome;
}

int CountGridCompletions(const int* puzzle, int limit, long budget) {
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
    int found = 0;
    return CountBoardCompletions(Engine{}, board, limit, budget, found, first) ? found : -1;
}

}  // namespace search::nine_by_nine
