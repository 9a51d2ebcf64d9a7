// Phase 3: the last empty cell of a unit.
#pragma once

class PhaseGrid;

// Goes through all rows, then all columns, then all blocks: a unit with exactly one empty cell
// receives there the smallest number that the unit does not hold, chosen from that unit alone.
// True when at least one number was placed.
bool ThirdPass(int* puzzle, int size);

// The same phase on a grid whose bit sets the caller keeps from one phase to the next.
bool FillLastEmptyCells(PhaseGrid& grid);
