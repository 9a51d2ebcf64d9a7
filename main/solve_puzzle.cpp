#include "main/solve_puzzle.h"

#include <cstdio>

#include "grid/checks.h"
#include "grid/print_puzzle.h"
#include "strategies/brute_force_recursive.h"
#include "strategies/first_pass.h"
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

enum class PhaseOneOutcome { kDeadEnd, kFilled, kStalled };

// Sweeps with phase 1 until a sweep places nothing or meets a cell without candidates.
PhaseOneOutcome RunPhaseOne(int* puzzle, int size, SolveCounters& counters) {
    bool error = false;
    while (FirstPass(puzzle, size, error)) {
        ++counters.phase1Iterations;
        if (error) {
            break;
        }
        std::printf("Pass %d phase 1 iteration %d yeilded new numbers, repeating\n", counters.pass,
                    counters.phase1Iterations);
    }
    ++counters.phase1Iterations;
    if (error) {
        return PhaseOneOutcome::kDeadEnd;
    }
    if (CheckFilled(puzzle, size)) {
        return PhaseOneOutcome::kFilled;
    }
    std::printf("Puzzle incomplete after pass %d phase 1 iteration %d\n", counters.pass,
                counters.phase1Iterations);
    return PhaseOneOutcome::kStalled;
}

// Phase 2, then phase 3 if phase 2 placed nothing; true when either placed a number.
bool RunPhasesTwoAndThree(int* puzzle, int size, SolveCounters& counters) {
    const bool secondPlaced = SecondPass(puzzle, size);
    ++counters.phase2Iterations;
    if (secondPlaced) {
        std::printf("Pass %d phase 2 iteration %d yeilded new numbers, returning to phase 1\n",
                    counters.pass, counters.phase2Iterations);
        ++counters.pass;
        return true;
    }
    std::printf("Pass %d phase 2 iteration %d, no new numbers, try phase 3\n", counters.pass,
                counters.phase2Iterations);
    const bool thirdPlaced = ThirdPass(puzzle, size);
    ++counters.phase3Iterations;
    if (thirdPlaced) {
        std::printf("Pass %d phase 3 iteration %d yeilded new numbers, returning to phase 1\n",
                    counters.pass, counters.phase3Iterations);
        ++counters.pass;
        return true;
    }
    std::printf("Pass %d phase 3 iteration %d, no new numbers, brute force required\n",
                counters.pass, counters.phase3Iterations);
    return false;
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
        switch (RunPhaseOne(puzzle, size, counters)) {
            case PhaseOneOutcome::kDeadEnd:
                std::printf("Found cell with no valid numbers ");
                std::printf("Puzzle is buggered...ooops\n");
                return;
            case PhaseOneOutcome::kFilled:
                std::printf(
                    "Puzzle filled after %d passes %d phase 1 iterations %d phase 2 iterations %d "
                    "phase 3 iterations %d brute force attempts\n",
                    counters.pass, counters.phase1Iterations, counters.phase2Iterations,
                    counters.phase3Iterations, counters.bruteForceAttempts);
                return;
            case PhaseOneOutcome::kStalled:
                break;
        }
        if (!RunPhasesTwoAndThree(puzzle, size, counters) && !RunSearch(puzzle, size, counters)) {
            return;
        }
    }
}
