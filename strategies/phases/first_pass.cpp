#include "strategies/phases/first_pass.h"

#include "grid/text_output.h"
#include "strategies/phases/phase_grid.h"

void WriteNoCandidates(TextOutput& out, int c, int r) {
    out.Append("Cell has no possible values ");
    out.Append(c);
    out.Append(",");
    out.Append(r);
    out.Append("\n");
}

bool FirstPass(int* puzzle, int size, bool& error) {
    PhaseGrid grid(puzzle, size);
    return FillSingleCandidates(grid, error);
}

bool FillSingleCandidates(PhaseGrid& grid, bool& error) {
    TextOutput out;
    return FillSingleCandidates(grid, error, out);
}

bool FillSingleCandidates(PhaseGrid& grid, bool& error, TextOutput& out) {
    int placed = 0;
    // The empty cells in row-major order, each seeing the numbers placed before it in the
    // sweep. Cells noted with two or more candidates since their peers last changed are passed
    // by: they would be left as they are.
    for (int r = 0; r < grid.Size(); ++r) {
        const int firstBlock = grid.FirstBlockOfRow(r);
        SlotSet open = grid.MayHaveOneCandidate(r);
        // The cells examined since the row last changed, less those without candidates, have
        // two or more: they are noted at the end of the row.
        SlotSet examined = open;
        SlotSet none = 0;
        while (open != 0) {
            const int c = LowNumber(open) - 1;
            const int block = firstBlock + grid.BlockColumn(c);
            const NumberSet candidates = grid.Candidates(r, c, block);
            open = ClearLowBit(open);
            // Most cells have two or more candidates; one test sends the others aside.
            if (ClearLowBit(candidates) != 0) {
                continue;
            }
            if (candidates == 0) {
                WriteNoCandidates(out, c, r);
                error = true;
                none |= SlotSet{1} << c;
            } else {
                grid.Place(r, c, LowNumber(candidates));
                ++placed;
                // The rest of the row has lost a candidate.
                open = grid.MayHaveOneCandidate(r) & ~((SlotSet{2} << c) - 1);
                examined = open;
            }
        }
        grid.NoteSeveralCandidates(r, examined & ~none);
    }
    return placed > 0;
}
