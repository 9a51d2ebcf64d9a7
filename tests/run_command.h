// Runs a shell command line for tests that drive tools other than sudoku itself.
#pragma once

#include <string>

struct CommandRun {
    std::string output;   // standard output and standard error, interleaved
    int exitStatus = -1;  // -1 when the command did not exit normally
};

// Runs `commandLine` with /bin/sh.
CommandRun RunCommand(const std::string& commandLine);

// `word` quoted so that the shell passes it on as one argument, unchanged.
std::string ShellQuoted(const std::string& word);
