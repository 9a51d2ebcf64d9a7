#include "strategies/first_pass.h"

#include <cstdio>

#include "strategies/phase_grid.h"

bool FirstPass(int* puzzle, int size, bool& error) {
    PhaseGrid grid(puzzle, size);
    return FillSingleCandidates(grid, error);
}

bool FillSingleCandidates(PhaseGrid& grid, bool& error) {
    int placed = 0;
    // The empty cells in row-major order; placing a number fills only the cell being visited,
    // and each cell sees the numbers placed before it in the sweep.
    for (int r = 0; r < grid.Size(); ++r) {
        const int firstBlock = grid.FirstBlockOfRow(r);
        for (Mask open = grid.EmptyInRow(r); open != 0; open = ClearLowBit(open)) {
            const int c = LowNumber(open) - 1;
            const int block = firstBlock + grid.BlockColumn(c);
            const Mask candidates = grid.Candidates(r, c, block);
            // Most cells have two or more candidates; one test sends the others aside.
            if (ClearLowBit(candidates) != 0) {
                continue;
            }
            if (candidates == 0) {
                std::printf("Cell has no possible values %d,%d\n", c, r);
                error = true;
            } else {
                grid.Place(r, c, block, LowNumber(candidates));
                ++placed;
            }
        }
    }
    return placed > 0;
}
