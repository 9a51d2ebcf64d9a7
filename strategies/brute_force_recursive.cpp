#include "strategies/brute_force_recursive.h"

#include "strategies/search/board.h"
#include "strategies/search/completion.h"
#include "strategies/search/layout.h"
#include "strategies/search/sat_completion.h"

namespace {

// Branches the own search may try before the SAT solver takes over. It settles every 9 x 9
// puzzle and ordinary larger ones far below this; only a hard tail of 16 x 16 puzzles reaches
// it, after a few milliseconds.
constexpr long kSearchBudget = 2000;

bool AnyEmptyCell(const int* puzzle, const search::Layout& layout) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (puzzle[cell] <= 0) {
            return true;
        }
    }
    return false;
}

// True when every filled cell holds a number 1 .. size that no other cell of its units holds.
// Otherwise every completion fails the full check.
bool FilledCellsAgree(const int* puzzle, const search::Layout& layout) {
    std::array<Mask, search::kMaxUnits> present{};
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
bool SmallestCompletion(const int* puzzle, const search::Layout& layout, search::Board& board) {
    if (!FilledCellsAgree(puzzle, layout) || !search::LoadBoard(board, layout, puzzle)) {
        return false;
    }
    search::Board start;
    search::CopyBoard(start, board, layout);
    long budget = kSearchBudget;
    const search::Outcome outcome = search::FindSmallestCompletion(board, layout, budget);
    if (outcome != search::Outcome::kGaveUp) {
        return outcome == search::Outcome::kFound;
    }
    search::CopyBoard(board, start, layout);
    return search::SatSmallestCompletion(board, layout);
}

}  // namespace

bool BruteForceRecursive(int* puzzle, int size) {
    const search::Layout* layout = search::LayoutFor(size, s_blockSizeX, s_blockSizeY);
    if (layout == nullptr || !AnyEmptyCell(puzzle, *layout)) {
        return false;
    }
    search::Board board;
    const bool found = SmallestCompletion(puzzle, *layout, board);
    for (int cell = 0; cell < layout->cells; ++cell) {
        if (puzzle[cell] <= 0) {
            puzzle[cell] = found ? board.value[cell] : 0;
        }
    }
    return found;
}
