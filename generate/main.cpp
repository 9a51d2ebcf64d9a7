// sudoku-generate [OPTION]... [N]: makes N proper, minimal puzzles, one a line, on every core.
#include "generate/generate_main.h"

int main(int argc, char** argv) {
    return GenerateMain(argc, argv);
}
