// The three phases on the 9 x 9 grid (3 x 3 blocks): the same sweeps, placements and messages
// as FirstPass, SecondPass and ThirdPass, from the places of every number.
#pragma once

#include "strategies/phases/nine_by_nine/band_grid.h"

class TextOutput;

namespace phases::nine_by_nine {

// Phase 1, one sweep in row-major order, as FillSingleCandidates on a PhaseGrid; its messages
// are added to `out`.
bool FillSingleCandidates(BandGrid& grid, bool& error, TextOutput& out);

// Phase 2, one sweep over the blocks, as FillSinglePlaces on a PhaseGrid.
bool FillSinglePlaces(BandGrid& grid);

// Phase 3, rows, then columns, then blocks, as FillLastEmptyCells on a PhaseGrid.
bool FillLastEmptyCells(BandGrid& grid);

}  // namespace phases::nine_by_nine
