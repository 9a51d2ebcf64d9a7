// `cmake --install` into a fresh prefix gives a working program, its manual page and README.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "read_file.h"
#include "run_command.h"
#include "run_program.h"

namespace {

TEST(Install, ProgramAndManPageUnderThePrefix) {
    // Installed from a build tree of its own, so the user's install manifest stays as it is.
    const InstalledTree prefix;

    const std::string manPage = ReadFile(prefix.path() + "/share/man/man1/sudoku.1");
    EXPECT_FALSE(manPage.empty());
    EXPECT_EQ(manPage, ReadFile(SUDOKU_SOURCE_DIR "/man/sudoku.1"));
    // The manual page sends its readers to the README for the full tables.
    EXPECT_EQ(ReadFile(prefix.path() + "/share/doc/sudoku/README.md"),
              ReadFile(SUDOKU_SOURCE_DIR "/README.md"));

    const CommandRun installed =
        RunCommand("cd " + ShellQuoted(SUDOKU_SOURCE_DIR) + " && " +
                   ShellQuoted(prefix.path() + "/bin/sudoku") + " examples/9x9.txt");
    EXPECT_EQ(installed.exitStatus, 0);
    EXPECT_NE(installed.output.find("\nPUZZLE CHECKED OK\n"), std::string::npos)
        << installed.output;
    EXPECT_EQ(installed.output, RunSudoku({"examples/9x9.txt"}, SUDOKU_SOURCE_DIR).output);
}

// The README's line of its code block that starts with `start`, without its line feed.
std::string ReadmeLine(const std::string& start) {
    const std::string readme = ReadFile(SUDOKU_SOURCE_DIR "/README.md");
    const std::size_t at = readme.find("\n" + start);
    if (at == std::string::npos) {
        return "";
    }
    return readme.substr(at + 1, readme.find('\n', at + 1) - at - 1);
}

// A copy of the source tree without its build trees, as a fresh checkout has it.
void CopySources(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(SUDOKU_SOURCE_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name != "build" && name != ".git") {
            fs::copy(entry.path(), to / name,
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        }
    }
}

// The README's first command, which builds only what a user runs, followed by its install line,
// both as written, in a fresh copy of the sources, with HOME pointing at an empty directory.
TEST(Install, ReadmeInstallLineWorksRightAfterTheFirstCommand) {
    const std::string dependencies = "scripts/install-dependencies && ";
    const std::string firstCommand = ReadmeLine(dependencies + "cmake --preset default && ");
    const std::string installLine = ReadmeLine("cmake --install ");
    ASSERT_NE(firstCommand, "");
    ASSERT_EQ(installLine, "cmake --install build/default --prefix ~/.local");

    const TempDir sources;
    const TempDir home;
    CopySources(sources.path());
    // Installing packages is no business of a test; what the suite needs is present.
    const std::string path =
        std::filesystem::path(SUDOKU_CMAKE_COMMAND).parent_path().string() + ":$PATH";
    const std::string environment = "cd " + ShellQuoted(sources.path()) +
                                    " && export HOME=" + ShellQuoted(home.path()) +
                                    " PATH=" + path + " && ";
    const CommandRun build =
        RunCommand(environment + firstCommand.substr(dependencies.size()) + " >/dev/null");
    ASSERT_EQ(build.exitStatus, 0) << build.output;

    const CommandRun install = RunCommand(environment + installLine);
    ASSERT_EQ(install.exitStatus, 0) << install.output;
    const std::string local = home.path() + "/.local";
    for (const char* page : {"sudoku.1", "sudoku-batch.1", "sudoku-generate.1"}) {
        EXPECT_EQ(ReadFile(local + "/share/man/man1/" + page),
                  ReadFile(std::string(SUDOKU_SOURCE_DIR "/man/") + page))
            << page;
    }
    EXPECT_EQ(ReadFile(local + "/share/doc/sudoku/README.md"),
              ReadFile(SUDOKU_SOURCE_DIR "/README.md"));
    const CommandRun solve = RunCommand("cd " + ShellQuoted(SUDOKU_SOURCE_DIR) + " && " +
                                        ShellQuoted(local + "/bin/sudoku") + " examples/9x9.txt");
    EXPECT_EQ(solve.output, RunSudoku({"examples/9x9.txt"}, SUDOKU_SOURCE_DIR).output);
    const CommandRun answer =
        RunCommand("cd " + ShellQuoted(SUDOKU_SOURCE_DIR) + " && " +
                   ShellQuoted(local + "/bin/sudoku-batch") + " examples/collection.lines");
    EXPECT_EQ(answer.exitStatus, 0) << answer.output;
    EXPECT_EQ(
        answer.output.substr(answer.output.find('\n') + 1, 82),
        "683475192572891346914623785267189534851234679439567821346752918728916453195348267\n");
}

}  // namespace

namespace {

// A configure with a compiler that is not there stops before looking at it, so that the cache it
// leaves holds nothing a configure after the compiler is installed would keep.
TEST(Configure, AMissingCompilerLeavesNothingBehind) {
    const TempDir build;
    const CommandRun configure = RunCommand(
        ShellQuoted(SUDOKU_CMAKE_COMMAND) + " -S " + ShellQuoted(SUDOKU_SOURCE_DIR) + " -B " +
        ShellQuoted(build.path()) + " -DCMAKE_CXX_COMPILER=sudoku-no-such-compiler++ 2>&1");
    EXPECT_NE(configure.exitStatus, 0);
    EXPECT_NE(configure.output.find("The compiler sudoku-no-such-compiler++ is missing"),
              std::string::npos)
        << configure.output;
    EXPECT_EQ(ReadFile(build.path() + "/CMakeCache.txt").find("CMAKE_EXECUTABLE_FORMAT"),
              std::string::npos);
}

}  // namespace
