// sudoku-batch [OPTION]... [FILE]...: solves, counts or checks one-line puzzles, one answer line
// per input line, on every CPU it may run on.
#include "batch/batch_main.h"

int main(int argc, char** argv) {
    return BatchMain(argc, argv);
}
