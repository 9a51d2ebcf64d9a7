/*
 * Takes one puzzle from argument to verdict; the array is owned here and solved in place, so the
 * second print shows the solve's result.
 */
#include "main/sudoku_main.h"

#include <cstdio>
#include <memory>

#include "grid/checks.h"
#include "grid/print_puzzle.h"
#include "main/solve_puzzle.h"
#include "puzzle_file/open_puzzle.h"

int SudokuMain(int argc, const char* const* argv) {
    if (argc <= 1) {
        std::printf("Error parameter for txt file containing data missing\n");
        return 0;
    }
    const char* path = argv[1];
    std::printf("FILE OPEN %s\n", path);
    int size = 0;
    const std::unique_ptr<int[]> puzzle = OpenPuzzle(path, size);
    if (!puzzle) {
        std::printf("Open failed, exit.\n");
        return 0;
    }
    std::printf("Open success size=%d\n", size);
    std::printf("Start:\n");
    PrintPuzzle(puzzle.get(), size);
    SolvePuzzle(puzzle.get(), size);
    // SolvePuzzle returns nothing, so the cells it leaves are judged even after a dead end or
    // failed search.
    std::printf(CheckPuzzle(puzzle.get(), size) ? "PUZZLE CHECKED OK\n" : "PUZZLE CHECK FAILED\n");
    std::printf("Finished:\n");
    PrintPuzzle(puzzle.get(), size);
    return 0;
}
