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
    [[nodiscard]] static Mask CandidatesOf(const Board& board, int cell) {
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
// smaller. Measured in instructions with locked candidates at every propagation, against 100:
// with 60, forum 1905 0.996, magictour 0.97, 17-clue 0.98; with 40 or 20, forum 1905 1.05 or
// 1.19; with 150 or 250, every collection more.
constexpr long kCellOrderFirst = 60;

// A loaded board with this many cells of two candidates spends fewer branches in cell order
// before the count: its count tree is small. Measured in instructions of the search against 60
// branches everywhere (17-clue / magictour / forum 1905): with 20 branches from 3 such cells,
// 0.962 / 0.970 / 1.002; with 10, 0.944 / 0.975 / 1.003; with 1, 0.917 / 1.04 / 1.008; with 20
// from 2 or 4 cells, forum 1905 1.027 or 17-clue 0.969. Counting first, without the cell order,
// from 10 such cells saved about 1 % on 17-clue but made grids with many completions (serg
// multi-solution) 0.57 times as fast: their count meets two completions and the cell order then
// starts over.
constexpr int kTwoCandidateCellsForShortCellOrder = 3;
constexpr long kShortCellOrderFirst = 20;

// A loaded board with this many open cells or more (most 17-clue puzzles that loading barely
// narrows) counts first for up to kOpenCountBranches: its count tree is most often small, where
// the cell order may spend many branches on the first open cells, but some count trees are large
// where the cell order finds the answer in a few branches (17-clue line 33 450: 315 against 24),
// hence the limit. Measured with 60 to 62 open cells and limits of 40 to 200 branches, and
// without a limit; see the measurement log.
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
