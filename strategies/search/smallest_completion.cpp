#include "strategies/search/smallest_completion.h"

#include "strategies/search/board.h"
#include "strategies/search/completion.h"
#include "strategies/search/completion9x9.h"
#include "strategies/search/layout.h"
#include "strategies/search/sat_completion.h"

namespace search {
namespace {

bool AnyEmptyCell(const int* puzzle, const Layout& layout) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (puzzle[cell] <= 0) {
            return true;
        }
    }
    return false;
}

// True when every filled cell holds a number 1 .. size that no other cell of its units holds.
// Otherwise every completion fails the full check.
bool FilledCellsAgree(const int* puzzle, const Layout& layout) {
    std::array<Mask, kMaxUnits> present{};
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int value = puzzle[cell];
        if (value <= 0) {
            continue;
        }
        if (value > layout.size) {
            return false;
        }
        for (const int unit : layout.cellUnits[cell]) {
            if ((present[unit] & NumberBit(value)) != 0) {
                return false;
            }
            present[unit] |= NumberBit(value);
        }
    }
    return true;
}

// The smallest valid completion in cell order, left in `board`; false when there is none.
bool SmallestCompletion(const int* puzzle, const Layout& layout, long searchBudget, Board& board) {
    if (!FilledCellsAgree(puzzle, layout) || !LoadBoard(board, layout, puzzle)) {
        return false;
    }
    if (board.open == 0) {
        return true;  // propagation alone completed the grid
    }
    if (!ApplyLockedCandidates(board, layout)) {
        return false;
    }
    Board start;
    CopyBoard(start, board, layout);
    long budget = searchBudget;
    const Outcome outcome = SmallestCompletion(board, layout, budget);
    if (outcome != Outcome::kGaveUp) {
        return outcome == Outcome::kFound;
    }
    CopyBoard(board, start, layout);
    return SatSmallestCompletion(board, layout);
}

// Fills the empty cells with the completion's numbers, or with 0 when there is none (then
// `numbers` is not read).
void WriteCompletion(int* puzzle, const Layout& layout, bool found, const std::uint8_t* numbers) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (puzzle[cell] <= 0) {
            puzzle[cell] = found ? numbers[cell] : 0;
        }
    }
}

}  // namespace

long BranchesOnThisThread() {
    return t_searchWork.branches;
}

bool CompleteSmallest(int* puzzle, int size, int blockX, int blockY, long searchBudget) {
    const Layout* layout = LayoutFor(size, blockX, blockY);
    if (layout == nullptr || !AnyEmptyCell(puzzle, *layout)) {
        return false;
    }
    // The commonest shape has a board of its own, cheaper per branch; when its search gives up,
    // the SAT solver settles the grid as for any other shape.
    if (size == 9 && blockX == 3) {
        if (!FilledCellsAgree(puzzle, *layout)) {
            WriteCompletion(puzzle, *layout, false, nullptr);
            return false;
        }
        std::array<std::uint8_t, 81> numbers{};
        const Outcome outcome = nine::SmallestCompletion(puzzle, searchBudget, numbers);
        if (outcome != Outcome::kGaveUp) {
            WriteCompletion(puzzle, *layout, outcome == Outcome::kFound, numbers.data());
            return outcome == Outcome::kFound;
        }
        searchBudget = 0;
    }
    Board board;
    const bool found = SmallestCompletion(puzzle, *layout, searchBudget, board);
    WriteCompletion(puzzle, *layout, found, board.value.data());
    return found;
}

}  // namespace search
