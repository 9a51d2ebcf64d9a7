// Phase 2: a number with a single place in a block.
#pragma once

class PhaseGrid;

// Goes once through every block (block row by block row, each left to right) and within each
// block through the numbers 1 .. size: a number that the block lacks and that exactly one empty
// cell of the block can take (its row and column lack it too) is written there at once. True
// when at least one number was placed.
bool SecondPass(int* puzzle, int size);

// The same phase on a grid whose bit sets the caller keeps from one phase to the next.
bool FillSinglePlaces(PhaseGrid& grid);
