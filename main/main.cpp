// sudoku FILE: reads the puzzle file, prints it, solves it, judges the result and prints it again.
// The exit status is 0 on every path, the output says what happened; only when the output itself
// could not be written is the status 1, with the reason on standard error.
#include "main/standard_output.h"
#include "main/sudoku_main.h"

int main(int argc, char** argv) {
    const int status = SudokuMain(argc, argv);
    return CloseStandardOutput("sudoku") ? status : 1;
}
