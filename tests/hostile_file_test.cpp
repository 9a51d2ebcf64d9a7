// The whole program on paths that name no readable puzzle file, on awkward path names, and on
// files far larger than any grid.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "expected_output.h"
#include "run_program.h"
#include "test_grids.h"

namespace {

const std::string kUnsupportedZero = "Error: unsupported size(0) 6,9,12,16 square required\n";

struct PathCase {
    std::string name;
    std::string path;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// A directory has no data to read, a FIFO without a writer and /dev/null have none to give, so
// they read like an empty file, and so does a path that cannot be opened at all.
class PathWithoutAFile : public testing::TestWithParam<PathCase> {};

TEST_P(PathWithoutAFile, ReadsLikeAnEmptyFile) {
    const PathCase& c = GetParam();
    const TempDir dir;
    std::filesystem::create_directory(dir.path() + "/directory");
    ASSERT_EQ(mkfifo((dir.path() + "/fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop", dir.path() + "/loop");
    std::filesystem::create_symlink("nowhere", dir.path() + "/dangling");
    dir.Write("p.txt", SolvedGridFile(3, 3));
    const ProgramRun run = RunSudoku({c.path}, dir.path());
    EXPECT_EQ(run.output, FailedRun(c.path, kUnsupportedZero));
    EXPECT_EQ(run.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, PathWithoutAFile,
    testing::Values(PathCase{"Directory", "directory"},
                    // Opening a FIFO that no one writes to must not wait for a writer.
                    PathCase{"FifoWithoutWriter", "fifo"}, PathCase{"DevNull", "/dev/null"},
                    PathCase{"Missing", "no such file.txt"}, PathCase{"EmptyPath", ""},
                    PathCase{"InsideARegularFile", "p.txt/inside"},
                    PathCase{"NameTooLong", std::string(300, 'n')}, PathCase{"SymlinkLoop", "loop"},
                    PathCase{"DanglingSymlink", "dangling"}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// Root reads every file, so run as root the test runs a copy of the program as the user nobody,
// in a folder that user may enter.
TEST(Hostile, FileWithoutReadPermission) {
    const TempDir dir;
    const std::string path = dir.Write("locked.txt", SolvedGridFile(3, 3));
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    ProgramRun run;
    if (geteuid() != 0) {
        run = RunSudoku({"locked.txt"}, dir.path());
    } else {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr) {
            GTEST_SKIP() << "run as root, which reads every file, and there is no user nobody "
                            "to run the program as";
        }
        const std::string program = dir.path() + "/sudoku";
        std::filesystem::copy_file(SUDOKU_EXECUTABLE, program);
        ASSERT_EQ(chmod(dir.path().c_str(), 0711), 0);
        ASSERT_EQ(chmod(program.c_str(), 0755), 0);
        run = RunProgramAs(program, {"locked.txt"}, dir.path(), nobody->pw_uid, nobody->pw_gid);
        if (run.exitStatus == 126) {
            GTEST_SKIP() << "run as root, which reads every file, and the user nobody cannot be "
                            "taken on here";
        }
    }
    EXPECT_EQ(run.output, FailedRun("locked.txt", kUnsupportedZero));
    EXPECT_EQ(run.exitStatus, 0);
}

// The path is handed on unchanged and printed as it is, whatever bytes it holds.
class AwkwardPathName : public testing::TestWithParam<PathCase> {};

TEST_P(AwkwardPathName, ReadAndEchoedUnchanged) {
    const PathCase& c = GetParam();
    const TempDir dir;
    const std::filesystem::path full = std::filesystem::path(dir.path()) / c.path;
    std::filesystem::create_directories(full.parent_path());
    dir.Write(c.path, SolvedGridFile(3, 3));
    const ProgramRun run = RunSudoku({c.path}, dir.path());
    EXPECT_EQ(run.output, SuccessfulRun(c.path, 9, kNine, kAlreadyFull, true, kNine));
    EXPECT_EQ(run.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, AwkwardPathName,
    testing::Values(PathCase{"Spaces", " a puzzle file .txt"},
                    PathCase{"SpacesInADirectory", "my puzzles/nine by nine.txt"},
                    PathCase{"NonAscii",
                             "r\xC3\xA4tsel/gr\xC3\xAF"
                             "d \xE6\x95\xB0\xE7\x8B\xAC.txt"},
                    PathCase{"NotUtf8", "\xFF\xFE\x80.txt"},
                    PathCase{"PercentSigns", "%s %d %n.txt"}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// 50 MB of markers before the first row: read through, the last of each letter wins.
TEST(Hostile, FiftyMegabytesOfMarkersBeforeTheFirstRow) {
    const TempDir dir;
    constexpr std::size_t kMarkerBytes = 50'000'000;
    std::string file = "x9Y7";
    while (file.size() < kMarkerBytes) {
        file += file;  // doubling keeps building 50 MB cheap in unoptimised builds
    }
    file.resize(kMarkerBytes);
    file += "x3y2\n" + SolvedGridFile(3, 2);
    dir.Write("p.txt", file);
    const ProgramRun run = RunSudoku({"p.txt"}, dir.path());
    EXPECT_EQ(run.output, SuccessfulRun("p.txt", 6, kSixWide, kAlreadyFull, true, kSixWide));
    EXPECT_EQ(run.exitStatus, 0);
}

}  // namespace
