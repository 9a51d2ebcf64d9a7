// The answer lines of a whole batch, as a worker thread writes them.
#pragma once

#include "batch/batch.h"
#include "batch/options.h"

namespace batch {

// Fills `batch.output` with one line per item: the puzzle's answer, the copied line, or "error",
// and `batch.errors` with a message for each "error".
void AnswerBatch(Batch& batch, const Options& options);

}  // namespace batch
