/*
 * Turns cell numbers into text by one table look-up each, so every cell must be a valid index into
 * kCellCharacters.
 */
#include "one_line/write_line.h"

#include "grid/cell_characters.h"

namespace one_line {

void AppendLine(const int* cells, int count, std::string& out) {
    for (int cell = 0; cell < count; ++cell) {
        out += kCellCharacters[cells[cell]];
    }
}

std::string LineOf(const int* cells, int count) {
    std::string line;
    line.reserve(static_cast<std::size_t>(count));
    AppendLine(cells, count, line);
    return line;
}

}  // namespace one_line
