/*
 * Settles on one folder from the first source that names one, then lists the puzzle files directly
 * inside it, without descending into subfolders.
 */
#include "collection_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

std::filesystem::path PuzzleFolder(int& argc, char** argv) {
    const std::string flag = "--puzzles=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0) {
            std::filesystem::path folder = argv[i] + flag.size();
            // Overwrites argv[i], so the folder is taken first; with argc 4 and i 1, arguments 2
            // and 3 move to 1 and 2.
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return folder;
        }
    }
    if (const char* env = std::getenv("SUDOKU_PUZZLES"); env != nullptr && *env != '\0') {
        return env;
    }
    return std::filesystem::path(SUDOKU_SOURCE_DIR) / ".." / "shared" / "puzzles";
}

std::vector<std::filesystem::path> CollectionFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Passing the error code turns a missing folder into an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txt" && name.find("-solutions") == std::string::npos) {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "no puzzle collections in %s; nothing to measure\n",
                     folder.string().c_str());
    }
    // Directory order is unspecified.
    std::sort(files.begin(), files.end());
    return files;
}
