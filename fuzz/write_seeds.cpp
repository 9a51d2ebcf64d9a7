// write_seeds DIR EXAMPLE...: writes the fuzzers' seed corpus into DIR: the small files of the
// reader's tests, a solved grid of every block shape, the same grids with holes that the
// deductions fill, and the given example puzzles.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "reader_cases.h"
#include "test_grids.h"

namespace {

void WriteSeed(const std::filesystem::path& dir, const std::string& name,
               const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

// Empties about every fifth cell, spread so that no unit loses many.
std::string WithHoles(std::string file) {
    int cell = 0;
    for (char& ch : file) {
        if (ch != '\n' && ++cell % 5 == 0) {
            ch = '0';
        }
    }
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: write_seeds DIR EXAMPLE...\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const RejectedCase& c : RejectedCases()) {
        WriteSeed(dir, "rejected-" + c.name, c.bytes);
    }
    for (const EquivalentCase& c : EquivalentCases()) {
        WriteSeed(dir, "equivalent-" + c.name, c.bytes);
    }
    const int shapes[][2] = {{3, 2}, {2, 3}, {3, 3}, {4, 3}, {3, 4}, {4, 4}};
    for (const auto& shape : shapes) {
        const std::string markers =
            "x" + std::to_string(shape[0]) + "y" + std::to_string(shape[1]) + "\n";
        const std::string name = std::to_string(shape[0]) + "x" + std::to_string(shape[1]);
        WriteSeed(dir, "solved-" + name, markers + SolvedGridFile(shape[0], shape[1]));
        WriteSeed(dir, "holes-" + name, markers + WithHoles(SolvedGridFile(shape[0], shape[1])));
    }
    for (int i = 2; i < argc; ++i) {
        std::ifstream example(argv[i], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(example), {}};
        const std::filesystem::path path = argv[i];
        WriteSeed(
            dir,
            "example-" + path.parent_path().filename().string() + "-" + path.filename().string(),
            bytes);
    }
    return 0;
}
