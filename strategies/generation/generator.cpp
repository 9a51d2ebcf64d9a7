#include "strategies/generation/generator.h"

#include <algorithm>
#include <numeric>

#include "strategies/generation/solution_grid.h"
#include "strategies/search/count_completions.h"

namespace generation {
namespace {

// The numbers a cell's row, column and block already hold, as bits 1 .. size.
std::uint32_t UsedAround(const Request& request, const int* puzzle, int cell) {
    const int size = request.size;
    const int row = cell / size;
    const int column = cell % size;
    const int top = row - row % request.blockY;
    const int left = column - column % request.blockX;
    std::uint32_t used = 0;
    for (int i = 0; i < size; ++i) {
        used |= 1U << static_cast<unsigned>(puzzle[row * size + i]);
        used |= 1U << static_cast<unsigned>(puzzle[i * size + column]);
        used |= 1U << static_cast<unsigned>(
                    puzzle[(top + i / request.blockX) * size + left + i % request.blockX]);
    }
    return used;
}

// Whether the numbers still given leave the empty `cell` a single candidate. Then the givens
// without it have the same completions as with it, and no count is needed to leave it out. (Its
// only place in a unit would do as well, but costs more to find than the count it saves.)
bool ForcedByGivens(const Request& request, const int* puzzle, int cell) {
    const std::uint32_t all = ((1U << static_cast<unsigned>(request.size)) - 1U) << 1U;
    const std::uint32_t free = ~UsedAround(request, puzzle, cell) & all;
    return (free & (free - 1U)) == 0;
}

// Whether two lines of one band of blocks (rows when `rows`, else columns of one stack) hold, in
// the solution, the same numbers on a set of cells empty in both, among them `cell`: swapping the
// two lines' numbers there keeps every line and block whole, and gives a second solution. The set
// is the cycle that starts at the cell and goes on where the first line holds what the second
// holds at the last place, so one walk a pair of lines finds it.
bool SwapsWithALine(const Request& request, const int* puzzle, const int* solution, int cell,
                    bool rows) {
    const int size = request.size;
    const int band = rows ? request.blockY : request.blockX;
    const int line = rows ? cell / size : cell % size;
    const int place = rows ? cell % size : cell / size;
    const auto at = [&](int l, int p) { return rows ? l * size + p : p * size + l; };
    for (int other = line - line % band; other < line - line % band + band; ++other) {
        if (other == line) {
            continue;
        }
        bool empty = true;
        int p = place;
        for (int steps = 0; empty && steps < size; ++steps) {
            empty = puzzle[at(line, p)] == 0 && puzzle[at(other, p)] == 0;
            const int wanted = solution[at(other, p)];
            if (wanted == solution[cell]) {
                break;  // the cycle is closed
            }
            p = 0;
            while (solution[at(line, p)] != wanted) {
                ++p;
            }
        }
        if (empty) {
            return true;
        }
    }
    return false;
}

// A second solution found without a count, by swapping numbers between two lines.
bool SecondSolutionBySwap(const Request& request, const int* puzzle, const int* solution,
                          int cell) {
    return SwapsWithALine(request, puzzle, solution, cell, true) ||
           SwapsWithALine(request, puzzle, solution, cell, false);
}

bool Unique(const Request& request, const int* puzzle) {
    return search::CountCompletions(puzzle, request.size, request.blockX, request.blockY, 2) == 1;
}

// Whether the puzzle, unique with the cells of `orbit` given as in `solution` and now without
// them, has a second solution. Every other one differs from the solution in the orbit: in its
// first cell, or else in its second with the first as given. Finding one such completion, or
// proving there is none, costs less than counting to two, which must find the solution as
// well. The 9 x 9 shape counts on its own engine, faster than this test on the board of any
// shape.
bool SecondSolution(const Request& request, int* puzzle, const int* solution,
                    const std::array<int, 2>& orbit) {
    if (request.size == 9 && request.blockX == 3) {
        return !Unique(request, puzzle);
    }
    const auto avoiding = [&](int cell) {
        return search::HasCompletionAvoiding(puzzle, request.size, request.blockX, request.blockY,
                                             cell, solution[cell]);
    };
    if (avoiding(orbit[0])) {
        return true;
    }
    if (orbit[1] == orbit[0]) {
        return false;
    }
    puzzle[orbit[0]] = solution[orbit[0]];
    const bool second = avoiding(orbit[1]);
    puzzle[orbit[0]] = 0;
    return second;
}

// Empties every orbit that holds a 16; false when the puzzle is then not proper.
bool DropSixteens(const Request& request, const Orbits& orbits, int* puzzle) {
    bool dropped = false;
    for (int o = 0; o < orbits.count; ++o) {
        const auto& cells = orbits.cells[o];
        if (puzzle[cells[0]] == 16 || puzzle[cells[1]] == 16) {
            puzzle[cells[0]] = 0;
            puzzle[cells[1]] = 0;
            dropped = true;
        }
    }
    return !dropped || Unique(request, puzzle);
}

}  // namespace

void MakeMinimal(const Request& request, const Orbits& orbits, Random& random, int* puzzle,
                 int* solution) {
    const int cells = request.size * request.size;
    std::array<int, kMaxCells> order{};
    for (;;) {
        RandomSolution(request.size, request.blockX, request.blockY, random, solution);
        std::copy_n(solution, cells, puzzle);
        if (request.withoutSixteen && !DropSixteens(request, orbits, puzzle)) {
            continue;
        }
        std::iota(order.begin(), order.begin() + orbits.count, 0);
        random.Shuffle(order.data(), orbits.count);
        for (int i = 0; i < orbits.count; ++i) {
            const auto& orbit = orbits.cells[order[i]];
            const int first = puzzle[orbit[0]];
            const int second = puzzle[orbit[1]];
            if (first == 0) {
                continue;  // a dropped 16
            }
            puzzle[orbit[0]] = 0;
            puzzle[orbit[1]] = 0;
            if (ForcedByGivens(request, puzzle, orbit[0]) &&
                ForcedByGivens(request, puzzle, orbit[1])) {
                continue;
            }
            if (SecondSolutionBySwap(request, puzzle, solution, orbit[0]) ||
                SecondSolutionBySwap(request, puzzle, solution, orbit[1]) ||
                SecondSolution(request, puzzle, solution, orbit)) {
                puzzle[orbit[0]] = first;
                puzzle[orbit[1]] = second;
            }
        }
        return;
    }
}

Generator::Generator(const Request& request)
    : request_(request),
      orbits_(OrbitsOf(request.symmetry, request.size)),
      rater_(request.size, request.blockX, request.blockY),
      scaleRater_(request.size, request.blockX, request.blockY) {}

bool Generator::Make(std::uint64_t seed, std::uint64_t index, Made& made,
                     const std::function<bool()>& stop) const {
    Random random(seed, index);
    for (int tries = 1;; ++tries) {
        MakeMinimal(request_, orbits_, random, made.puzzle.data(), made.solution.data());
        made.tries = tries;
        made.rated = request_.rate || request_.rating.has_value();
        if (made.rated) {
            rater_.RateWithSolution(made.puzzle.data(), made.solution.data(), made.rating);
        }
        const auto& range = request_.scaleRange;
        made.scaleRated = request_.rateScale || range.has_value();
        if (made.scaleRated) {
            made.scale = scaleRater_.RateKnownProper(made.puzzle.data());
        }
        if ((!request_.rating.has_value() || made.rating.hardest == *request_.rating) &&
            (!range.has_value() || (made.scale.er >= range->low && made.scale.er <= range->high))) {
            return true;
        }
        if (tries >= request_.tries || (stop && stop())) {
            return false;
        }
    }
}

}  // namespace generation
