// sudoku-batch --shard K/N: the shares of the inputs, answered one by one and joined in order,
// are the answers of the whole run, messages and their line numbers too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_run.h"
#include "read_file.h"
#include "run_program.h"

namespace {

const std::string kEasy =
    "083400090070001000010620000000089500801000000039000020040700008000016003005300000";
const std::string kSeveral =
    "800000000095000000076000000000426798000571243000893165000000916000030487000010532";

// Inputs with every kind of line: puzzles, comments, blank lines, CR LF ends, bad lines, a
// long copied line, a last line without a line feed, an empty file and a missing one.
std::vector<std::string> Inputs(const TempDir& dir) {
    std::string first;
    for (int i = 0; i < 40; ++i) {
        first += (i % 3 == 0 ? kEasy : kSeveral) + (i % 5 == 0 ? "\r\n" : "\n");
        if (i % 7 == 0) {
            first += "# comment " + std::to_string(i) + "\n\n";
        }
        if (i % 11 == 0) {
            first += kEasy.substr(2) + " short\n";
        }
    }
    first += "#" + std::string(6000, 'x') + "\n";
    return {dir.Write("first.txt", first), dir.Write("empty.txt", ""), dir.path() + "/missing.txt",
            dir.Write("last.txt", kSeveral + "\n" + kEasy)};
}

TEST(BatchShard, SharesJoinedAreTheWhole) {
    const TempDir dir;
    std::vector<std::string> args = {"--check"};
    for (const std::string& input : Inputs(dir)) {
        args.push_back(input);
    }
    const BatchRun whole = RunBatch(args, "");
    ASSERT_EQ(whole.exitStatus, 1);
    ASSERT_NE(whole.err.find("first.txt:4: wrong length: 79"), std::string::npos) << whole.err;
    for (const int count : {1, 2, 3, 7, 64, 300}) {
        std::string out;
        std::string err;
        int failed = 0;
        for (int index = 1; index <= count; ++index) {
            std::vector<std::string> shard = args;
            shard.insert(shard.begin(),
                         "--shard=" + std::to_string(index) + "/" + std::to_string(count));
            const BatchRun run = RunBatch(shard, "");
            out += run.out;
            err += run.err;
            failed += run.exitStatus == 1 ? 1 : 0;
            ASSERT_TRUE(run.exitStatus == 0 || run.exitStatus == 1) << run.err;
        }
        EXPECT_EQ(out, whole.out) << count << " shares";
        EXPECT_EQ(err, whole.err) << count << " shares";
        EXPECT_GE(failed, 1) << count << " shares";
    }
}

TEST(BatchShard, RefusesWhatItCannotSplit) {
    const TempDir dir;
    const std::string file = dir.Write("p.txt", kEasy + "\n");
    const std::string hint = "Try 'sudoku-batch --help' for more information.\n";
    const std::string range = "the shard must be K/N with 1 <= K <= N <= 1000000, such as 2/8: '";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--shard", "0/2", file}, range + "0/2'"},
        {{"--shard", "3/2", file}, range + "3/2'"},
        {{"--shard", "1/0", file}, range + "1/0'"},
        {{"--shard", "1/1000001", file}, range + "1/1000001'"},
        {{"--shard", "1/2x", file}, range + "1/2x'"},
        {{"--shard", "-1/2", file}, range + "-1/2'"},
        {{"--shard", "/2", file}, range + "/2'"},
        {{"--shard", "1/2"}, "--shard splits regular files only, and standard input is none"},
        {{"--shard", "1/2", file, "-"},
         "--shard splits regular files only, and standard input is none"},
        {{"--shard", "2/3", dir.path()},
         "--shard splits regular files only, and '" + dir.path() + "' is none"},
    };
    for (const auto& [args, message] : cases) {
        const BatchRun run = RunBatch(args, kEasy + "\n");
        EXPECT_EQ(run.exitStatus, 2) << args[1];
        EXPECT_EQ(run.out, "") << args[1];
        EXPECT_EQ(run.err, "sudoku-batch: " + message + ("\n" + hint)) << args[1];
    }
    // One share of one is the whole, standard input included.
    EXPECT_EQ(RunBatch({"--shard", "1/1", "--check"}, kEasy + "\n").out, "unique\n");
}

}  // namespace
