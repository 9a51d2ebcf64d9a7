#include "strategies/generation/solution_grid.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "grid/grid.h"
#include "strategies/search/smallest_completion.h"

namespace generation {
namespace {

using Grid = std::array<int, kMaxCells>;

// Blocks that share no row and no column are filled independently at random; the search
// completes the rest. That is one search per grid, cheap because those blocks fix much of it.
void SeedAndComplete(int size, int blockX, int blockY, Random& random, Grid& grid) {
    const int bands = size / blockY;   // rows of blocks
    const int stacks = size / blockX;  // columns of blocks
    for (;;) {
        grid.fill(0);
        for (int b = 0; b < std::min(bands, stacks); ++b) {
            std::array<int, kMaxSize> numbers{};
            std::iota(numbers.begin(), numbers.begin() + size, 1);
            random.Shuffle(numbers.data(), size);
            for (int i = 0; i < size; ++i) {
                const int row = b * blockY + i / blockX;
                const int column = b * blockX + i % blockX;
                grid[row * size + column] = numbers[i];
            }
        }
        if (search::CompleteSmallest(grid.data(), size, blockX, blockY,
                                     search::SearchBudget(size))) {
            return;
        }
    }
}

// An order of the lines that keeps each band of blocks together: the bands shuffled, and the
// lines shuffled within each band.
void LineOrder(int size, int band, Random& random, std::array<int, kMaxSize>& order) {
    const int bands = size / band;
    std::array<int, kMaxSize> bandOrder{};
    std::iota(bandOrder.begin(), bandOrder.begin() + bands, 0);
    random.Shuffle(bandOrder.data(), bands);
    for (int b = 0; b < bands; ++b) {
        std::array<int, kMaxSize> within{};
        std::iota(within.begin(), within.begin() + band, 0);
        random.Shuffle(within.data(), band);
        for (int i = 0; i < band; ++i) {
            order[b * band + i] = bandOrder[b] * band + within[i];
        }
    }
}

}  // namespace

void RandomSolution(int size, int blockX, int blockY, Random& random, int* grid) {
    Grid seeded{};
    SeedAndComplete(size, blockX, blockY, random, seeded);
    // The smallest completion leans to small numbers in early cells: relabelling the numbers
    // and shuffling lines and bands, which keep a grid valid, spread that out.
    std::array<int, kMaxSize + 1> label{};
    std::iota(label.begin() + 1, label.begin() + size + 1, 1);
    random.Shuffle(label.data() + 1, size);
    std::array<int, kMaxSize> rows{};
    std::array<int, kMaxSize> columns{};
    LineOrder(size, blockY, random, rows);
    LineOrder(size, blockX, random, columns);
    const bool transpose = blockX == blockY && random.Below(2) == 1;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const int from =
                transpose ? columns[column] * size + rows[row] : rows[row] * size + columns[column];
            grid[row * size + column] = label[seeded[from]];
        }
    }
}

}  // namespace generation
