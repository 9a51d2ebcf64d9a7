// The one-line form through the API: sudoku-batch's reader and writer.
#include <string>
#include <string_view>

#include "library/api/shape.h"
#include "library/api/status.h"
#include "one_line/parse_line.h"
#include "one_line/write_line.h"

namespace api {
namespace {

// The line without the line feed a caller may have left on it (the reader drops a CR itself).
std::string_view LineOf(const char* line, std::size_t length) {
    // The view points into the caller's text and is valid only as long as that is. Just one line
    // feed is dropped; a second one stays for the reader to judge.
    std::string_view text(line, length);
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    return text;
}

// Reads the line with `shapes` for 6 x 6 and 12 x 12 puzzles.
int Parse(const char* line, std::size_t length, const one_line::BlockShapes& shapes,
          one_line::Puzzle& puzzle) {
    // Null with length 0 is let through and parsed as an empty line; only null with a length is an
    // error of its own.
    if (line == nullptr && length > 0) {
        return Fail(SUDOKU_ERROR_NULL, "no line given");
    }
    std::string message;
    // Whatever the reader finds other than a puzzle is a failure here, reported with the message
    // it left.
    if (one_line::ParseLine(line == nullptr ? std::string_view() : LineOf(line, length), true,
                            shapes, puzzle, message) != one_line::LineKind::kPuzzle) {
        return Fail(SUDOKU_ERROR_LINE, message);
    }
    return Succeed();
}

}  // namespace
}  // namespace api

extern "C" {

// A line that cannot be read sets size to 0 as well as returning the error, so the caller never
// keeps an old value from an earlier line.
int sudoku_line_size(const char* line, size_t length, int* size) {
    return api::Guarded([&] {
        if (size == nullptr) {
            return api::Fail(SUDOKU_ERROR_NULL, "no place for the size given");
        }
        // Any block shape will do to learn the size.
        one_line::Puzzle puzzle;
        // The first shape is for 6 x 6 and the second for 12 x 12: 3 * 2 = 6 and 4 * 3 = 12.
        const int status = api::Parse(line, length, {{3, 2}, {4, 3}}, puzzle);
        *size = status == SUDOKU_OK ? puzzle.size : 0;
        return status;
    });
}

// capacity counts cells, not bytes, and is checked before the line is parsed. grid is written only
// after every check has passed, so a failed call leaves it unchanged.
int sudoku_read_line(const sudoku_shape* shape, const char* line, size_t length, int* grid,
                     size_t capacity) {
    return api::Guarded([&] {
        if (shape == nullptr || grid == nullptr) {
            return api::Fail(SUDOKU_ERROR_NULL,
                             shape == nullptr ? "no shape given" : "no grid given");
        }
        const auto side = static_cast<std::size_t>(shape->size);
        const std::size_t cells = side * side;
        if (capacity < cells) {
            return api::Fail(SUDOKU_ERROR_BUFFER, "a grid of " + std::to_string(capacity) +
                                                      " cells for " + std::to_string(cells));
        }
        // One shape fills both places, though it fits at most one of the two sizes; a puzzle of a
        // size other than the shape's is turned away below.
        const one_line::BlockShape blocks{shape->blockX, shape->blockY};
        one_line::Puzzle puzzle;
        const int status = api::Parse(line, length, {blocks, blocks}, puzzle);
        if (status != SUDOKU_OK) {
            return status;
        }
        // The size comes from the line, not from the shape, so a 9 x 9 line can reach this point
        // with a 6 x 6 shape. The copy below counts cells by the shape and relies on the two being
        // equal.
        if (puzzle.size != shape->size) {
            return api::Fail(SUDOKU_ERROR_LINE, "a puzzle of size " + std::to_string(puzzle.size) +
                                                    " where the shape's size is " +
                                                    std::to_string(shape->size));
        }
        for (std::size_t cell = 0; cell < cells; ++cell) {
            grid[cell] = puzzle.cells[cell];
        }
        return api::Succeed();
    });
}

int sudoku_write_line(const sudoku_shape* shape, const int* grid, char* text, size_t capacity) {
    return api::OnGrid(
        shape, grid, {text != nullptr, "no text buffer given"}, [&](const api::Cells& cells, int) {
            const int count = shape->size * shape->size;
            // One byte beyond the cells is for the terminating zero: a 9 x 9 grid needs 82.
            if (capacity < static_cast<std::size_t>(count) + 1) {
                return api::Fail(SUDOKU_ERROR_BUFFER, "room for " + std::to_string(capacity) +
                                                          " bytes where the line needs " +
                                                          std::to_string(count + 1));
            }
            // This is the writer from one_line, not the LineOf above. std::string::copy adds no
            // terminating zero, so it is stored separately.
            const std::string line = one_line::LineOf(cells.data(), count);
            line.copy(text, line.size());
            text[line.size()] = '\0';
            return api::Succeed();
        });
}
}
