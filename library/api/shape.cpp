#include "library/api/shape.h"

#include <algorithm>
#include <string>

#include "library/api/status.h"

namespace api {
namespace {

// The shapes sudoku-batch and sudoku-generate know: square blocks for 9 x 9 and 16 x 16, any
// blocks that fill 6 x 6 and 12 x 12.
bool KnownShape(int size, int blockX, int blockY) {
    if (size < 1 || size > kMaxSize) {
        return false;
    }
    // Bounded first, so that the product cannot overflow.
    if (blockX < 1 || blockY < 1 || blockX > size || blockY > size || blockX * blockY != size) {
        return false;
    }
    return size == 6 || size == 12 || ((size == 9 || size == 16) && blockX == blockY);
}

}  // namespace

int ReadGrid(const sudoku_shape* shape, const int* grid, Cells& cells, int& empty) {
    if (shape == nullptr || grid == nullptr) {
        return Fail(SUDOKU_ERROR_NULL, shape == nullptr ? "no shape given" : "no grid given");
    }
    // One pass without branches over all the cells, which the compiler turns into vector code:
    // this check is most of what a call costs beyond the answer itself.
    const int count = shape->size * shape->size;
    const auto size = static_cast<unsigned>(shape->size);
    int bad = 0;
    int zeros = 0;
    for (int cell = 0; cell < count; ++cell) {
        bad |= static_cast<int>(static_cast<unsigned>(grid[cell]) > size);
        zeros += static_cast<int>(grid[cell] == 0);
    }
    if (bad != 0) {
        const int* const first = std::find_if(
            grid, grid + count, [size](int value) { return static_cast<unsigned>(value) > size; });
        return Fail(SUDOKU_ERROR_CELL, "cell " + std::to_string(first - grid) + " holds " +
                                           std::to_string(*first) + ", outside 0 .. " +
                                           std::to_string(shape->size));
    }
    std::copy_n(grid, count, cells.begin());
    empty = zeros;
    return Succeed();
}

}  // namespace api

extern "C" {

int sudoku_shape_create(int size, int block_width, int block_height, sudoku_shape** shape) {
    return api::Guarded([&] {
        if (shape == nullptr) {
            return api::Fail(SUDOKU_ERROR_NULL, "no place for the shape given");
        }
        *shape = nullptr;
        if (!api::KnownShape(size, block_width, block_height)) {
            return api::Fail(SUDOKU_ERROR_SHAPE, "no grids of size " + std::to_string(size) +
                                                     " with blocks " + std::to_string(block_width) +
                                                     "x" + std::to_string(block_height));
        }
        *shape = new sudoku_shape(size, block_width, block_height);
        return api::Succeed();
    });
}

void sudoku_shape_free(sudoku_shape* shape) {
    delete shape;
}

int sudoku_shape_get(const sudoku_shape* shape, int* size, int* block_width, int* block_height) {
    if (shape == nullptr) {
        return api::Fail(SUDOKU_ERROR_NULL, "no shape given");
    }
    for (auto [to, value] : {std::pair{size, shape->size}, std::pair{block_width, shape->blockX},
                             std::pair{block_height, shape->blockY}}) {
        if (to != nullptr) {
            *to = value;
        }
    }
    return api::Succeed();
}
}
