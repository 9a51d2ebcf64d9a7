// The whole run behind the program's entry point, callable in process (benchmarks, fuzzing).
#pragma once

// Checks the argument, reads the named puzzle file, prints it, solves it, prints the verdict
// and the grid again. Everything goes to standard output; the result is always 0.
int SudokuMain(int argc, const char* const* argv);
