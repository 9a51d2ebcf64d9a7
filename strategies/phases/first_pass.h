// Phase 1: the single-candidate sweep.
#pragma once

class PhaseGrid;
class TextOutput;

// One sweep over the cells in row-major order: every empty cell that has exactly one candidate
// at the moment the sweep reaches it receives that number at once. An empty cell without any
// candidate is reported ("Cell has no possible values <column>,<row>") and raises `error`, which
// is never lowered here. True when at least one number was placed.
bool FirstPass(int* puzzle, int size, bool& error);

// The same sweep on a grid whose bit sets the caller keeps from one phase to the next.
bool FillSingleCandidates(PhaseGrid& grid, bool& error);

// The same, its messages added to `out`.
bool FillSingleCandidates(PhaseGrid& grid, bool& error, TextOutput& out);

// The message for the empty cell in column c of row r that has no candidates.
void WriteNoCandidates(TextOutput& out, int c, int r);
