#include "run_command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <stdexcept>

CommandRun RunCommand(const std::string& commandLine) {
    // Standard error is folded in so that a tool's warnings are part of what the test sees.
    const std::string withErrors = "{ " + commandLine + "; } 2>&1";
    // The tests run command lines as a user types them, through the shell on purpose.
    std::FILE* pipe = popen(withErrors.c_str(), "r");  // NOLINT(cert-env33-c)
    if (pipe == nullptr) {
        throw std::runtime_error("popen failed");
    }
    CommandRun run;
    std::array<char, 4096> chunk{};
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
        run.output.append(chunk.data(), got);
    }
    const int status = pclose(pipe);
    run.exitStatus = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (const char character : word) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped one and reopens it: it's becomes 'it'\''s'.
        quoted += (character == '\'') ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}
