/*
 * Translates a table of options into the two forms getopt_long wants, then hands each value found
 * to its entry's take. ParseCommandLine only reports an outcome, which Main afterwards turns into
 * output and an exit status. getopt_long keeps its state in globals, so two parses must not run at
 * the same time.
 */
#include "program/command_line.h"

#include <getopt.h>

#include <cstdio>

namespace program {
namespace {

// The message for what getopt_long returned for a bad option, ':' (an option without its value)
// or '?' (an unknown option, named by its letter or, when long, as written).
std::string OptionError(int option, char** argv) {
    if (option == ':') {
        return "option '" + std::string(argv[optind - 1]) + "' needs a value";
    }
    // A bad short letter arrives in optopt; an unknown long option leaves it 0, and its text is
    // then the argument just passed.
    return "unknown option '" +
           (optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                        : std::string(argv[optind - 1])) +
           "'";
}

}  // namespace

// Holds a reference, so `set` must outlive the returned function.
std::function<bool(const char* value, std::string& error)> Flag(bool& set) {
    return [&set](const char* /*value*/, std::string& /*error*/) {
        set = true;
        return true;
    };
}

Parsed ParseCommandLine(int argc, char** argv, const std::vector<Option>& options,
                        std::vector<std::string>& operands, std::string& error) {
    std::string letters = ":";  // ':' for an option without its value, reported by us
    std::vector<option> longOptions;
    for (const Option& own : options) {
        if (own.letter < kLongOnly) {
            letters += static_cast<char>(own.letter);
            // One colon demands a value and two make it optional: a letter j with a required value
            // adds "j:".
            letters += !own.takesValue ? "" : own.valueOptional ? "::" : ":";
        }
        const int argument = !own.takesValue     ? no_argument
                             : own.valueOptional ? optional_argument
                                                 : required_argument;
        // The long form returns the same letter as the short one, so the loop below handles both
        // alike. A long-only entry still needs a letter of its own to be found by.
        longOptions.push_back({own.name, argument, nullptr, own.letter});
    }
    letters += "hV";
    longOptions.push_back({"help", no_argument, nullptr, 'h'});
    longOptions.push_back({"version", no_argument, nullptr, 'V'});
    // getopt_long finds the end of the array by this zeroed entry.
    longOptions.push_back({nullptr, 0, nullptr, 0});
    // Silences getopt's own messages, since OptionError words them.
    opterr = 0;
    optind = 1;  // a fresh parse, also when called again
    for (;;) {
        optopt = 0;
        const int letter = getopt_long(argc, argv, letters.c_str(), longOptions.data(), nullptr);
        if (letter == -1) {
            break;
        }
        // Help and version end the parse at once: options before them have already been taken,
        // later ones are not looked at.
        if (letter == 'h') {
            return Parsed::kHelp;
        }
        if (letter == 'V') {
            return Parsed::kVersion;
        }
        const Option* own = nullptr;
        for (const Option& candidate : options) {
            own = candidate.letter == letter ? &candidate : own;
        }
        if (own == nullptr) {
            error = OptionError(letter, argv);
            return Parsed::kUsageError;
        }
        if (!own->take(own->takesValue ? optarg : nullptr, error)) {
            return Parsed::kUsageError;
        }
    }
    // GNU getopt_long by default moves operands behind the options, so they all stand from optind
    // on.
    for (int i = optind; i < argc; ++i) {
        operands.emplace_back(argv[i]);
    }
    return Parsed::kRun;
}

int Main(const Program& program, Parsed parsed, const std::string& error,
         const std::function<int()>& run) {
    switch (parsed) {
        case Parsed::kUsageError:
            std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.name,
                         error.c_str(), program.name);
            return 2;
        case Parsed::kHelp:
            std::fputs(program.help, stdout);
            return 0;
        case Parsed::kVersion:
            std::printf("%s %s\n", program.name, program.version);
            return 0;
        case Parsed::kRun:
            break;
    }
    return run();
}

}  // namespace program
