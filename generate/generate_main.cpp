/*
 * Runs sudoku-generate from parsed options to exit status. One loop on the calling thread pulls
 * results in index order from MadeInOrder, whose threads make them, and writes each as a line on
 * standard output or as a file of its own. The count `written` ties the loop together: it is the
 * index of the puzzle at hand, the number in messages and the total of the summary. The first
 * failure sets `error`, which ends the loop; clearing the progress line, the last flush, the
 * message and the summary follow in that order.
 */
#include "generate/generate_main.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "generate/made_in_order.h"
#include "generate/options.h"
#include "generate/puzzle_files.h"
#include "one_line/write_line.h"
#include "program/command_line.h"
#include "program/end_on_signal.h"
#include "program/progress_line.h"
#include "puzzle_file/write_puzzle.h"

namespace generate {
namespace {

using Clock = std::chrono::steady_clock;

// Two 32-bit draws fill the high and low halves, as the shift binds tighter than the XOR. The
// clock is mixed in because the standard lets random_device repeat the same sequence on every run.
std::uint64_t RandomSeed() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32U ^ device()) ^ now;
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A time of zero gives a rate of 0 instead of a division that prints as infinity.
double PerSecond(std::uint64_t count, double seconds) {
    return seconds > 0 ? static_cast<double>(count) / seconds : 0.0;
}

// The progress line's text: the puzzles made so far of all asked for, and the rate.
std::string ProgressText(std::uint64_t made, std::uint64_t count, double seconds) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "sudoku-generate: %llu of %llu puzzles, %.0f puzzles per second",
                  static_cast<unsigned long long>(made), static_cast<unsigned long long>(count),
                  PerSecond(made, seconds));
    return text;
}

// `ratings` is indexed by the number of the rung, so the words come out in the order of the enum,
// each with its count, zeros included.
std::string Summary(std::uint64_t puzzles, std::uint64_t seed,
                    const std::array<std::uint64_t, rating::kRungCount>& ratings, double seconds) {
    std::string text = "puzzles " + std::to_string(puzzles) + ", seed " + std::to_string(seed);
    for (int rung = 0; rung < rating::kRungCount; ++rung) {
        text += std::string(", ") + rating::RungWord(static_cast<rating::Rung>(rung)) + " " +
                std::to_string(ratings[rung]);
    }
    char figures[96];
    std::snprintf(figures, sizeof figures, ", seconds %.3f, puzzles per second %.0f\n", seconds,
                  PerSecond(puzzles, seconds));
    return text + figures;
}

// The rating asked for, as the message of a puzzle given up on names it: the word, or the
// range of the scale, or both.
std::string AskedRating(const generation::Request& request) {
    // With only a range the text starts empty and no " and " is put in; with the word fish and a
    // range from 4.0 to 5.5 it reads "fish and 4.0-5.5".
    std::string text = request.rating ? rating::RungWord(*request.rating) : "";
    if (request.scaleRange) {
        text += std::string(text.empty() ? "" : " and ") +
                rating::scale::TenthsText(request.scaleRange->low) + "-" +
                rating::scale::TenthsText(request.scaleRange->high);
    }
    return text;
}

