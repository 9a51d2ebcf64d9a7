// Puzzles per second of the sudoku-batch program, run as a whole process on a collection (a
// short one named several times) with its output sent to /dev/null, with 1, 2, 4 and 8 jobs: one
// benchmark per collection and count of jobs. Its figures set beside solve_bench's in-process ones
// show what reading, writing and the threads cost or gain.
//
// The collections are the *.txt files of a folder, one puzzle per line, found as for solve_bench
// (bench/collection.h). A 6 x 6 or 12 x 12 file names its block shape "-x<width>y<height>" in its
// file name; other files of those sizes are left out. --batch-args="ARG..." passes more
// arguments to every run (such as --check); --orientations=K (and --orientation-seed=S) also
// answers K rewritten orientations of each collection, written to files in the temporary folder
// first, the same rewrites that solve_bench measures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/collection.h"
#include "one_line/block_shape.h"
#include "one_line/write_line.h"

namespace {

// Short collections are named several times on the command line, so that starting the process
// weighs little beside the answers: together at least this many lines.
constexpr std::int64_t kLeastLines = 100000;

// A collection as the program's input: the file, named `repeats` times.
struct ProgramInput {
    std::filesystem::path path;
    std::vector<std::string> blockOption;  // --block WxH for 6 x 6 and 12 x 12
    std::int64_t lines = 0;
    std::int64_t repeats = 1;
};

bool PrepareInput(const std::filesystem::path& path, ProgramInput& input) {
    std::ifstream in(path);
    std::string line;
    std::size_t width = 0;
    while (std::getline(in, line)) {
        ++input.lines;
        width = std::max(width, line.size());
    }
    input.path = path;
    if (width == 36 || width == 144) {
        one_line::BlockShape shape;
        if (!one_line::BlockShapeInName(path.filename().string(), shape)) {
            return false;
        }
        input.blockOption = {"--block", std::to_string(shape.x) + "x" + std::to_string(shape.y)};
    }
    input.repeats = input.lines == 0 ? 1 : (kLeastLines + input.lines - 1) / input.lines;
    return input.lines > 0;
}

// Arguments every run passes to the program besides the jobs and the files.
std::vector<std::string> s_batchArgs;

// Orientation `orientation` of the collection in a file of its own in `folder`, its path.
std::filesystem::path WriteRewritten(const std::filesystem::path& file, int orientation,
                                     std::uint64_t seed, const std::filesystem::path& folder) {
    const bench::Collection collection =
        bench::Rewritten(bench::ReadCollection(file), orientation, seed);
    std::filesystem::path path =
        folder / (file.stem().string() + "-o" + std::to_string(orientation) + ".txt");
    std::ofstream out(path);
    for (const bench::Cells& puzzle : collection.puzzles) {
        out << one_line::LineOf(puzzle.data(), collection.size * collection.size) << '\n';
    }
    return path;
}

// Runs sudoku-batch -j JOBS on the input, standard output to /dev/null; false when it fails.
bool RunProgram(const ProgramInput& input, int jobs) {
    std::vector<std::string> args = {SUDOKU_BATCH_EXECUTABLE, "-j", std::to_string(jobs)};
    args.insert(args.end(), s_batchArgs.begin(), s_batchArgs.end());
    args.insert(args.end(), input.blockOption.begin(), input.blockOption.end());
    for (std::int64_t i = 0; i < input.repeats; ++i) {
        args.push_back(input.path.string());
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void AnswerCollection(benchmark::State& state, const ProgramInput& input) {
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!RunProgram(input, jobs)) {
            state.SkipWithError("sudoku-batch failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * input.lines * input.repeats);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files = bench::PuzzleFiles(argc, argv);
    const bench::Orientations orientations = bench::OrientationOptions(argc, argv);
    if (const char* extra = bench::TakeOption(argc, argv, "batch-args"); extra != nullptr) {
        std::istringstream words(extra);
        for (std::string word; words >> word;) {
            s_batchArgs.push_back(word);
        }
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("batch-bench-" + std::to_string(getpid()));
    if (orientations.count > 0) {
        std::filesystem::create_directories(folder);
        const std::size_t written = files.size();
        for (std::size_t i = 0; i < written; ++i) {
            for (int k = 1; k <= orientations.count; ++k) {
                files.push_back(WriteRewritten(files[i], k, orientations.seed, folder));
            }
        }
    }
    // Registered benchmarks keep a reference to their input, so the list must not move.
    std::vector<ProgramInput> inputs(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!PrepareInput(files[i], inputs[i])) {
            continue;
        }
        benchmark::RegisterBenchmark(("batch/" + files[i].stem().string()).c_str(),
                                     AnswerCollection, std::cref(inputs[i]))
            ->ArgName("jobs")
            ->Arg(1)
            ->Arg(2)
            ->Arg(4)
            ->Arg(8)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
