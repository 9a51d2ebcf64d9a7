// Exact text the program prints for the solved grids of test_grids.h.
#pragma once

// The rendering of SolvedGridFile(3, 3).
extern const char* const kNine;

// The rendering of SolvedGridFile(3, 2) read with 3-wide, 2-tall blocks.
extern const char* const kSixWide;

// The solve loop's only line for a grid that is already full.
extern const char* const kAlreadyFull;
