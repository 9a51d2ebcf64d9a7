// The whole of sudoku-generate behind main: reads the options, makes the puzzles, writes them.
#pragma once

// The exit status: 0, 1 when a puzzle could not be made or written, 2 for a usage error.
int GenerateMain(int argc, char** argv);
