// sudoku FILE: reads the puzzle file, prints it, solves it, judges the result and prints it again.
// The exit status is 0 on every path; the output says what happened.
#include "main/sudoku_main.h"

int main(int argc, char** argv) {
    return SudokuMain(argc, argv);
}
