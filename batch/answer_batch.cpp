#include "batch/answer_batch.h"

#include "batch/answer.h"

namespace batch {

void AnswerBatch(Batch& batch, const Options& options) {
    for (const Item& item : batch.items) {
        switch (item.kind) {
            case LineKind::kPuzzle:
                Answer(item.puzzle, options.mode, options.limit, batch.output, batch.tally);
                break;
            case LineKind::kCopied:
                batch.output.append(batch.copied, item.copyFrom, item.copyLength);
                batch.output += '\n';
                break;
            case LineKind::kMalformed:
                batch.output += "error\n";
                break;
        }
    }
}

}  // namespace batch
