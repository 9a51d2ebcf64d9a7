#include "main/solve_puzzle.h"

#include "grid/block_size.h"
#include "grid/print_puzzle.h"
#include "grid/text_output.h"
#include "main/message.h"
#include "strategies/phases/first_pass.h"
#include "strategies/phases/nine_by_nine/phases.h"
#include "strategies/phases/phase_grid.h"
#include "strategies/phases/second_pass.h"
#include "strategies/phases/third_pass.h"
#include "strategies/search/brute_force_recursive.h"

namespace {

// The counters run across the whole solve and are never reset.
struct SolveCounters {
    int pass = 1;
    int phase1Iterations = 0;
    int phase2Iterations = 0;
    int phase3Iterations = 0;
    int bruteForceAttempts = 0;
};

enum class PhasesOutcome { kDeadEnd, kFilled, kStalled };

// Sweeps with phase 1 until a sweep places nothing or meets a cell without candidates.
template <typename Grid>
PhasesOutcome RunPhaseOne(Grid& grid, SolveCounters& counters, TextOutput& out) {
    bool error = false;
    while (FillSingleCandidates(grid, error, out)) {
        ++counters.phase1Iterations;
        if (error) {
            break;
        }
        WriteMessage(out, "Pass ", counters.pass, " phase 1 iteration ", counters.phase1Iterations,
                     " yeilded new numbers, repeating\n");
    }
    ++counters.phase1Iterations;
    if (error) {
        return PhasesOutcome::kDeadEnd;
    }
    // Filled when no cell is empty, which the grid's sets tell at once.
    if (grid.Filled()) {
        return PhasesOutcome::kFilled;
    }
    WriteMessage(out, "Puzzle incomplete after pass ", counters.pass, " phase 1 iteration ",
                 counters.phase1Iterations, "\n");
    return PhasesOutcome::kStalled;
}

// Phase 1 has stalled: from here on the phases come back to grids that change little, which the
// notes of a PhaseGrid let them pass by. The 9 x 9 grid's sets make such notes unnecessary.
void ComingBack(PhaseGrid& grid) {
    grid.KeepNotes();
}
void ComingBack(phases::nine_by_nine::BandGrid& /*grid*/) {}

// Phase 2, then phase 3 if phase 2 placed nothing; true when either placed a number.
template <typename Grid>
bool RunPhasesTwoAndThree(Grid& grid, SolveCounters& counters, TextOutput& out) {
    ComingBack(grid);
    const bool secondPlaced = FillSinglePlaces(grid);
    ++counters.phase2Iterations;
    if (secondPlaced) {
        WriteMessage(out, "Pass ", counters.pass, " phase 2 iteration ", counters.phase2Iterations,
                     " yeilded new numbers, returning to phase 1\n");
        ++counters.pass;
        return true;
    }
    WriteMessage(out, "Pass ", counters.pass, " phase 2 iteration ", counters.phase2Iterations,
                 ", no new numbers, try phase 3\n");
    const bool thirdPlaced = FillLastEmptyCells(grid);
    ++counters.phase3Iterations;
    if (thirdPlaced) {
        WriteMessage(out, "Pass ", counters.pass, " phase 3 iteration ", counters.phase3Iterations,
                     " yeilded new numbers, returning to phase 1\n");
        ++counters.pass;
        return true;
    }
    WriteMessage(out, "Pass ", counters.pass, " phase 3 iteration ", counters.phase3Iterations,
                 ", no new numbers, brute force required\n");
    return false;
}

// The three phases from phase 1 entry until the grid is full, a cell has no candidates, or none
// of them places a number. While they run, the cells are written only through `grid`, which
// keeps their bit sets and notes from one phase to the next.
template <typename Grid>
PhasesOutcome RunPhasesOn(Grid& grid, SolveCounters& counters, TextOutput& out) {
    for (;;) {
        const PhasesOutcome outcome = RunPhaseOne(grid, counters, out);
        if (outcome != PhasesOutcome::kStalled || !RunPhasesTwoAndThree(grid, counters, out)) {
            return outcome;
        }
    }
}

PhasesOutcome RunPhases(int* puzzle, int size, SolveCounters& counters, TextOutput& out) {
    // The commonest shape has a grid of its own, which answers the phases' questions with fewer
    // operations.
    if (size == 9 && s_blockSizeX == 3 && s_blockSizeY == 3) {
        phases::nine_by_nine::BandGrid grid(puzzle);
        return RunPhasesOn(grid, counters, out);
    }
    PhaseGrid grid(puzzle, size);
    return RunPhasesOn(grid, counters, out);
}

bool RunSearch(int* puzzle, int size, SolveCounters& counters, TextOutput& out) {
    out.Append("Before brute force:\n");
    ++counters.bruteForceAttempts;
    PrintPuzzle(puzzle, size, out);
    // The search may take a while: what led to it is shown first.
    out.Flush();
    if (BruteForceRecursive(puzzle, size)) {
        out.Append("Solved by recursive brute force.\n");
        return true;
    }
    out.Append("Recursive brute force failed.\n");
    return false;
}

}  // namespace

void SolvePuzzle(int* puzzle, int size) {
    SolveCounters counters;
    // Everything the solve writes goes through `out`, which writes it when the solve ends.
    TextOutput out;
    for (;;) {
        switch (RunPhases(puzzle, size, counters, out)) {
            case PhasesOutcome::kDeadEnd:
                out.Append("Found cell with no valid numbers ");
                out.Append("Puzzle is buggered...ooops\n");
                return;
            case PhasesOutcome::kFilled:
                WriteMessage(out, "Puzzle filled after ", counters.pass, " passes ",
                             counters.phase1Iterations, " phase 1 iterations ",
                             counters.phase2Iterations, " phase 2 iterations ",
                             counters.phase3Iterations, " phase 3 iterations ",
                             counters.bruteForceAttempts, " brute force attempts\n");
                return;
            case PhasesOutcome::kStalled:
                break;
        }
        // The phases' grid has ended: the search writes the cells as it likes.
        if (!RunSearch(puzzle, size, counters, out)) {
            return;
        }
    }
}
