// The command line as sudoku-batch and sudoku-generate read it. Each program lists its own
// options in a table; the kit parses them with getopt_long, adds --help and --version, words the
// errors alike, and runs the program or says why not. An option is one entry of the table.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace program {

enum class Parsed { kRun, kHelp, kVersion, kUsageError };

// One option of a program's own: `--name` and `-letter`, with a value or without; a letter of
// kLongOnly or above gives the option its long name only. `take` gets
// the value (null for an option without one) and returns false, with the reason in `error`,
// when the value will not do.
inline constexpr int kLongOnly = 256;

struct Option {
    const char* name;
    int letter;
    bool takesValue;
    std::function<bool(const char* value, std::string& error)> take;
    bool valueOptional = false;  // `--name=value` or `--name` alone, which gives `take` null
};

// The `take` of an option without a value that only sets `set`.
std::function<bool(const char* value, std::string& error)> Flag(bool& set);

// Parses `argv` against `options`, -h/--help and -V/--version; the arguments that are no options
// go to `operands`, in order. On kUsageError `error` says what is wrong.
Parsed ParseCommandLine(int argc, char** argv, const std::vector<Option>& options,
                        std::vector<std::string>& operands, std::string& error);

struct Program {
    const char* name;     // as messages start, "sudoku-batch"
    const char* version;  // as --version prints it after the name
    const char* help;     // the text of --help
};

// The end of an entry point: for kUsageError the message and a hint on standard error and status
// 2; for kHelp and kVersion their text and 0; for kRun what `run` returns.
int Main(const Program& program, Parsed parsed, const std::string& error,
         const std::function<int()>& run);

}  // namespace program
