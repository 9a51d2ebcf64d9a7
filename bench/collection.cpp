#include "bench/collection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {
namespace {

int CellValue(char ch) {
    if (ch >= '1' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return 0;  // '0', and 'G' for 16, which the program reads as an empty cell
}

void SetShape(Collection& collection, const std::string& name) {
    const int size = collection.size;
    const std::size_t marker = name.find("-x");
    if ((size == 6 || size == 12) && marker != std::string::npos && marker + 4 < name.size() &&
        name[marker + 3] == 'y') {
        collection.blockX = name[marker + 2] - '0';
        collection.blockY = name[marker + 4] - '0';
    } else if (size == 6 || size == 12) {
        collection.blockX = size / 2;
        collection.blockY = 2;
    } else {
        collection.blockX = static_cast<int>(std::lround(std::sqrt(size)));
        collection.blockY = collection.blockX;
    }
}

}  // namespace

Collection ReadCollection(const std::filesystem::path& path) {
    Collection collection;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const int size = static_cast<int>(std::lround(std::sqrt(line.size())));
        if (size * size != static_cast<int>(line.size()) || size < 6 || size > kMaxSize ||
            (collection.size != 0 && size != collection.size)) {
            continue;
        }
        collection.size = size;
        Cells cells{};
        std::transform(line.begin(), line.end(), cells.begin(), CellValue);
        collection.puzzles.push_back(cells);
    }
    SetShape(collection, path.filename().string());
    return collection;
}

const char* TakeOption(int& argc, char** argv, const std::string& name) {
    const std::string flag = "--" + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0) {
            const char* value = argv[i] + flag.size();
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return value;
        }
    }
    return nullptr;
}

std::string PuzzleLine(const Cells& cells, int size) {
    std::string line;
    for (int cell = 0; cell < size * size; ++cell) {
        const int value = std::max(cells[cell], 0);
        line += static_cast<char>(value <= 9 ? '0' + value : 'A' + value - 10);
    }
    return line;
}

namespace {

std::filesystem::path PuzzleFolder(int& argc, char** argv) {
    if (const char* folder = TakeOption(argc, argv, "puzzles"); folder != nullptr) {
        return folder;
    }
    if (const char* env = std::getenv("SUDOKU_PUZZLES"); env != nullptr && *env != '\0') {
        return env;
    }
    return std::filesystem::path(SUDOKU_SOURCE_DIR) / "bench" / "puzzles";
}

}  // namespace

std::vector<std::filesystem::path> CollectionFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txt" && name.find("-solutions") == std::string::npos) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::filesystem::path> PuzzleFiles(int& argc, char** argv) {
    const std::filesystem::path folder = PuzzleFolder(argc, argv);
    std::vector<std::filesystem::path> files = CollectionFiles(folder);
    if (files.empty()) {
        std::fprintf(stderr, "no puzzle collections in %s; nothing to measure\n",
                     folder.string().c_str());
    }
    return files;
}

Orientations OrientationOptions(int& argc, char** argv) {
    Orientations orientations;
    if (const char* count = TakeOption(argc, argv, "orientations"); count != nullptr) {
        orientations.count = std::max(0, std::atoi(count));
    }
    if (const char* seed = TakeOption(argc, argv, "orientation-seed"); seed != nullptr) {
        orientations.seed = std::strtoull(seed, nullptr, 10);
    }
    return orientations;
}

Collection Rewritten(const Collection& collection, int orientation, std::uint64_t seed,
                     std::vector<grid::Orientation>* rewrites) {
    if (rewrites != nullptr) {
        rewrites->clear();
    }
    Collection rewritten = collection;
    for (std::size_t i = 0; orientation > 0 && i < collection.puzzles.size(); ++i) {
        const grid::Orientation rewrite =
            grid::RandomOrientation(collection.size, collection.blockX, collection.blockY,
                                    grid::PuzzleSeed(seed, orientation, static_cast<long>(i)));
        grid::Rewrite(rewrite, collection.puzzles[i].data(), rewritten.puzzles[i].data());
        if (rewrites != nullptr) {
            rewrites->push_back(rewrite);
        }
    }
    return rewritten;
}

}  // namespace bench
