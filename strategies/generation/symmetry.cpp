/*
 * Converts symmetries to and from their words and splits a grid into orbits, for which OrbitsOf
 * walks the cells upward and asks MirrorCell for each partner.
 */
#include "strategies/generation/symmetry.h"

namespace generation {
namespace {

// Indexed by the enumerator's value in both directions, so the order must follow Symmetry.
constexpr std::array<const char*, 4> kWords = {"none", "rotational", "mirror", "diagonal"};

}  // namespace

const char* SymmetryWord(Symmetry symmetry) {
    return kWords[static_cast<int>(symmetry)];
}

std::optional<Symmetry> SymmetryOfWord(std::string_view word) {
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (word == kWords[i]) {
            return static_cast<Symmetry>(i);
        }
    }
    return std::nullopt;
}

int MirrorCell(Symmetry symmetry, int size, int cell) {
    const int row = cell / size;
    const int column = cell % size;
    switch (symmetry) {
        case Symmetry::kRotational:
            return (size - 1 - row) * size + (size - 1 - column);
        case Symmetry::kMirror:
            return row * size + (size - 1 - column);
        case Symmetry::kDiagonal:
            return column * size + row;
        case Symmetry::kNone:
            break;
    }
    return cell;
}

Orbits OrbitsOf(Symmetry symmetry, int size) {
    Orbits orbits;
    for (int cell = 0; cell < size * size; ++cell) {
        const int image = MirrorCell(symmetry, size, cell);
        // Each mapping undoes itself, so a pair is met twice and kept at its lower cell:
        // rotational at size 9 stores 0 with 80, then skips 80.
        if (image < cell) {
            continue;  // already in the orbit of its image
        }
        orbits.cells[orbits.count] = {cell, image};
        // A cell that is its own image, such as 40 there, fills both entries but counts once.
        orbits.sizes[orbits.count] = image == cell ? 1 : 2;
        ++orbits.count;
    }
    return orbits;
}

}  // namespace generation
