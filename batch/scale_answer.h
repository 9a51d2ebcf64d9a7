// The answers on the field's difficulty scale: --rate=se, --explain and --hint.
#pragma once

#include <string>

#include "batch/options.h"
#include "batch/pencil_marks.h"
#include "batch/tally.h"
#include "one_line/parse_line.h"

namespace batch {

// Appends the answer to `puzzle` in the scale's mode of `options`, with its line feed, to `out`
// and counts it in `tally`. A proper puzzle gets its ER/EP/ED ("7.1/1.2/1.2"), after its steps
// with --explain; with --hint its first step only, "solved" for a full grid, or "beyond" when no
// technique finds a step; others "multiple" or "none". With --json, one JSON object instead.
void AnswerOnScale(const one_line::Puzzle& puzzle, const Options& options, std::string& out,
                   Tally& tally);

// Whether the mode is one of the scale's.
inline bool OnScale(Mode mode) {
    return mode == Mode::kRateScale || mode == Mode::kExplain || mode == Mode::kHint;
}

// Reads the line (a pencil-mark line too with --hint) and answers it as above; false, with
// `message` saying why, for a malformed line.
bool AnswerLineOnScale(std::string_view line, bool whole, const Options& options, std::string& out,
                       Tally& tally, std::string& message);

// The --hint answer to a pencil-mark line, as AnswerOnScale gives it to a puzzle; false, with
// nothing written, when its solutions cannot be counted within the count's budget.
bool HintPencilMarks(const PencilMarks& marks, const Options& options, std::string& out,
                     Tally& tally);

}  // namespace batch
