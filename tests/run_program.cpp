/*
 * Forks a child whose standard output goes into a pipe, reads that pipe to its end, then reaps the
 * child for its exit status. The two public runners differ only in whether the child changes
 * identity before it executes the program. The remaining functions give tests a scratch directory
 * and build the exact text a run is expected to print.
 */
#include "run_program.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr unsigned kRunSecondsLimit = 60;

// Runs `program`; as `uid` and `gid` when `identity` is true.
ProgramRun Run(const std::string& program, const std::vector<std::string>& args,
               const std::string& directory, bool identity, uid_t uid, gid_t gid) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        // Only standard output is redirected; standard error stays the test's own and never
        // reaches `output`.
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (chdir(directory.c_str()) != 0) {
            // `_exit` skips the exit handlers and stdio buffers copied from the parent, which
            // would otherwise run or be flushed twice.
            _exit(127);
        }
        // The user goes last: once root is given up, changing the groups would be refused.
        if (identity && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) {
            _exit(126);
        }
        // A run that hangs is ended by the alarm, which survives exec, and so fails its test
        // instead of stalling the suite.
        alarm(kRunSecondsLimit);
        std::vector<char*> argv;
        std::string path = program;
        argv.push_back(path.data());
        // `execv` wants mutable pointers, so they point into copies that live until the call.
        std::vector<std::string> copies = args;
        for (std::string& arg : copies) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    // While the parent held this write end open, `read` would never report the end of output.
    close(pipeEnds[1]);
    ProgramRun run;
    std::array<char, 4096> chunk{};
    ssize_t got = 0;
    // Reading comes before `waitpid`, since a child that fills the pipe blocks until someone
    // drains it.
    while ((got = read(pipeEnds[0], chunk.data(), chunk.size())) > 0) {
        run.output.append(chunk.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal, the alarm's included, gives -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

ProgramRun RunSudoku(const std::vector<std::string>& args, const std::string& directory) {
    return Run(SUDOKU_EXECUTABLE, args, directory, false, 0, 0);
}

ProgramRun RunProgramAs(const std::string& program, const std::vector<std::string>& args,
                        const std::string& directory, unsigned uid, unsigned gid) {
    return Run(program, args, directory, true, uid, gid);
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sudoku-test-XXXXXX").string();
    // `mkdtemp` overwrites the X's in place, so `pattern` then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::string full = path_ + "/" + name;
    std::ofstream out(full, std::ios::binary);
    out << bytes;
    return full;
}

std::string SuccessfulRun(const std::string& path, int size, const std::string& rendering,
                          const std::string& solveLines, bool checkedOk,
                          const std::string& finalRendering) {
    return "FILE OPEN " + path + "\nOpen success size=" + std::to_string(size) + "\nStart:\n" +
           rendering + solveLines + (checkedOk ? "PUZZLE CHECKED OK\n" : "PUZZLE CHECK FAILED\n") +
           "Finished:\n" + finalRendering;
}

// `message` must end its own line, as the closing text follows it directly.
std::string FailedRun(const std::string& path, const std::string& message) {
    return "FILE OPEN " + path + "\n" + message + "Open failed, exit.\n";
}
