// The whole run of sudoku-batch behind its entry point.
#pragma once

// Parses the options, answers every line of the inputs and returns the exit status: 0 when every
// line was well formed, 1 when a line or an input was bad, 2 for a usage error.
int BatchMain(int argc, char** argv);
