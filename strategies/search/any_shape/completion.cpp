#include "strategies/search/any_shape/completion.h"

#include "strategies/search/any_shape/sat_completion.h"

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
    [[nodiscard]] int FewestCandidatesCell(const Board& board) const {
        int best = kNoCell;
        int fewest = kMaxSize + 1;
        for (int cell = 0; cell < layout_.cells && fewest > 2; ++cell) {
            if (board.value[cell] == 0) {
                const int n = CountBits(board.candidates[cell]);
                best = n < fewest ? cell : best;
                fewest = n < fewest ? n : fewest;
            }
        }
        return best;
    }
    [[nodiscard]] static bool IsOpen(const Board& board, int cell) {
        return board.value[cell] == 0;
    }
    [[nodiscard]] static Mask CandidatesOf(const Board& board, int cell) {
        return board.candidates[cell];
    }
    bool Place(Board& board, int cell, int k) const {
        return Restrict(board, layout_, cell, Mask{1} << k);
    }
    bool Drop(Board& board, int cell, int k) const {
        return Restrict(board, layout_, cell, ~(Mask{1} << k));
    }
    void Copy(Board& to, const Board& from) const { CopyBoard(to, from, layout_); }

  private:
    const Layout& layout_;
};

// The search in cell order alone: on 12 x 12 and 16 x 16 collections, counting to two after
// some branches in cell order made the means and the slowest puzzles slower.
Outcome SearchBoard(Board& board, const Layout& layout, long budget) {
    return SearchSmallestCompletion(Engine{layout}, board, budget, budget);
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
