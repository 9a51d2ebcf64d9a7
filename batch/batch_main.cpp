/*
 * Runs the program from the parsed options to the exit status. Feed cuts the inputs into batches,
 * OrderedStream has them answered by AnswerBatch and passes them to Writer, which prints them and
 * adds up the totals. Feed and stream live in an inner block, so they are gone before the last
 * flush, the error report and the summary.
 */
#include "batch/batch_main.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "batch/answer_batch.h"
#include "batch/feed.h"
#include "batch/input_bytes.h"
#include "batch/options.h"
#include "batch/ordered_stream.h"
#include "batch/pencil_marks.h"
#include "batch/report.h"
#include "program/command_line.h"
#include "program/end_on_signal.h"
#include "program/progress_line.h"

namespace batch {
namespace {

// Puzzles a batch holds with --explain.
constexpr std::size_t kExplainedLines = 2;

// Writes a batch's answers and messages, and keeps the totals.
class Writer {
  public:
    explicit Writer(Progress& progress) : progress_(progress) {}

    // Returns false from the first recorded error on, since error_ is not reset; that first cause
    // is kept for Run to report.
    bool Write(const Batch& batch, bool caughtUp) {
        std::fwrite(batch.output.data(), 1, batch.output.size(), stdout);
        if (!batch.errors.empty()) {
            progress_.Clear();
            std::fflush(stdout);  // a message follows the answers before it
            std::fputs(batch.errors.c_str(), stderr);
        }
        total_.Add(batch.tally);
        progress_.Update(total_, batch.bytesThrough);
        // Without this, finished answers could wait in stdout's buffer until more output fills it.
        if (caughtUp) {
            std::fflush(stdout);
        }
        if (std::ferror(stdout) != 0 && error_ == 0) {
            error_ = errno;
        }
        return error_ == 0;
    }

    // Why writing failed, once it has.
    [[nodiscard]] int error() const { return error_; }

    [[nodiscard]] const Tally& total() const { return total_; }

  private:
    Progress& progress_;
    Tally total_;
    int error_ = 0;
};

int Run(const Options& options) {
    Share share;
    std::string shareError;
    if (options.shard.count > 1 && !ShareOf(options.inputs, options.shard, share, shareError)) {
        std::fprintf(stderr, "sudoku-batch: %s\nTry 'sudoku-batch --help' for more information.\n",
                     shareError.c_str());
        return 2;
    }
    // Static because stdout goes on using it after Run returns, up to the flush at exit. setvbuf
    // has to come before the first output.
    static char buffer[1 << 16];
    if (isatty(STDOUT_FILENO) == 0) {
        std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    }
    const auto start = std::chrono::steady_clock::now();
    const bool showProgress = program::ShowsProgress(STDERR_FILENO, STDOUT_FILENO);
    // The total is worked out only when a progress line will show it. With shards it is the size
    // of the share, which fits Feed counting bytesThrough from the start of the share.
    const std::uint64_t bytes = !showProgress             ? 0
                                : options.shard.count > 1 ? share.Bytes()
                                                          : InputBytes(options.inputs);
    Progress progress(showProgress, bytes);
    // Ctrl-C must not leave the progress line behind; the waiting starts before any thread.
    std::optional<program::EndOnSignal> endOnSignal;
    if (showProgress) {
        endOnSignal.emplace([&progress] { progress.Stop(); });
    }
    Writer writer(progress);
    bool written = false;
    {
        // The two functions hold references to `options` and `writer`, which are declared outside
        // this block so that they outlive the stream.
        OrderedStream stream(
            options.jobs, [&options](Batch& batch) { AnswerBatch(batch, options); },
            [&writer](Batch& batch, bool caughtUp) { return writer.Write(batch, caughtUp); });
        // --hint reads pencil-mark lines too, up to 4096 cell characters; --explain writes a
        // few kilobytes a puzzle, and batches of a few lines keep the memory of those in flight
        // small.
        Feed feed(stream,
                  options.mode == Mode::kHint ? kLongestPencilMarks + kKeptOfPuzzleLine
                                              : kKeptOfPuzzleLine,
                  options.mode == Mode::kExplain ? kExplainedLines : Batch::kLines);
        if (options.shard.count > 1) {
            feed.SetShare(share);
        }
        for (const std::string& input : options.inputs) {
            if (stream.Failed()) {
                break;
            }
            feed.Read(input);
        }
        written = feed.Finish();
    }
    progress.Clear();
    endOnSignal.reset();
    // A short output may leave the buffer only in this flush, so a full disk can show here first;
    // an error the writer met earlier takes precedence.
    const int error = writer.error() != 0 ? writer.error() : std::fflush(stdout) != 0 ? errno : 0;
    if (error != 0) {
        std::fprintf(stderr, "sudoku-batch: write error: %s\n", std::strerror(error));
    } else if (!written) {
        std::fprintf(stderr, "sudoku-batch: write error\n");
    }
    if (options.stats) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fputs(Summary(writer.total(), options.mode, options.limit, seconds).c_str(), stderr);
    }
    // A malformed line gives 1 even when all output was written, because its "error" answer is
    // counted in the totals.
    return written && error == 0 && writer.total().errors == 0 ? 0 : 1;
}

}  // namespace
}  // namespace batch

int BatchMain(int argc, char** argv) {
    batch::Options options;
    std::string error;
    const program::Parsed parsed = batch::ParseOptions(argc, argv, options, error);
    return program::Main({"sudoku-batch", SUDOKU_VERSION, batch::HelpText()}, parsed, error,
                         [&options] { return batch::Run(options); });
}
