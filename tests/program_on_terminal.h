// Runs one of the programs with its standard error on a pseudo-terminal, as from a user's shell,
// to see what it draws there.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ProgramOnTerminal {
  public:
    enum class Output { kFile, kSameTerminal };

    // Starts the executable `program` with `args`; its standard input is a pipe fed by
    // WriteInput, its standard output a file or the same terminal.
    ProgramOnTerminal(std::string program, const std::vector<std::string>& args, Output output);
    ~ProgramOnTerminal();
    ProgramOnTerminal(const ProgramOnTerminal&) = delete;
    ProgramOnTerminal& operator=(const ProgramOnTerminal&) = delete;

    void WriteInput(const std::string& bytes) const;
    void CloseInput();
    // Reads what the program draws on the terminal until `text` is among it; false when it is
    // not there within `seconds`.
    bool WaitFor(const std::string& text, int seconds);
    void Signal(int number) const;
    // Reads the terminal to the program's end and returns its wait status.
    int Wait();

    // Everything drawn on the terminal so far.
    [[nodiscard]] const std::string& terminal() const { return terminal_; }
    // What the program wrote to standard output, when that is a file.
    [[nodiscard]] std::string output() const;

  private:
    bool ReadTerminal(int milliseconds);  // false at the terminal's end

    pid_t child_ = -1;
    int terminal_fd_ = -1;  // the master side
    int input_ = -1;
    std::string outputPath_;
    std::string terminal_;
    bool ended_ = false;
};

// The terminals standard error and standard output are, as a test opens them: two pseudo-
// terminals, their slave sides.
struct TwoTerminals {
    TwoTerminals();
    ~TwoTerminals();
    TwoTerminals(const TwoTerminals&) = delete;
    TwoTerminals& operator=(const TwoTerminals&) = delete;
    int master[2] = {-1, -1};
    int slave[2] = {-1, -1};
};
