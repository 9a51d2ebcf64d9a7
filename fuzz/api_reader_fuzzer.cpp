// Fuzzes the library's reading functions, sudoku_line_size and sudoku_read_line, on arbitrary
// bytes: the first byte picks the shape and the grid's capacity, the rest is the line. Checks
// what the API promises: a known status, with a message exactly when it is an error; a line read
// holds numbers up to the shape's size, and written back and read again it is the same grid.
// The grid read is hinted, as it stands and with pencil marks made of the line's bytes: a known
// status, and a hint of at most one step inside the grid.
#include <array>
#include <cstdint>
#include <cstring>

#include <sudoku/sudoku.h>
#include "input_file.h"

namespace {

struct ShapeOf {
    int size;
    int width;
    int height;
};
constexpr std::array<ShapeOf, 8> kShapes = {
    {{6, 3, 2}, {6, 2, 3}, {6, 1, 6}, {9, 3, 3}, {12, 4, 3}, {12, 3, 4}, {12, 12, 1}, {16, 4, 4}}};

void CheckStatus(int status) {
    Require(status >= SUDOKU_OK && status <= SUDOKU_ERROR_CANDIDATES, "an unknown status");
    Require((status == SUDOKU_OK) == (std::strlen(sudoku_error_message()) == 0),
            "a message that does not match the status");
    Require(status != SUDOKU_ERROR_INTERNAL && status != SUDOKU_ERROR_OUT_OF_MEMORY,
            "a fault of the library");
}

bool Inside(const sudoku_candidate* candidates, std::size_t count, int size) {
    for (std::size_t i = 0; i < count; ++i) {
        if (candidates[i].cell < 0 || candidates[i].cell >= size * size ||
            candidates[i].number < 1 || candidates[i].number > size) {
            return false;
        }
    }
    return true;
}

// The hint from the grid, with `marks` as pencil marks when given.
void CheckHint(const sudoku_shape* shape, int size, const int* grid, const std::uint32_t* marks) {
    sudoku_explanation* hint = nullptr;
    const int status = sudoku_hint(shape, grid, marks, &hint);
    CheckStatus(status);
    Require((status == SUDOKU_OK) == (hint != nullptr), "a hint that does not match the status");
    Require(
        marks != nullptr || (status != SUDOKU_ERROR_TOO_HARD && status != SUDOKU_ERROR_CANDIDATES),
        "a pencil-mark error without pencil marks");
    std::size_t count = 0;
    if (hint != nullptr) {
        Require(sudoku_explanation_count(hint, &count) == SUDOKU_OK && count <= 1,
                "a hint of several steps");
    }
    sudoku_step step{};
    if (count == 1) {
        Require(sudoku_explanation_step(hint, 0, &step) == SUDOKU_OK &&
                    Inside(step.placements, step.placement_count, size) &&
                    Inside(step.eliminations, step.elimination_count, size) &&
                    step.technique == sudoku_technique_code(step.name),
                "a step outside the grid");
    }
    sudoku_explanation_free(hint);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const ShapeOf& picked = kShapes[data[0] % kShapes.size()];
    const int cells = picked.size * picked.size;
    // Now and then a grid with too little room.
    const std::size_t capacity = (data[0] & 0x80U) != 0 ? data[0] & 0x7fU : 256;
    const char* line = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;

    int lineSize = -1;
    const int sized = sudoku_line_size(line, length, &lineSize);
    CheckStatus(sized);
    Require(sized == SUDOKU_OK ? lineSize == 6 || lineSize == 9 || lineSize == 12 || lineSize == 16
                               : sized == SUDOKU_ERROR_LINE && lineSize == 0,
            "a size that is no puzzle's");

    sudoku_shape* shape = nullptr;
    Require(sudoku_shape_create(picked.size, picked.width, picked.height, &shape) == SUDOKU_OK,
            "a known shape refused");
    std::array<int, 256> grid{};
    const int read = sudoku_read_line(shape, line, length, grid.data(), capacity);
    CheckStatus(read);
    if (read == SUDOKU_OK) {
        Require(sized == SUDOKU_OK && lineSize == picked.size, "read with another size");
        std::array<char, 257> text{};
        Require(sudoku_write_line(shape, grid.data(), text.data(), text.size()) == SUDOKU_OK,
                "a grid read cannot be written");
        std::array<int, 256> again{};
        Require(sudoku_read_line(shape, text.data(), std::strlen(text.data()), again.data(),
                                 again.size()) == SUDOKU_OK &&
                    std::memcmp(grid.data(), again.data(), sizeof(int) * cells) == 0,
                "a grid written does not read back the same");
        CheckHint(shape, picked.size, grid.data(), nullptr);
        std::array<std::uint32_t, 256> marks{};
        for (std::size_t cell = 0; cell < static_cast<std::size_t>(cells); ++cell) {
            const auto byte = static_cast<std::uint32_t>(data[1 + cell % length]);
            marks[cell] = (byte * 2654435761U >> (cell % 16)) & ((1U << picked.size) - 1);
        }
        CheckHint(shape, picked.size, grid.data(), marks.data());
    } else {
        Require(read == SUDOKU_ERROR_LINE ||
                    (read == SUDOKU_ERROR_BUFFER && capacity < static_cast<std::size_t>(cells)),
                "an error that is not the line's");
    }
    sudoku_shape_free(shape);
    return 0;
}
