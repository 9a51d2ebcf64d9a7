#include "strategies/search/any_shape/sat_completion.h"

#include <cadical.hpp>

#include "strategies/search/any_shape/solver_threads.h"

namespace search::any_shape {
namespace {

// Variable of "cell holds number", 0 when the number is not a candidate of the open cell.
struct Variables {
    std::array<std::array<int, kMaxSize>, kMaxCells> id{};
    int count = 0;
};

void AddAtMostOne(CaDiCaL::Solver& solver, const int* lits, int n) {
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            solver.add(-lits[a]);
            solver.add(-lits[b]);
            solver.add(0);
        }
    }
}

void AddExactlyOne(CaDiCaL::Solver& solver, const int* lits, int n) {
    for (int a = 0; a < n; ++a) {
        solver.add(lits[a]);
    }
    solver.add(0);
    AddAtMostOne(solver, lits, n);
}

// Exactly one of a block's cells `cells` holds the number of the variables `lits`. A pair of
// cells in one row or column already has its clause from that line, so only the pairs that
// share no line are added here: the same clauses, each once.
void AddExactlyOneInBlock(CaDiCaL::Solver& solver, const Layout& layout, const int* lits,
                          const int* cells, int n) {
    for (int a = 0; a < n; ++a) {
        solver.add(lits[a]);
    }
    solver.add(0);
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            if (cells[a] / layout.size != cells[b] / layout.size &&
                cells[a] % layout.size != cells[b] % layout.size) {
                solver.add(-lits[a]);
                solver.add(-lits[b]);
                solver.add(0);
            }
        }
    }
}

void Encode(CaDiCaL::Solver& solver, const Board& board, const Layout& layout, Variables& vars) {
    std::array<int, kMaxSize> lits{};
    std::array<int, kMaxSize> cells{};
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] != 0) {
            continue;
        }
        int n = 0;
        for (NumberSet m = board.candidates[cell]; m != 0; m = ClearLowBit(m)) {
            const int id = ++vars.count;
            vars.id[cell][LowNumber(m) - 1] = id;
            lits[n++] = id;
        }
        AddExactlyOne(solver, lits.data(), n);
    }
    for (int unit = 0; unit < layout.units; ++unit) {
        for (int k = 0; k < layout.size; ++k) {
            int n = 0;
            bool placed = false;
            for (int slot = 0; slot < layout.size; ++slot) {
                const int cell = layout.unitCells[unit][slot];
                if (board.value[cell] == k + 1) {
                    placed = true;
                } else if (vars.id[cell][k] != 0) {
                    cells[n] = cell;
                    lits[n++] = vars.id[cell][k];
                }
            }
            if (placed) {
                continue;
            }
            if (unit < 2 * layout.size) {
                AddExactlyOne(solver, lits.data(), n);
            } else {
                AddExactlyOneInBlock(solver, layout, lits.data(), cells.data(), n);
            }
        }
    }
}

// Reads the number of every open cell from the solver's model.
void ReadModel(CaDiCaL::Solver& solver, const Board& board, const Layout& layout,
               const Variables& vars, std::array<std::uint8_t, kMaxCells>& model) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] != 0) {
            continue;
        }
        for (int k = 0; k < layout.size; ++k) {
            const int id = vars.id[cell][k];
            if (id != 0 && solver.val(id) > 0) {
                model[cell] = static_cast<std::uint8_t>(k + 1);
                break;
            }
        }
    }
}

// Lets the solver's first decision on each open cell be its smallest candidate, so that its
// models start near the smallest completion: nearly empty 16 x 16 grids with partial rows then
// settle in tens of milliseconds, not seconds. Hints steer the search, not the answer.
void PreferSmallestNumbers(CaDiCaL::Solver& solver, const Layout& layout, const Variables& vars) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        for (int k = 0; k < layout.size; ++k) {
            if (vars.id[cell][k] != 0) {
                solver.phase(vars.id[cell][k]);
                break;
            }
        }
    }
}

// CaDiCaL's results of solve(): a model found, none possible (0: gave up).
constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;

// Whether the solver finds a model with a number below `number` in the open cell, asked
// through a selector literal that is dropped afterwards; the model found is read into `model`.
bool SmallerNumberPossible(CaDiCaL::Solver& solver, const Board& board, const Layout& layout,
                           const Variables& vars, int cell, int number, int& nextVar,
                           std::array<std::uint8_t, kMaxCells>& model) {
    std::array<int, kMaxSize> lits{};
    int n = 0;
    for (int k = 0; k + 1 < number; ++k) {
        const int id = vars.id[cell][k];
        if (id != 0 && solver.fixed(id) >= 0) {
            lits[n++] = id;
        }
    }
    if (n == 0) {
        return false;
    }
    const int selector = ++nextVar;
    solver.add(-selector);
    for (int i = 0; i < n; ++i) {
        solver.add(lits[i]);
    }
    solver.add(0);
    solver.assume(selector);
    const bool found = solver.solve() == kSatisfiable;
    if (found) {
        ReadModel(solver, board, layout, vars, model);
    }
    solver.add(-selector);
    solver.add(0);
    return found;
}

