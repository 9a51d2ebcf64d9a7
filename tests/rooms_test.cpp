// The code's own includes against the map of rooms in docs/architecture.md: every folder with
// code is on the map, and every include goes to the room itself or to one its row allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "read_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SUDOKU_SOURCE_DIR;

// The rooms one table cell names: "`tests/`, `bench/`" gives both; "—" gives none.
std::vector<std::string> RoomsIn(const std::string& cell) {
    std::vector<std::string> rooms;
    const std::regex room("`([a-z_/]+/)`");
    for (std::sregex_iterator at(cell.begin(), cell.end(), room), end; at != end; ++at) {
        rooms.push_back((*at)[1]);
    }
    return rooms;
}

struct Map {
    std::map<std::string, std::set<std::string>> allowed;  // room: the rooms it may include
    std::set<std::string> anyRoom;                         // rooms that may include any room
};

Map ReadMap() {
    std::istringstream doc(ReadFile((kSource / "docs/architecture.md").string()));
    Map map;
    bool inRooms = false;
    for (std::string line; std::getline(doc, line);) {
        if (line.rfind("## ", 0) == 0) {
            inRooms = line == "## The rooms";
            continue;
        }
        if (!inRooms || line.rfind("| `", 0) != 0) {
            continue;
        }
        const std::size_t second = line.find(" | ");
        const std::size_t last = line.rfind(" | ");
        const std::string mayInclude = line.substr(last + 3);
        for (const std::string& room : RoomsIn(line.substr(0, second))) {
            if (mayInclude.find("any room") != std::string::npos) {
                map.anyRoom.insert(room);
            }
            const std::vector<std::string> targets = RoomsIn(mayInclude);
            map.allowed[room] = {targets.begin(), targets.end()};
        }
    }
    return map;
}

// The room of a path of the source tree: the longest room on the map that it lies in.
std::string RoomOf(const Map& map, const std::string& path) {
    std::string room;
    for (const auto& [name, allowed] : map.allowed) {
        if (path.rfind(name, 0) == 0 && name.size() > room.size()) {
            room = name;
        }
    }
    return room;
}

bool IsCode(const fs::path& path) {
    return path.extension() == ".cpp" || path.extension() == ".h";
}

// Every file of code below the top folders of the source tree but build trees and hidden ones.
std::vector<std::string> CodeFiles() {
    std::vector<std::string> files;
    for (const fs::directory_entry& top : fs::directory_iterator(kSource)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.front() == '.' || name == "build") {
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path())) {
            if (entry.is_regular_file() && IsCode(entry.path())) {
                files.push_back(entry.path().lexically_relative(kSource).generic_string());
            }
        }
    }
    return files;
}

// The paths of the file's includes in quotes that name a folder ("grid/grid.h").
std::vector<std::string> IncludedPaths(const std::string& file) {
    std::istringstream text(ReadFile((kSource / file).string()));
    std::vector<std::string> paths;
    const std::regex include(R"re(^#include "([^"]*/[^"]*)")re");
    std::smatch match;
    for (std::string line; std::getline(text, line);) {
        if (std::regex_search(line, match, include)) {
            paths.push_back(match[1]);
        }
    }
    return paths;
}

TEST(Rooms, EveryIncludeGoesWhereTheMapAllows) {
    const Map map = ReadMap();
    ASSERT_GE(map.allowed.size(), 10U) << "no table of rooms in docs/architecture.md";
    const std::vector<std::string> files = CodeFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string room = RoomOf(map, file);
        ASSERT_FALSE(room.empty()) << file << " lies in no room of docs/architecture.md";
        for (const std::string& path : IncludedPaths(file)) {
            const std::string target = RoomOf(map, path);
            if (target == room) {
                continue;
            }
            EXPECT_FALSE(target.empty()) << file << " includes " << path << ", in no room";
            const bool allowed = map.allowed.at(room).contains(target) ||
                                 (map.anyRoom.contains(room) && !map.anyRoom.contains(target));
            EXPECT_TRUE(allowed) << file << " (" << room << ") includes " << path << " (" << target
                                 << "), which its row of the map does not allow";
        }
    }
}

// The process-wide block shape is for the single-puzzle path: code that may run on several
// threads takes the shape as arguments.
TEST(Rooms, OnlyTheSinglePuzzlePathReadsTheProcessWideBlockShape) {
    const Map map = ReadMap();
    const std::set<std::string> singlePuzzle = {
        "grid/",         "puzzle_file/", "strategies/phases/",
        "main/",         "support/",     "test_cases/",
        "tests/",        "bench/",       "fuzz/",
        "library/bench/"};
    for (const std::string& file : CodeFiles()) {
        if (singlePuzzle.contains(RoomOf(map, file)) ||
            file == "strategies/search/brute_force_recursive.cpp") {
            continue;
        }
        for (const std::string& path : IncludedPaths(file)) {
            EXPECT_NE(path, "grid/block_size.h") << file;
        }
    }
}

}  // namespace
