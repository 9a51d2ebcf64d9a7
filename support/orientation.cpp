#include "support/orientation.h"

#include <algorithm>
#include <numeric>

namespace grid {
namespace {

// splitmix64: a small generator whose output is fixed by its seed on every platform, which the
// standard distributions are not.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In 0 .. n - 1; the bias of the modulo is far below what a benchmark could notice.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

template <class T>
void Shuffle(T* first, int n, Random& random) {
    for (int i = n - 1; i > 0; --i) {
        std::swap(first[i], first[random.Below(i + 1)]);
    }
}

// Lines in groups of `width` (the rows of a band, the columns of a stack): the groups
// reordered, then the lines within each group.
void ShuffleLines(std::array<std::uint8_t, kMaxSize>& lineOf, int size, int width, Random& random) {
    const int groups = size / width;
    std::array<int, kMaxSize> groupOf{};
    std::iota(groupOf.begin(), groupOf.begin() + groups, 0);
    Shuffle(groupOf.data(), groups, random);
    for (int g = 0; g < groups; ++g) {
        std::array<int, kMaxSize> within{};
        std::iota(within.begin(), within.begin() + width, 0);
        Shuffle(within.data(), width, random);
        for (int i = 0; i < width; ++i) {
            lineOf[g * width + i] = static_cast<std::uint8_t>(groupOf[g] * width + within[i]);
        }
    }
}

// The original cell of the rewritten grid's cell at row r, column c.
int SourceCell(const Orientation& orientation, int r, int c) {
    if (orientation.transposed) {
        std::swap(r, c);
    }
    return orientation.rowOf[r] * orientation.size + orientation.columnOf[c];
}

}  // namespace

Orientation RandomOrientation(int size, int blockX, int blockY, std::uint64_t seed) {
    Random random(seed);
    Orientation orientation;
    orientation.size = size;
    std::array<int, kMaxSize> numbers{};
    std::iota(numbers.begin(), numbers.begin() + size, 1);
    Shuffle(numbers.data(), size, random);
    for (int n = 1; n <= size; ++n) {
        orientation.number[n] = static_cast<std::uint8_t>(numbers[n - 1]);
    }
    ShuffleLines(orientation.rowOf, size, blockY, random);
    ShuffleLines(orientation.columnOf, size, blockX, random);
    orientation.transposed = blockX == blockY && random.Below(2) == 1;
    return orientation;
}

std::uint64_t PuzzleSeed(std::uint64_t runSeed, int orientation, long index) {
    Random random(runSeed ^ (static_cast<std::uint64_t>(orientation) << 40) ^
                  static_cast<std::uint64_t>(index));
    return random.Next();
}

void Rewrite(const Orientation& orientation, const int* grid, int* rewritten) {
    const int size = orientation.size;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int value = grid[SourceCell(orientation, r, c)];
            rewritten[r * size + c] = value <= 0      ? 0
                                      : value <= size ? orientation.number[value]
                                                      : value;
        }
    }
}

void MapBack(const Orientation& orientation, const int* rewritten, int* grid) {
    const int size = orientation.size;
    std::array<int, kMaxSize + 1> original{};
    for (int n = 1; n <= size; ++n) {
        original[orientation.number[n]] = n;
    }
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int value = rewritten[r * size + c];
            grid[SourceCell(orientation, r, c)] = value <= 0      ? 0
                                                  : value <= size ? original[value]
                                                                  : value;
        }
    }
}

}  // namespace grid
