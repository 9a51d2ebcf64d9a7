/*
 * Runs the program through a shell inside a temporary directory, with a file for each standard
 * stream, and reads both outputs back while that directory object is still alive.
 */
#include "batch_run.h"

#include "read_file.h"
#include "run_command.h"
#include "run_program.h"

BatchRun RunBatch(const std::vector<std::string>& args, const std::string& input) {
    const TempDir dir;
    const std::string in = dir.Write("in.txt", input);
    std::string command =
        "cd " + ShellQuoted(dir.path()) + " && " + ShellQuoted(SUDOKU_BATCH_EXECUTABLE);
    for (const std::string& arg : args) {
        command += " " + ShellQuoted(arg);
    }
    // Relative names work because the command begins by changing into the directory.
    command += " <in.txt >out.txt 2>err.txt";
    BatchRun run;
    run.exitStatus = RunCommand(command).exitStatus;
    run.out = ReadFile(dir.path() + "/out.txt");
    run.err = ReadFile(dir.path() + "/err.txt");
    return run;
}