// Whether the solver finds a model with the number k + 1 in the open cell (the model found is
// read into `model`); when it finds none, the cell's variable for k + 1 becomes false for good.
bool NumberPossible(CaDiCaL::Solver& solver, const Board& board, const Layout& layout,
                    const Variables& vars, int cell, int k,
                    std::array<std::uint8_t, kMaxCells>& model) {
    const int id = vars.id[cell][k];
    if (id == 0 || solver.fixed(id) < 0) {
        return false;
    }
    solver.assume(id);
    if (solver.solve() == kSatisfiable) {
        ReadModel(solver, board, layout, vars, model);
        return true;
    }
    solver.add(-id);
    solver.add(0);
    return false;
}

// The smallest number the open cell takes in any model that agrees with the cells settled so
// far, given the current model; the cell is then fixed to it. Most often no model has a smaller
// number, which one call proves. Otherwise the smaller numbers are tried in ascending order:
// asking again for any smaller one would find models one step lower at a time, and on grids
// with many completions each such step costs about as much as a whole try.
int SettleCell(CaDiCaL::Solver& solver, const Board& board, const Layout& layout,
               const Variables& vars, int cell, int& nextVar,
               std::array<std::uint8_t, kMaxCells>& model) {
    const int found = model[cell];
    if (SmallerNumberPossible(solver, board, layout, vars, cell, found, nextVar, model)) {
        for (int k = 0; k + 1 < model[cell]; ++k) {
            if (NumberPossible(solver, board, layout, vars, cell, k, model)) {
                break;
            }
        }
    }
    const int number = model[cell];
    solver.add(vars.id[cell][number - 1]);
    solver.add(0);
    return number;
}

// Sets a new solver up as every search here wants it.
void SetUp(CaDiCaL::Solver& solver) {
    // Its remarks would go to standard output, in the middle of the report.
    solver.set("quiet", 1);
    // Without chronological backtracking the hard 16 x 16 grids take less time in all and their
    // slowest less too (docs/search-any-shape-measurements.md has the figures).
    solver.set("chrono", 0);
}

long CountOnThisThread(const Board& board, const Layout& layout, long limit, int conflicts) {
    CaDiCaL::Solver solver;
    SetUp(solver);
    Variables vars;
    Encode(solver, board, layout, vars);
    long found = 0;
    std::array<std::uint8_t, kMaxCells> model{};
    while (found < limit) {
        // The limit holds for one solve only.
        solver.limit("conflicts", conflicts);
        const int result = solver.solve();
        if (result != kSatisfiable) {
            return result == kUnsatisfiable ? found : -1;
        }
        ++found;
        // The model is read whole before the clause that excludes it is added.
        ReadModel(solver, board, layout, vars, model);
        for (int cell = 0; cell < layout.cells; ++cell) {
            if (board.value[cell] == 0) {
                solver.add(-vars.id[cell][model[cell] - 1]);
            }
        }
        solver.add(0);
    }
    return found;
}

bool CompleteOnThisThread(Board& board, const Layout& layout) {
    CaDiCaL::Solver solver;
    SetUp(solver);
    Variables vars;
    Encode(solver, board, layout, vars);
    PreferSmallestNumbers(solver, layout, vars);
    if (solver.solve() != kSatisfiable) {
        return false;
    }
    std::array<std::uint8_t, kMaxCells> model{};
    ReadModel(solver, board, layout, vars, model);
    int nextVar = vars.count;
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] == 0) {
            const int number = SettleCell(solver, board, layout, vars, cell, nextVar, model);
            board.value[cell] = static_cast<std::uint8_t>(number);
            board.candidates[cell] = static_cast<std::uint16_t>(NumberBit(number));
        }
    }
    board.open = 0;
    return true;
}

}  // namespace

long SatCountCompletions(const Board& board, const Layout& layout, long limit, int conflicts) {
    long found = 0;
    RunSolverJob([&] { found = CountOnThisThread(board, layout, limit, conflicts); });
    return found;
}

bool SatSmallestCompletion(Board& board, const Layout& layout) {
    bool completed = false;
    RunSolverJob([&] { completed = CompleteOnThisThread(board, layout); });
    return completed;
}

}  // namespace search::any_shape
