#include "main/solve_puzzle.h"

#include <cstdio>

#include "grid/checks.h"
#include "grid/print_puzzle.h"
#include "main/message.h"
#include "strategies/brute_force_recursive.h"
#include "strategies/first_pass.h"
#include "strategies/phase_grid.h"
#include "strategies/second_pass.h"
#include "strategies/third_pass.h"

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
PhasesOutcome RunPhaseOne(PhaseGrid& grid, SolveCounters& counters) {
    bool error = false;
    while (FillSingleCandidates(grid, error)) {
        ++counters.phase1Iterations;
        if (error) {
            break;
        }
        WriteMessage("Pass ", counters.pass, " phase 1 iteration ", counters.phase1Iterations,
                     " yeilded new numbers, repeating\n");
    }
    ++counters.phase1Iterations;
    if (error) {
        return PhasesOutcome::kDeadEnd;
    }
    if (CheckFilled(grid.Cells(), grid.Size())) {
        return PhasesOutcome::kFilled;
    }
    WriteMessage("Puzzle incomplete after pass ", counters.pass, " phase 1 iteration ",
                 counters.phase1Iterations, "\n");
    return PhasesOutcome::kStalled;
}

// Phase 2, then phase 3 if phase 2 placed nothing; true when either placed a number.
bool RunPhasesTwoAndThree(PhaseGrid& grid, SolveCounters& counters) {
    // Phase 1 has stalled: from here on the phases come back to grids that change little.
    grid.KeepNotes();
    const bool secondPlaced = FillSolePlaces(grid);
    ++counters.phase2Iterations;
    if (secondPlaced) {
        WriteMessage("Pass ", counters.pass, " phase 2 iteration ", counters.phase2Iterations,
                     " yeilded new numbers, returning to phase 1\n");
        ++counters.pass;
        return true;
    }
    WriteMessage("Pass ", counters.pass, " phase 2 iteration ", counters.phase2Iterations,
                 ", no new numbers, try phase 3\n");
    const bool thirdPlaced = FillLastEmptyCells(grid);
    ++counters.phase3Iterations;
    if (thirdPlaced) {
        WriteMessage("Pass ", counters.pass, " phase 3 iteration ", counters.phase3Iterations,
                     " yeilded new numbers, returning to phase 1\n");
        ++counters.pass;
        return true;
    }
    WriteMessage("Pass ", counters.pass, " phase 3 iteration ", counters.phase3Iterations,
                 ", no new numbers, brute force required\n");
    return false;
}

// The three phases from phase 1 entry until the grid is full, a cell has no candidates, or none
// of them places a number. While they run, the cells are written only through `grid`, which
// keeps their bit sets and notes from one phase to the next.
PhasesOutcome RunPhases(int* puzzle, int size, SolveCounters& counters) {
    PhaseGrid grid(puzzle, size);
    for (;;) {
        const PhasesOutcome outcome = RunPhaseOne(grid, counters);
        if (outcome != PhasesOutcome::kStalled || !RunPhasesTwoAndThree(grid, counters)) {
            return outcome;
        }
    }
}

bool RunSearch(int* puzzle, int size, SolveCounters& counters) {
    std::printf("Before brute force:\n");
    ++counters.bruteForceAttempts;
    PrintPuzzle(puzzle, size);
    if (BruteForceRecursive(puzzle, size)) {
        std::printf("Solved by recursive brute force.\n");
        return true;
    }
    std::printf("Recursive brute force failed.\n");
    return false;
}

}  // namespace

void SolvePuzzle(int* puzzle, int size) {
    SolveCounters counters;
    for (;;) {
        switch (RunPhases(puzzle, size, counters)) {
            case PhasesOutcome::kDeadEnd:
                std::printf("Found cell with no valid numbers ");
                std::printf("Puzzle is buggered...ooops\n");
                return;
            case PhasesOutcome::kFilled:
                WriteMessage("Puzzle filled after ", counters.pass, " passes ",
                             counters.phase1Iterations, " phase 1 iterations ",
                             counters.phase2Iterations, " phase 2 iterations ",
                             counters.phase3Iterations, " phase 3 iterations ",
                             counters.bruteForceAttempts, " brute force attempts\n");
                return;
            case PhasesOutcome::kStalled:
                break;
        }
        // The phases' grid has ended: the search writes the cells as it likes.
        if (!RunSearch(puzzle, size, counters)) {
            return;
        }
    }
}
