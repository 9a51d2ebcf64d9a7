#include "strategies/search/any_shape/completion.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "strategies/bit_count.h"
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
    // three units, where a choice settles most (as on the 9 x 9 board). Propagation leaves every
    // open cell two candidates or more and a placed one its own number alone, so the candidates
    // are counted in one pass without a branch, four cells at a time. It
    // also leaves a number with a single place in a unit placed there, so a unit has as many open
    // cells as numbers with two places or more: counted in its row of places, which lie side by
    // side, only for the units of the cells that tie, and each unit once.
    [[nodiscard]] int FewestCandidatesCell(const Board& board) const {
        if (board.open == 0) {
            return kNoCell;
        }
        // The count of candidates less two: 255 for a placed cell.
        std::array<std::uint8_t, kMaxCells> rank;  // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::uint8_t fewest = 255;
        const auto take = [&](int cell, unsigned count) {
            const auto r = static_cast<std::uint8_t>(count - 2);
            rank[cell] = r;
            fewest = r < fewest ? r : fewest;
        };
        const int cells = layout_.cells;
        int at = 0;
        for (; at + 4 <= cells; at += 4) {
            std::uint64_t x = 0;
            std::memcpy(&x, &board.candidates[at], sizeof x);
            x = CountBitsOfLanes(x);
            take(at, static_cast<unsigned>(x & 0xFFU));
            take(at + 1, static_cast<unsigned>((x >> 16U) & 0xFFU));
            take(at + 2, static_cast<unsigned>((x >> 32U) & 0xFFU));
            take(at + 3, static_cast<unsigned>(x >> 48U));
        }
        for (; at < cells; ++at) {
            take(at, static_cast<unsigned>(CountBits(board.candidates[at])));
        }
        std::array<std::int8_t, kMaxUnits> open;  // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::fill_n(open.begin(), layout_.units, -1);
        const auto openIn = [&](int unit) {
            if (open[unit] < 0) {
                const std::uint16_t* places =
                    &board.places[static_cast<std::size_t>(unit) * layout_.size];
                int n = 0;
                for (int k = 0; k < layout_.size; ++k) {
                    n += static_cast<int>((places[k] & (places[k] - 1)) != 0);
                }
                open[unit] = static_cast<std::int8_t>(n);
            }
            return int{open[unit]};
        };
        int best = kNoCell;
        int most = -1;
        for (int cell = 0; cell < layout_.cells; ++cell) {
            if (rank[cell] == fewest) {
                const auto& units = layout_.cellUnits[cell];
                const int seen = openIn(units[0]) + openIn(units[1]) + openIn(units[2]);
                if (seen > most) {
                    best = cell;
                    most = seen;
                }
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

// Counts the completions of a loaded board up to `limit`, by the own count while its budget
// lasts and then by the SAT solver, which may meet `conflicts` conflicts for each completion
// (-1 when it meets more).
long CountBoard(Board& board, const Layout& layout, long limit, long budget,
                int conflicts = kAnyConflicts) {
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
    return SatCountCompletions(start, layout, limit, conflicts);
}

}  // namespace

long CountGridCompletions(const int* puzzle, const Layout& layout, long limit, long budget) {
    Board board;
    if (!LoadBoard(board, layout, puzzle)) {
        return 0;
    }
    return CountBoard(board, layout, limit, budget);
}

long CountCompletionsAmong(const int* puzzle, const NumberSet* candidates, const Layout& layout,
                           long limit, long budget, int conflicts) {
    Board board;
    if (!LoadBoard(board, layout, puzzle)) {
        return 0;
    }
    for (int cell = 0; cell < layout.cells; ++cell) {
        // A cell placed by what an earlier restriction forced is checked like a filled one.
        const bool kept = board.value[cell] != 0
                              ? (candidates[cell] & NumberBit(board.value[cell])) != 0
                              : Restrict(board, layout, cell, candidates[cell]);
        if (!kept) {
            return 0;
        }
    }
    return CountBoard(board, layout, limit, budget, conflicts);
}

bool HasCompletionAvoiding(const int* puzzle, const Layout& layout, int cell, int number,
                           long budget) {
    Board board;
    if (!LoadBoard(board, layout, puzzle)) {
        return false;
    }
    if (board.value[cell] != 0) {
        // The givens force the cell: every completion holds that number there.
        if (board.value[cell] == number) {
            return false;
        }
    } else if (!Restrict(board, layout, cell, ~NumberBit(number))) {
        return false;
    }
    return CountBoard(board, layout, 1, budget) == 1;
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
