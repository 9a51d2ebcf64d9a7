// The command line both companion programs share: the same texts of numbers, jobs and block
// shapes accepted and refused alike, with the same messages, and the same usage errors.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "program/option_values.h"
#include "run_command.h"

namespace {

// One of the programs under test. The executable is a path set by the build, and the name is also
// the prefix its error messages must carry.
struct Companion {
    const char* name;
    const char* executable;
    const char* nothingToDo;  // the operands and input with which an accepted run does nothing
};

const Companion kCompanions[] = {
    {"sudoku-batch", SUDOKU_BATCH_EXECUTABLE, "</dev/null"},
    {"sudoku-generate", SUDOKU_GENERATE_EXECUTABLE, "0"},
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter.
void PrintTo(const Companion& companion, std::ostream* os) {
    *os << companion.name;
}

// One set of options with the outcome both programs must give. A message that begins with a quote
// is only the end of the block shape message; the test puts kShapes before it.
struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;  // empty: accepted
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kShapes =
    "the block shape must be 3x2, 2x3, 6x1 or 1x6 (6x6), 3x3 (9x9), 4x3, 3x4, 6x2, 2x6, 12x1 or "
    "1x12 (12x12) or 4x4 (16x16): ";

// The names end up in test names, so they must be unique and hold only letters, digits and
// underscores.
const UsageCase kCases[] = {
    {"jobs", {"-j", "3"}, ""},
    {"jobs_long", {"--jobs=1024"}, ""},
    {"jobs_leading_zero", {"-j", "02"}, ""},
    {"jobs_zero", {"-j", "0"}, "the jobs must be a whole number from 1 to 1024: '0'"},
    {"jobs_too_many", {"-j", "1025"}, "the jobs must be a whole number from 1 to 1024: '1025'"},
    {"jobs_space", {"-j", " 2"}, "the jobs must be a whole number from 1 to 1024: ' 2'"},
    {"jobs_plus", {"-j", "+2"}, "the jobs must be a whole number from 1 to 1024: '+2'"},
    {"jobs_minus", {"-j", "-2"}, "the jobs must be a whole number from 1 to 1024: '-2'"},
    {"jobs_trailing", {"-j", "2x"}, "the jobs must be a whole number from 1 to 1024: '2x'"},
    {"jobs_empty", {"--jobs="}, "the jobs must be a whole number from 1 to 1024: ''"},
    {"jobs_past_64_bits",
     {"-j", "18446744073709551617"},
     "the jobs must be a whole number from 1 to 1024: '18446744073709551617'"},
    {"block_six", {"--block", "2x3"}, ""},
    {"block_upper_case", {"--block", "3X2"}, ""},
    {"block_square_nine", {"--block", "3x3"}, ""},
    {"block_square_sixteen", {"-b", "4x4"}, ""},
    {"block_flat", {"--block=6x2"}, ""},
    {"block_leading_zeros", {"--block", "03x02"}, "'03x02'"},
    {"block_sign", {"--block", "+3x2"}, "'+3x2'"},
    {"block_space", {"--block", "3x2 "}, "'3x2 '"},
    {"block_no_such_shape", {"--block", "5x5"}, "'5x5'"},
    {"block_not_a_shape", {"--block", "3"}, "'3'"},
    {"unknown_long", {"--frobnicate"}, "unknown option '--frobnicate'"},
    {"unknown_short", {"-Q"}, "unknown option '-Q'"},
    {"missing_value", {"--jobs"}, "option '--jobs' needs a value"},
    {"missing_short_value", {"-b"}, "option '-b' needs a value"},
};

// Each test takes one companion and one case, so every row of kCases runs against both programs.
class SharedCommandLine : public testing::TestWithParam<std::tuple<Companion, UsageCase>> {};

TEST_P(SharedCommandLine, AcceptedOrRefusedAlike) {
    const auto& [companion, c] = GetParam();
    // The operand first, so that an option missing its value does not take it.
    std::string command = ShellQuoted(companion.executable) + " " + companion.nothingToDo;
    // Quoting keeps arguments such as " 2" and "3x2 " whole through the shell. Options may follow
    // "</dev/null", as the shell takes a redirection out wherever it stands.
    for (const std::string& argument : c.arguments) {
        command += " " + ShellQuoted(argument);
    }
    // Standard error joins standard output, so the comparisons below cover what is printed on
    // either.
    const CommandRun run = RunCommand(command + " 2>&1");
    std::string message = c.message;
    if (message.empty()) {
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.output, "");
        return;
    }
    // For "'5x5'" the expected text becomes kShapes followed by '5x5'. No complete message in the
    // table begins with a quote.
    if (message.front() == '\'') {
        message = kShapes + message;
    }
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, std::string(companion.name) + ": " + message + "\nTry '" +
                              companion.name + " --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(Table, SharedCommandLine,
                         testing::Combine(testing::ValuesIn(kCompanions),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             // A test name cannot hold the program's hyphen, so only the part
                             // after it is kept: "sudoku-batch" with "jobs_zero" gives
                             // "batch_jobs_zero".
                             std::string name = std::get<0>(info.param).name;
                             name = name.substr(name.find('-') + 1);
                             return name + "_" + std::get<1>(info.param).name;
                         });

// The default jobs are the CPUs the process may run on, as taskset or a container's CPU set
// leave them, not all the machine's.
TEST(DefaultJobs, AreTheCpusOfTheAffinityMask) {
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(program::DefaultJobs(), CPU_COUNT(&all));
    // A count above what the mask offers is skipped, so on a single CPU only the first round runs.
    for (const int wanted : {1, 2}) {
        if (CPU_COUNT(&all) < wanted) {
            continue;
        }
        // In a child, so that the tests' own process keeps its CPUs.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            cpu_set_t some;
            CPU_ZERO(&some);
            // Takes the lowest CPUs of the current mask, not simply 0 and 1, which the process may
            // not be allowed to use: from {2, 3, 5}, two wanted gives {2, 3}.
            for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < wanted; ++cpu) {
                if (CPU_ISSET(cpu, &all)) {
                    CPU_SET(cpu, &some);
                    ++kept;
                }
            }
            // The child reports its job count as its exit status; 99 marks a failed call and
            // matches neither wanted count. _exit leaves at once, so the child neither runs the
            // remaining tests nor flushes output buffers copied from the parent.
            _exit(sched_setaffinity(0, sizeof some, &some) == 0 ? program::DefaultJobs() : 99);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The exit status means something only if the child exited normally, so that is tested
        // first; a child ended by a signal fails here.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == wanted) << status;
    }
}

}  // namespace