// Everything that can refuse the run is checked before a puzzle is made. A file in the way returns
// 2, like a usage error; a folder that cannot be made returns 1, like a failed write.
int Run(const Options& options) {
    // Static because stdout goes on using the buffer after Run returns, until the stream is closed
    // at exit. It must be set before anything is written to stdout; a terminal keeps its usual
    // buffering, so lines show up at once.
    static char buffer[1 << 16];
    if (isatty(STDOUT_FILENO) == 0) {
        std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    }
    const auto start = Clock::now();
    std::string error;
    const bool toFiles = options.format == Format::kFile;
    const int width = NameWidth(options.count);
    if (toFiles && !MakeFolder(options.output, error)) {
        std::fprintf(stderr, "sudoku-generate: %s\n", error.c_str());
        return 1;
    }
    if (toFiles && !options.force) {
        const std::string inTheWay = FirstInTheWay(options.output, options.count, width);
        if (!inTheWay.empty()) {
            std::fprintf(stderr, "sudoku-generate: %s already exists; --force replaces it\n",
                         inTheWay.c_str());
            return 2;
        }
    }
    puzzle_file::WholeFiles files(options.force);
    // Fixed once here and repeated in the summary, so that a random seed can be passed to --seed
    // to make the same puzzles again.
    const std::uint64_t seed = options.seedGiven ? options.seed : RandomSeed();
    const generation::Request& request = options.request;
    // MadeInOrder keeps only a reference to the generator, so it is declared outside the block
    // that holds `made` and outlives its threads.
    const generation::Generator generator(request);
    const bool showProgress = program::ShowsProgress(STDERR_FILENO, STDOUT_FILENO);
    program::ProgressLine progress(showProgress);
    // Ctrl-C must not leave the progress line behind, nor a puzzle file half written; the
    // waiting starts before any thread.
    std::optional<program::EndOnSignal> endOnSignal;
    // With neither a progress line nor files there is nothing to tidy up, so no handler is set.
    // The handler refers to `progress` and `files`, which are therefore declared before it and
    // destroyed after it.
    if (showProgress || toFiles) {
        endOnSignal.emplace([&progress, &files] {
            progress.Stop();
            files.Close();
        });
    }
    std::array<std::uint64_t, rating::kRungCount> ratings{};
    std::uint64_t written = 0;
    {
        // No more threads than puzzles: 3 puzzles with --jobs=8 use 3. The minimum is taken in 64
        // bits, and as it never exceeds options.jobs it fits an int again. The enclosing block
        // destroys `made`, and its pool with it, before the progress line is cleared.
        const auto jobs = static_cast<int>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(options.jobs), options.count));
        // Runs of puzzles that take a millisecond or more each: a 9 x 9 one takes a tenth of one,
        // and one at a time eight threads would queue at the lock, no faster than one.
        const int run = request.size <= 9 ? 16 : 1;
        MadeInOrder made(generator, seed, options.count, jobs, run);
        Result result;
        bool waited = false;
        while (error.empty() && made.Next(result, waited)) {
            if (!result.found) {
                // Results come in index order, so every puzzle before this one is already written.
                // `written` counts from 0, hence the 1 added for the message.
                error = "gave up on puzzle " + std::to_string(written + 1) + ": none of the " +
                        std::to_string(request.tries) + " puzzles made for it was rated " +
                        AskedRating(request);
                break;
            }
            const int* puzzle = result.made.puzzle.data();
            if (toFiles) {
                // `written` is passed as the index from 0, and FileName adds the 1. It goes up
                // only after a write has succeeded, so the file names have no gaps.
                if (!files.Write(FileName(options.output, written, width),
                                 puzzle_file::PuzzleText(puzzle, request.size, request.blockX,
                                                         request.blockY),
                                 error)) {
                    break;
                }
            } else {
                std::string line = one_line::LineOf(puzzle, request.size * request.size);
                if (options.withRating) {
                    line += ' ' + rating::RatingText(result.made.rating);
                }
                if (options.withScale) {
                    line += ' ' + rating::scale::ScaleRatingText(result.made.scale);
                }
                line += '\n';
                std::fwrite(line.data(), 1, line.size(), stdout);
                // While puzzles are ready the lines gather in the buffer, which saves system
                // calls; only when Next had to wait is the buffer sent on.
                if (waited) {
                    std::fflush(stdout);  // what is made reaches the reader while it waits
                }
                // A full disk or closed pipe may show only when the buffer drains, lines after the
                // one that filled it. The stream's error flag stays set, so checking it after each
                // line stops the run soon after.
                if (std::ferror(stdout) != 0) {
                    error = std::string("cannot write the output: ") + std::strerror(errno);
                    break;
                }
            }
            if (result.made.rated) {
                ++ratings[static_cast<int>(result.made.rating.hardest)];
            }
            ++written;
            progress.Update(
                [&](double seconds) { return ProgressText(written, options.count, seconds); });
        }
    }
    progress.Clear();
    // Ends the watch for signals while the objects its handler uses still exist.
    endOnSignal.reset();
    // Short output may sit in the buffer until now, so this flush can be the first write to fail.
    // An error found earlier is kept, as it came first.
    if (std::fflush(stdout) != 0 && error.empty()) {
        error = std::string("cannot write the output: ") + std::strerror(errno);
    }
    if (!error.empty()) {
        std::fprintf(stderr, "sudoku-generate: %s\n", error.c_str());
    }
    // Printed after a failure too, and then counts just the puzzles that were written.
    if (options.stats) {
        std::fputs(Summary(written, seed, ratings, Seconds(start)).c_str(), stderr);
    }
    return error.empty() ? 0 : 1;
}

}  // namespace
}  // namespace generate

// The callback holds `options` by reference, which works because program::Main is called while
// they are still in scope here.
int GenerateMain(int argc, char** argv) {
    generate::Options options;
    std::string error;
    const program::Parsed parsed = generate::ParseOptions(argc, argv, options, error);
    return program::Main({"sudoku-generate", SUDOKU_VERSION, generate::HelpText()}, parsed, error,
                         [&options] { return generate::Run(options); });
}
