/*
 * Starts a program in a forked child, with a pipe as its standard input and a pseudo-terminal as
 * its standard error, and gathers what it draws. WaitFor and Wait both read through ReadTerminal,
 * which appends to one string that is never cleared. Wait reaps the child and sets ended_, which
 * tells the destructor that nothing is left to kill.
 */
#include "program_on_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <stdexcept>

#include "read_file.h"

namespace {

constexpr unsigned kRunSecondsLimit = 60;

}  // namespace

ProgramOnTerminal::ProgramOnTerminal(std::string program, const std::vector<std::string>& args,
                                     Output output) {
    int slave = -1;
    if (openpty(&terminal_fd_, &slave, nullptr, nullptr, nullptr) != 0) {
        throw std::runtime_error("openpty failed");
    }
    int pipeEnds[2] = {-1, -1};
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    char pattern[] = "/tmp/sudoku-program-out-XXXXXX";
    const int outputFile = mkstemp(pattern);
    if (outputFile < 0) {
        throw std::runtime_error("mkstemp failed");
    }
    outputPath_ = pattern;
    child_ = fork();
    if (child_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child_ == 0) {
        dup2(pipeEnds[0], STDIN_FILENO);
        dup2(output == Output::kFile ? outputFile : slave, STDOUT_FILENO);
        dup2(slave, STDERR_FILENO);
        // The child must not keep the pipe's write end: while a copy is open, its standard input
        // never reaches an end, even after CloseInput.
        for (const int fd : {pipeEnds[0], pipeEnds[1], outputFile, slave, terminal_fd_}) {
            close(fd);
        }
        alarm(kRunSecondsLimit);  // a hanging run fails its test instead of stalling the suite
        std::vector<std::string> copies = args;
        std::vector<char*> argv{program.data()};
        for (std::string& arg : copies) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    close(pipeEnds[0]);
    close(outputFile);
    close(slave);  // the terminal ends when the program has closed its side
    input_ = pipeEnds[1];
}

ProgramOnTerminal::~ProgramOnTerminal() {
    // After Wait the child is reaped and its process number may be reused, so it must not be
    // signalled again.
    if (!ended_) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    CloseInput();
    close(terminal_fd_);
    unlink(outputPath_.c_str());
}

void ProgramOnTerminal::WriteInput(const std::string& bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the bytes, so each turn goes on from `done`.
        const ssize_t written = write(input_, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            throw std::runtime_error("writing the input failed");
        }
        done += static_cast<std::size_t>(written);
    }
}

void ProgramOnTerminal::CloseInput() {
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
}

bool ProgramOnTerminal::ReadTerminal(int milliseconds) {
    pollfd ready{terminal_fd_, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) <= 0) {
        // A timeout is not the end: true only means that the terminal may still give more.
        return true;
    }
    char chunk[4096];
    const ssize_t got = read(terminal_fd_, chunk, sizeof chunk);
    if (got <= 0) {
        return false;  // EIO: no one holds the terminal's other side any more
    }
    terminal_.append(chunk, static_cast<std::size_t>(got));
    return true;
}

bool ProgramOnTerminal::WaitFor(const std::string& text, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Searches all that was drawn so far, so text split between two reads, or drawn before the
    // call, is found.
    while (terminal_.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end || !ReadTerminal(100)) {
            return false;
        }
    }
    return true;
}

std::string ProgramOnTerminal::output() const {
    return ReadFile(outputPath_);
}

void ProgramOnTerminal::Signal(int number) const {
    kill(child_, number);
}

int ProgramOnTerminal::Wait() {
    // Closing the input lets a program that reads to its end finish; draining the terminal before
    // waitpid keeps it from blocking on a full one.
    CloseInput();
    while (ReadTerminal(1000)) {
    }
    int status = 0;
    waitpid(child_, &status, 0);
    ended_ = true;
    return status;
}

TwoTerminals::TwoTerminals() {
    for (int i = 0; i < 2; ++i) {
        if (openpty(&master[i], &slave[i], nullptr, nullptr, nullptr) != 0) {
            throw std::runtime_error("openpty failed");
        }
    }
}

TwoTerminals::~TwoTerminals() {
    for (int i = 0; i < 2; ++i) {
        close(master[i]);
        close(slave[i]);
    }
}
