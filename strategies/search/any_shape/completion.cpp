#include "strategies/search/any_shape/completion.h"

#include <algorithm>
#include <array>

#include "strategies/search/any_shape/sat_completion.h"
#include "strategies/search/branching.h"

namespace search::any_shape {
namespace {

class Engine {
  public:
    using Board = any_shape::Board;
    explicit Engine(const Layout& layout) : layout_(layout) {}

    [[nodiscard]] int FirstOpenCell(const Board& board) const {
        for (int cell = 0; cell < layout_.cells; ++cell) {
            if (board.value[cell] == 0) {
                return cell;
            }
        }
        return kNoCell;
    }
    // Among the open cells with the fewest candidates, the first with the most open cells in its
    // three units, where a choice settles most (as on the 9 x 9 board).
    [[nodiscard]] int FewestCandidatesCell(const Board& board) const {
        if (board.open == 0) {
            return kNoCell;
        }
        std::array<int, kMaxUnits> open{};
        int fewest = kMaxSize + 1;
        for (int cell = 0; cell < layout_.cells; ++cell) {
            if (board.value[cell] == 0) {
                for (const int unit : layout_.cellUnits[cell]) {
                    ++open[unit];
                }
                const int n = CountBits(board.candidates[cell]);
                fewest = n < fewest ? n : fewest;
            }
        }
        int best = kNoCell;
        int most = -1;
        for (int cell = 0; cell < layout_.cells; ++cell) {
            if (board.value[cell] == 0 && CountBits(board.candidates[cell]) == fewest) {
                const auto& units = layout_.cellUnits[cell];
                const int seen = open[units[0]] + open[units[1]] + open[units[2]];
                best = seen > most ? cell : best;
                most = seen > most ? seen : most;
            }
        }
        return best;
    }
    [[nodiscard]] Branch CountBranch(const Board& board) const {
        return {FewestCandidatesCell(board), AllNumbers(layout_.size)};
    }
    [[nodiscard]] static bool IsOpen(const Board& board, int cell) {
        return board.value[cell] == 0;
    }
    [[nodiscard]] static NumberSet CandidatesOf(const Board& board, int cell) {
        return board.candidates[cell];
    }
    bool Place(Board& board, int cell, int k) const {
        return Restrict(board, layout_, cell, NumberSet{1} << k);
    }
    bool Drop(Board& board, int cell, int k) const {
        return Restrict(board, layout_, cell, ~(NumberSet{1} << k));
    }
    void Copy(Board& to, const Board& from) const { CopyBoard(to, from, layout_); }

  private:
    const Layout& layout_;
};

// Up to 12 x 12, 100 branches in cell order and then the count to two, as on the 9 x 9 board
// (a 25th of the budget when that is less), which is faster than the cell order alone there. On
// 16 x 16 grids the cell order alone: there the count would spend the budget on the hard puzzles
// before the SAT solver takes over (the measurement log has the figures).
Outcome SearchBoard(Board& board, const Layout& layout, long budget) {
    constexpr long kCellOrderFirst = 100;
    const long cellOrderFirst = layout.size <= 12 ? std::min(kCellOrderFirst, budget / 25) : budget;
    return SearchSmallestCompletion(Engine{layout}, board, cellOrderFirst, budget);
}

// The smallest completion of a loaded board, left in `board`; false when there is none.
bool CompleteBoard(Board& board, const Layout& layout, long budget) {
    if (board.open == 0) {
        return true;  // propagation alone completed the grid
    }
    if (!ApplyLockedCandidates(board, layout)) {
        return false;
    }
    Board start;
    CopyBoard(start, board, layout);
    const Outcome outcome = SearchBoard(board, layout, budget);
    if (outcome != Outcome::kGaveUp) {
        return outcome == Outcome::kFound;
    }
    CopyBoard(board, start, layout);
    return SatSmallestCompletion(board, layout);
}

}  // namespace

long CountGridCompletions(const int* puzzle, const Layout& layout, long limit, long budget) {
    Board board;
    if (!LoadBoard(board, layout, puzzle)) {
        return 0;
    }
    // The count drops the numbers whose branches it has counted, so the SAT solver starts from
    // the board as loaded.
    Board start;
    CopyBoard(start, board, layout);
    Board first;
    long found = 0;
    CountBudget branches{budget, budget};
    if (CountBoardCompletions(Engine{layout}, board, limit, branches, found, first)) {
        return found;
    }
    return SatCountCompletions(start, layout, limit);
}

bool CompleteGrid(const int* puzzle, const Layout& layout, long budget,
                  std::array<std::uint8_t, kMaxCells>& numbers) {
    Board board;
    if (!LoadBoard(board, layout, puzzle) || !CompleteBoard(board, layout, budget)) {
        return false;
    }
    numbers = board.value;
    return true;
}

}  // namespace search::any_shape
