// The answer line of one puzzle in the chosen mode.
#pragma once

#include <string>

#include "batch/options.h"
#include "batch/tally.h"
#include "one_line/parse_line.h"

namespace batch {

// Appends the answer to `puzzle`, with its line feed, to `out` and counts it in `tally`: the
// solution in one-line form (the smallest completion in cell order) or "none"; with kCount the
// number of solutions up to `limit`; with kCheck "unique", "multiple" or "none"; with kRate the
// rating of a proper puzzle (as rating::RatingText writes it), else "multiple" or "none".
void Answer(const one_line::Puzzle& puzzle, Mode mode, long limit, std::string& out, Tally& tally);

}  // namespace batch
