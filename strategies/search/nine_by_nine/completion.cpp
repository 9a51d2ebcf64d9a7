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

// The count on the first open cell with two candidates (else the first open cell), all its
// numbers: a choice that costs next to nothing, where the count's own (CountBranch) spends about
// a quarter of the count's instructions on grids with many completions.
struct CellOrderCount : Engine {
    [[nodiscard]] static Branch CountBranch(const Board& board) {
        return {Cell(nine_by_nine::FirstCellWithTwoCandidates(board)), AllNumbers(9)};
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
// smaller. Fewer or more branches first cost more on some collection (the measurement log has
// the figures).
constexpr long kCellOrderFirst = 60;

// A loaded board with this many cells of two candidates spends fewer branches in cell order
// before the count: its count tree is small. The cell order still goes first: grids with many
// completions meet two in the count, and the cell order would then start over.
constexpr int kTwoCandidateCellsForShortCellOrder = 3;
constexpr long kShortCellOrderFirst = 20;

// A loaded board with this many open cells or more (the boards of the hard collections: forum
// 1905 and 1106 load with 54 to 61), and fewer than kOpenCellsToCountFirst, counts to two at
// once, without the cell order first. The
// cell order settled most of them within its first branches only where a collection happens to
// be written with its numbers labelled so that the smallest completion is the solution (two in
// three forum 1106 puzzles as written have a solution starting 123456789): rewritten as
// equivalent puzzles, it spent its branches and the count followed. Measured in instructions
// of the search (forum 1106 whole, forum 1905's first 2 000, magictour whole, 17-clue's first
// 5 000, kaggle expert's first 3 000; two rewritten orientations): forum 1106 0.93-0.96, forum
// 1905 0.95, magictour 0.97-0.98, 17-clue 0.98, kaggle expert 1.00; written as the files are,
// forum 1106 2.9 and forum 1905 1.35 times as many, now the same as rewritten. A cell order of
// 10 branches first instead kept forum 1106 as written at 1.17 but gained less rewritten (forum
// 1905 0.97, magictour 0.99); from 56 or 58 open cells, less too. Boards with 61 open cells or
// more keep their limited count and then the cell order: counting again at once after it made
// 17-clue's largest tree 352-408 branches instead of 168-183.
constexpr int kOpenCellsForCountFirst = 54;

// A loaded board with this many open cells or more (most 17-clue puzzles that loading barely
// narrows) counts first for up to kOpenCountBranches: its count tree is most often small, where
// the cell order may spend many branches on the first open cells, but some count trees are large
// where the cell order finds the answer in a few branches, hence the limit (the measurement log
// has the figures).
constexpr int kOpenCellsToCountFirst = 61;
constexpr long kOpenCountBranches = 150;

// A loaded board with at most this many open cells is first counted with that cheap choice for
// up to kCellOrderCountBranches; when that does not settle it, the count starts again with its
// own choice. Grids with many completions and few open cells (serg multi-solution, 31 to 47
// open cells after loading) meet their completions in a few branches either way, and the cheap
// choice saves most of the choosing; a grid with one completion loses at most those branches.
// Measured in instructions of the count to two (the first 3 000 serg puzzles, 17-clue's first
// 5 000, kaggle expert's first 3 000, written and rewritten), against the count alone: serg
// 0.74-0.76, 17-clue 1.01-1.03, kaggle expert 1.01; with the first open cell and 10 branches,
// serg 0.73-0.76 but 17-clue 1.03-1.06 and kaggle expert 1.03-1.04; up to 44 open cells serg
// 0.87, up to 50 kaggle expert 1.04. Boards of hard puzzles (54 open cells or more) are left
// alone. That count looks for no locked candidates: on these grids the
// look costs more than the branches it saves (serg 0.92 of the instructions and 0.88 of the
// time, kaggle expert 0.99-1.00, magictour 1.00; with 25 or 10 branches, or up to 52 open cells,
// no better).
constexpr int kOpenCellsForCellOrderCount = 47;
constexpr long kCellOrderCountBranches = 15;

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
    const long openCount = std::min(kOpenCountBranches, budget / 25);
    if (openCount > 0 && open >= kOpenCellsToCountFirst) {
        const Outcome outcome = CountToOne(board, openCount, numbers);
        if (outcome != Outcome::kGaveUp) {
            return outcome;
        }
    }
    // The boards whose limited count above settled nothing take the cell order, as others do.
    const bool countFirst = open >= kOpenCellsForCountFirst && open < kOpenCellsToCountFirst;
    const long cellOrder = countFirst ? 0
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
    if (CountCells(board.open) <= kOpenCellsForCellOrderCount) {
        Board trial = board;
        LeaveOutLockedCandidates(trial);
        CountBudget quick{std::min(kCellOrderCountBranches, budget)};
        if (CountBoardCompletions(CellOrderCount{}, trial, limit, quick, found, first)) {
            return found;
        }
        // What it met is counted again from the loaded board.
        found = 0;
        budget -= kCellOrderCountBranches;
    }
    CountBudget branches{budget, refill};
    return CountBoardCompletions(Engine{}, board, limit, branches, found, first) ? found : -1;
}

}  // namespace search::nine_by_nine
