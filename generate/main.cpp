// sudoku-generate [OPTION]... [N]: makes N proper puzzles, one a line, on every CPU it may use.
#include "generate/generate_main.h"

int main(int argc, char** argv) {
    return GenerateMain(argc, argv);
}
