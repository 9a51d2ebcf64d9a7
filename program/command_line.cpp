/*
 * Sets up getopt's globals for a parse and builds error texts as strings for the caller to use.
 * OptionError reads those globals, so call it before getopt_long runs again.
 */
#include "program/command_line.h"

#include <getopt.h>

#include <thread>

namespace program {

int DefaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

void StartOptions() {
    opterr = 0;
    optind = 1;
}

std::string OptionError(int option, char** argv) {
    if (option == ':') {
        return "option '" + std::string(argv[optind - 1]) + "' needs a value";
    }
    // With optopt 0 there is no letter to name, so the argument before optind is quoted.
    return "unknown option '" +
           (optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                        : std::string(argv[optind - 1])) +
           "'";
}

std::string JobsError(const std::string& value) {
    return "the jobs must be a whole number from 1 to " + std::to_string(kMaxJobs) + ": '" + value +
           "'";
}

}  // namespace program
