#include "batch/scale_answer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "batch/explain_text.h"
#include "strategies/rating/scale/hint.h"
#include "strategies/rating/scale/scale_rater.h"

namespace batch {
namespace {

using rating::Outcome;
using rating::scale::HintResult;
using rating::scale::ScaleRater;
using rating::scale::ScaleRating;
using rating::scale::Step;

// The rater of the shape, kept by each thread for the next puzzle of that shape.
const ScaleRater& RaterFor(int size, int blockX, int blockY) {
    thread_local std::optional<ScaleRater> rater;
    thread_local int keptSize = 0;
    thread_local int keptBlockX = 0;
    if (!rater.has_value() || keptSize != size || keptBlockX != blockX) {
        rater.emplace(size, blockX, blockY);
        keptSize = size;
        keptBlockX = blockX;
    }
    return *rater;
}

// A puzzle that needed nested chains (rated 9.5 or more, or beyond the scale) took up to a
// megabyte of working memory for a second or more, freed in pieces between the pieces still
// held; each thread's heap would keep its largest such puzzle's pages from then on, and with
// many threads the process would hold the sum. Handing the free pages back to the system is
// cheap beside such a puzzle's second of work.
constexpr int kNestedRating = 95;

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// "multiple" or "none", or for JSON {"result":"multiple","steps":[]}.
void AppendUnrated(Outcome outcome, const Options& options, std::string& out, Tally& tally) {
    const std::string word = outcome == Outcome::kMultiple ? "multiple" : "none";
    ++(outcome == Outcome::kMultiple ? tally.multiple : tally.none);
    if (options.json) {
        AppendJson(word, nullptr, {}, 0, out);
    } else {
        out += word + "\n";
    }
}

// Counts the hint and appends it: its step, "solved", "beyond", "multiple" or "none".
void AppendHint(HintResult result, const std::vector<Step>& steps, int size, const Options& options,
                std::string& out, Tally& tally) {
    ++tally.puzzles;
    if (result == HintResult::kNone || result == HintResult::kMultiple) {
        tally.solved += result == HintResult::kMultiple ? 1 : 0;
        AppendUnrated(result == HintResult::kMultiple ? Outcome::kMultiple : Outcome::kNone,
                      options, out, tally);
        return;
    }
    ++tally.solved;
    const std::string word = result == HintResult::kStep     ? "hint"
                             : result == HintResult::kSolved ? "solved"
                                                             : "beyond";
    if (options.json) {
        AppendJson(word, nullptr, steps, size, out);
    } else if (!steps.empty()) {
        AppendStepLine(steps.front(), size, out);
    } else {
        out += word + "\n";
    }
}

}  // namespace

void AnswerOnScale(const one_line::Puzzle& puzzle, const Options& options, std::string& out,
                   Tally& tally) {
    std::array<int, kMaxCells> cells{};
    const std::ptrdiff_t count = std::ptrdiff_t{puzzle.size} * puzzle.size;
    std::copy_n(puzzle.cells.begin(), count, cells.begin());
    const ScaleRater& rater = RaterFor(puzzle.size, puzzle.blockX, puzzle.blockY);
    std::vector<Step> steps;
    if (options.mode == Mode::kHint) {
        const HintResult result = rating::scale::HintOfPuzzle(rater, cells.data(), steps);
        AppendHint(result, steps, puzzle.size, options, out, tally);
        return;
    }
    ++tally.puzzles;
    ScaleRating rating;
    const Outcome outcome = rater.Rate(cells.data(), rating,
                                       options.mode == Mode::kExplain ? &steps : nullptr, INT_MAX);
    if (outcome != Outcome::kRated) {
        tally.solved += outcome == Outcome::kMultiple ? 1 : 0;
        AppendUnrated(outcome, options, out, tally);
        return;
    }
    ++tally.solved;
    if (rating.er >= kNestedRating) {
        GiveBackFreedMemory();
    }
    ++(rating.Beyond() ? tally.beyondScale : tally.scaleBands[std::min(rating.er / 10, 11)]);
    const std::string text = rating::scale::ScaleRatingText(rating);
    if (options.json) {
        AppendJson(text, &rating, steps, puzzle.size, out);
        return;
    }
    for (const Step& step : steps) {
        AppendStepLine(step, puzzle.size, out);
    }
    out += text + "\n";
}

bool HintPencilMarks(const PencilMarks& marks, const Options& options, std::string& out,
                     Tally& tally) {
    const ScaleRater& rater = RaterFor(marks.size, marks.blockX, marks.blockY);
    std::vector<Step> steps;
    const HintResult result =
        rating::scale::HintOfCandidates(rater, marks.candidates.data(), steps);
    if (result == HintResult::kTooHard) {
        return false;
    }
    AppendHint(result, steps, marks.size, options, out, tally);
    return true;
}

}  // namespace batch

namespace batch {

bool AnswerLineOnScale(std::string_view line, bool whole, const Options& options, std::string& out,
                       Tally& tally, std::string& message) {
    if (options.mode == Mode::kHint && whole) {
        PencilMarks marks;
        const PencilRead read = ReadPencilMarks(line, options.blocks, marks, message);
        if (read == PencilRead::kMalformed) {
            return false;
        }
        if (read == PencilRead::kRead) {
            if (!HintPencilMarks(marks, options, out, tally)) {
                message = rating::scale::kTooHardText;
                return false;
            }
            return true;
        }
    }
    one_line::Puzzle puzzle;
    if (one_line::ParseLine(line, whole, options.blocks, puzzle, message) !=
        one_line::LineKind::kPuzzle) {
        if (options.mode == Mode::kHint && message.starts_with("wrong length: ") &&
            message.find("over") == std::string::npos) {
            message = PencilWrongLength(CellsLength(line));
        }
        return false;
    }
    AnswerOnScale(puzzle, options, out, tally);
    return true;
}

}  // namespace batch
