/*
 * Goes through the items of a batch in order and appends the answer to each to the batch's output,
 * keeping messages and counts beside it in the same batch. Copied and failed items bring finished
 * text from the reader; lines still have to be parsed and answered here. Nothing is printed: the
 * strings are written out later, once the batch's turn comes.
 */
#include "batch/answer_batch.h"

#include "batch/answer.h"
#include "batch/scale_answer.h"
#include "one_line/parse_line.h"

namespace batch {
namespace {

// With --json the answer is a JSON object as every other.
void AppendError(Batch& batch, const Item& item, const std::string& message, bool json = false) {
    batch.output += json ? "{\"result\":\"error\",\"steps\":[]}\n" : "error\n";
    batch.errors +=
        batch.inputs[item.input] + ":" + std::to_string(item.number) + ": " + message + "\n";
    ++batch.tally.errors;
}

}  // namespace

void AnswerBatch(Batch& batch, const Options& options) {
    one_line::Puzzle puzzle;
    std::string message;
    for (const Item& item : batch.items) {
        const std::string_view text = batch.TextOf(item);
        switch (item.kind) {
            case ItemKind::kCopied:
                batch.output.append(text);
                batch.output += '\n';
                break;
            case ItemKind::kFailed:
                batch.output += "error\n";
                // The text already names its input, so no prefix is put before it as in
                // AppendError.
                batch.errors.append(text);
                batch.errors += '\n';
                ++batch.tally.errors;
                break;
            case ItemKind::kLine:
                if (OnScale(options.mode)) {
                    if (!AnswerLineOnScale(text, item.whole, options, batch.output, batch.tally,
                                           message)) {
                        AppendError(batch, item, message, options.json);
                    }
                } else if (one_line::ParseLine(text, item.whole, options.blocks, puzzle, message) ==
                           one_line::LineKind::kPuzzle) {
                    Answer(puzzle, options.mode, options.limit, batch.output, batch.tally);
                } else {
                    AppendError(batch, item, message);
                }
                if (item.crlf) {  // the answer ends as its line did
                    // Relies on the answer ending in a line feed, which is overwritten and added
                    // again: "none\n" becomes "none\r\n".
                    batch.output.back() = '\r';
                    batch.output += '\n';
                }
                break;
        }
    }
}

}  // namespace batch
