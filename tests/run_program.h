// Runs the built sudoku executable and captures what it writes to standard output.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    std::string output;
    int exitStatus = -1;  // -1 when the program did not exit normally
};

// Runs sudoku with `args` in the working directory `directory`.
ProgramRun RunSudoku(const std::vector<std::string>& args, const std::string& directory);

// Runs the program at `program` the same way, as the user `uid` in the group `gid`: for tests
// run as root that need permissions to count. The exit status is 126 when the process could not
// take that identity.
ProgramRun RunProgramAs(const std::string& program, const std::vector<std::string>& args,
                        const std::string& directory, unsigned uid, unsigned gid);

// A fresh directory under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    // Writes `bytes` to the file `name` inside the directory and returns its full path.
    // NOLINTNEXTLINE(modernize-use-nodiscard): most callers know the path already.
    std::string Write(const std::string& name, const std::string& bytes) const;

  private:
    std::string path_;
};

// The prefix that the installed_tree test installed into from a build tree of its own, as
// `cmake --install` does; tests that need it require that test's fixture.
struct InstalledTree {
    // NOLINTNEXTLINE(readability-convert-member-functions-to-static): used as `prefix.path()`.
    [[nodiscard]] std::string path() const { return SUDOKU_INSTALLED_PREFIX; }
};

// The whole output of a run that read `path` and succeeded: the start print of `rendering`, the
// lines of the solve in `solveLines`, the verdict and the final print of `finalRendering`.
std::string SuccessfulRun(const std::string& path, int size, const std::string& rendering,
                          const std::string& solveLines, bool checkedOk,
                          const std::string& finalRendering);

// The whole output of a run whose reader rejected `path` with `message`.
std::string FailedRun(const std::string& path, const std::string& message);
