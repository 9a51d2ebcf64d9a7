// Symmetries of the givens' pattern: the cells that are given or removed together.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "grid/grid.h"

namespace generation {

enum class Symmetry {
    kNone,
    kRotational,  // under a half turn: (r, c) with (n - 1 - r, n - 1 - c)
    kMirror,      // left to right: (r, c) with (r, n - 1 - c)
    kDiagonal,    // across the main diagonal: (r, c) with (c, r)
};

const char* SymmetryWord(Symmetry symmetry);
std::optional<Symmetry> SymmetryOfWord(std::string_view word);

// The cell that `cell` of a size x size grid goes to under the symmetry (itself under none).
int MirrorCell(Symmetry symmetry, int size, int cell);

// The cells of a grid in orbits under the symmetry: one or two cells each, every cell in one.
struct Orbits {
    std::array<std::array<int, 2>, kMaxCells> cells{};
    std::array<int, kMaxCells> sizes{};
    int count = 0;
};
Orbits OrbitsOf(Symmetry symmetry, int size);

}  // namespace generation
