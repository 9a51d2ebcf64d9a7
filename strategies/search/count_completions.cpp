#include "strategies/search/count_completions.h"

#include <array>
#include <bit>
#include <cadical.hpp>
#include <cstdint>
#include <vector>

#include "grid/grid.h"
#include "strategies/search/nine_by_nine/completion.h"

namespace search {
namespace {

constexpr int kUnitsMax = 3 * kMaxSize;

// The 9 x 9 engine counts up to an int, within this many branches; beyond either the count of
// any shape takes over.
constexpr long kNineCountLimit = 1L << 30;
constexpr long kNineCountBudget = 200000;

using Numbers = std::uint32_t;  // bit n - 1 stands for the number n

// Rows, columns and blocks of one grid shape, built on the caller's stack.
struct Units {
    int size = 0;
    int cells = 0;
    int count = 0;
    Numbers all = 0;
    std::array<std::array<std::uint8_t, 3>, kMaxCells> ofCell{};
    std::array<std::array<std::uint8_t, kMaxSize>, kUnitsMax> cellsOf{};
};

bool BuildUnits(Units& units, int size, int blockX, int blockY) {
    if (size < 1 || size > kMaxSize || blockX < 1 || blockY < 1 || blockX * blockY != size) {
        return false;
    }
    units.size = size;
    units.cells = size * size;
    units.count = 3 * size;
    units.all = (Numbers{1} << size) - 1;
    std::array<int, kUnitsMax> filled{};
    for (int cell = 0; cell < units.cells; ++cell) {
        const int row = cell / size;
        const int column = cell % size;
        const int block = (row / blockY) * (size / blockX) + column / blockX;
        const std::array<int, 3> of = {row, size + column, 2 * size + block};
        for (int k = 0; k < 3; ++k) {
            units.ofCell[cell][k] = static_cast<std::uint8_t>(of[k]);
            units.cellsOf[of[k]][filled[of[k]]++] = static_cast<std::uint8_t>(cell);
        }
    }
    return true;
}

struct State {
    std::array<std::uint8_t, kMaxCells> value{};  // 0 while open
    std::array<Numbers, kUnitsMax> placed{};
    int open = 0;
};

Numbers Candidates(const State& state, const Units& units, int cell) {
    const auto& of = units.ofCell[cell];
    return units.all & ~(state.placed[of[0]] | state.placed[of[1]] | state.placed[of[2]]);
}

void Place(State& state, const Units& units, int cell, int number) {
    state.value[cell] = static_cast<std::uint8_t>(number);
    for (const int unit : units.ofCell[cell]) {
        state.placed[unit] |= Numbers{1} << (number - 1);
    }
    --state.open;
}

int LowNumber(Numbers numbers) {
    return std::countr_zero(numbers) + 1;
}

// Places the givens; false when one exceeds the size or repeats a number in a unit.
bool LoadGivens(State& state, const Units& units, const int* puzzle) {
    state.open = units.cells;
    for (int cell = 0; cell < units.cells; ++cell) {
        const int number = puzzle[cell];
        if (number <= 0) {
            continue;
        }
        if (number > units.size || (Candidates(state, units, cell) >> (number - 1) & 1U) == 0) {
            return false;
        }
        Place(state, units, cell, number);
    }
    return true;
}

// Places every open cell's single candidate; false when a cell has none.
bool PlaceNakedSingles(State& state, const Units& units, bool& changed) {
    for (int cell = 0; cell < units.cells; ++cell) {
        if (state.value[cell] != 0) {
            continue;
        }
        const Numbers candidates = Candidates(state, units, cell);
        if (candidates == 0) {
            return false;
        }
        if (std::has_single_bit(candidates)) {
            Place(state, units, cell, LowNumber(candidates));
            changed = true;
        }
    }
    return true;
}

// Places every number that has a single open cell left in a unit; false when a number has none.
bool PlaceHiddenSingles(State& state, const Units& units, bool& changed) {
    for (int unit = 0; unit < units.count; ++unit) {
        Numbers once = 0;
        Numbers twice = 0;
        for (int slot = 0; slot < units.size; ++slot) {
            const int cell = units.cellsOf[unit][slot];
            if (state.value[cell] == 0) {
                const Numbers candidates = Candidates(state, units, cell);
                twice |= once & candidates;
                once |= candidates;
            }
        }
        if ((units.all & ~state.placed[unit] & ~once) != 0) {
            return false;
        }
        for (Numbers single = once & ~twice; single != 0; single &= single - 1) {
            const int number = LowNumber(single);
            for (int slot = 0; slot < units.size; ++slot) {
                const int cell = units.cellsOf[unit][slot];
                // An earlier placement may have taken the place; the next round finds that out.
                if (state.value[cell] == 0 &&
                    (Candidates(state, units, cell) >> (number - 1) & 1U) != 0) {
                    Place(state, units, cell, number);
                    changed = true;
                    break;
                }
            }
        }
    }
    return true;
}

bool Propagate(State& state, const Units& units) {
    bool changed = true;
    while (changed && state.open > 0) {
        changed = false;
        if (!PlaceNakedSingles(state, units, changed) ||
            !PlaceHiddenSingles(state, units, changed)) {
            return false;
        }
    }
    return true;
}

// The open cell with the fewest candidates.
int BranchCell(const State& state, const Units& units) {
    int best = -1;
    int fewest = kMaxSize + 1;
    for (int cell = 0; cell < units.cells; ++cell) {
        if (state.value[cell] == 0) {
            const int count = std::popcount(Candidates(state, units, cell));
            if (count < fewest) {
                best = cell;
                fewest = count;
                if (count == 2) {
                    break;
                }
            }
        }
    }
    return best;
}

struct CountProgress {
    long found = 0;
    long limit = 0;
    long budget = 0;        // dead ends allowed between one completion and the next
    long deadEndsLeft = 0;  // below 0: the search gave up
};

// Counts the completions of a propagated state into the progress, until the limit is reached or the
// search meets more dead ends in a row than the budget allows. Grids with many completions, such
// as nearly empty ones, meet a completion often and are counted here to any limit.
void CountInto(const State& state, const Units& units, CountProgress& progress) {
    if (state.open == 0) {
        ++progress.found;
        progress.deadEndsLeft = progress.budget;
        return;
    }
    const int cell = BranchCell(state, units);
    for (Numbers left = Candidates(state, units, cell); left != 0; left &= left - 1) {
        State next = state;
        Place(next, units, cell, LowNumber(left));
        if (Propagate(next, units)) {
            CountInto(next, units, progress);
        } else {
            --progress.deadEndsLeft;
        }
        if (progress.found >= progress.limit || progress.deadEndsLeft < 0) {
            return;
        }
    }
}

// Counts with a SAT solver: one variable per candidate of each open cell, exactly one number per
// cell and one place per number and unit; each model found is then excluded by a clause.
long SatCount(const State& state, const Units& units, long limit) {
    CaDiCaL::Solver solver;
    // The solver would otherwise write remarks to standard output, such as when a clause that
    // excludes a model is false at once.
    solver.set("quiet", 1);
    std::array<std::array<int, kMaxSize>, kMaxCells> id{};
    int variables = 0;
    std::vector<int> literals;
    const auto exactlyOne = [&solver](const std::vector<int>& lits) {
        for (const int lit : lits) {
            solver.add(lit);
        }
        solver.add(0);
        for (std::size_t a = 0; a < lits.size(); ++a) {
            for (std::size_t b = a + 1; b < lits.size(); ++b) {
                solver.add(-lits[a]);
                solver.add(-lits[b]);
                solver.add(0);
            }
        }
    };
    for (int cell = 0; cell < units.cells; ++cell) {
        if (state.value[cell] != 0) {
            continue;
        }
        literals.clear();
        for (Numbers left = Candidates(state, units, cell); left != 0; left &= left - 1) {
            id[cell][LowNumber(left) - 1] = ++variables;
            literals.push_back(variables);
        }
        exactlyOne(literals);
    }
    for (int unit = 0; unit < units.count; ++unit) {
        for (int k = 0; k < units.size; ++k) {
            if ((state.placed[unit] >> k & 1U) != 0) {
                continue;
            }
            literals.clear();
            for (const int cell : units.cellsOf[unit]) {
                if (id[cell][k] != 0) {
                    literals.push_back(id[cell][k]);
                }
            }
            exactlyOne(literals);
        }
    }
    long found = 0;
    while (found < limit && solver.solve() == 10) {
        ++found;
        // The model is read whole before the clause that excludes it is added.
        literals.clear();
        for (int cell = 0; cell < units.cells; ++cell) {
            for (int k = 0; k < units.size; ++k) {
                if (id[cell][k] != 0 && solver.val(id[cell][k]) > 0) {
                    literals.push_back(-id[cell][k]);
                }
            }
        }
        for (const int lit : literals) {
            solver.add(lit);
        }
        solver.add(0);
    }
    return found;
}

// Dead ends in a row the own search may meet before the SAT solver counts instead. Up to 12 x 12
// the own search is the faster; hard 16 x 16 grids can take it seconds.
long DeadEndBudget(int size) {
    return size <= 12 ? 100000 : 2000;
}

}  // namespace

long CountCompletions(const int* puzzle, int size, int blockX, int blockY, long limit) {
    // The commonest shape has an engine of its own that counts several times faster; what it
    // cannot settle within its budget is counted here as for any other shape.
    if (size == 9 && blockX == 3 && blockY == 3 && limit >= 1 && limit <= kNineCountLimit) {
        const int count =
            nine_by_nine::CountGridCompletions(puzzle, static_cast<int>(limit), kNineCountBudget);
        if (count >= 0) {
            return count;
        }
    }
    Units units;
    State state;
    if (limit < 1 || !BuildUnits(units, size, blockX, blockY) ||
        !LoadGivens(state, units, puzzle) || !Propagate(state, units)) {
        return 0;
    }
    CountProgress progress{0, limit, DeadEndBudget(size), DeadEndBudget(size)};
    CountInto(state, units, progress);
    if (progress.deadEndsLeft >= 0) {
        return progress.found;
    }
    return SatCount(state, units, limit);
}

}  // namespace search
