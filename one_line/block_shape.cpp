/*
 * Gets a block shape from text in two ways, a whole word or a pattern inside a name; both leave
 * `shape` untouched on failure.
 */
#include "one_line/block_shape.h"

#include <cstdlib>

namespace one_line {

bool ReadBlockShape(const char* text, BlockShape& shape) {
    char* end = nullptr;
    const long x = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X') || x < 1 || x > 12) {
        return false;
    }
    const char* rest = end + 1;
    const long y = std::strtol(rest, &end, 10);
    // Both factors are already within 1 .. 12 when multiplied, so the product cannot overflow.
    if (end == rest || *end != '\0' || y < 1 || y > 12 || (x * y != 6 && x * y != 12)) {
        return false;
    }
    shape = {static_cast<int>(x), static_cast<int>(y)};
    return true;
}

bool BlockShapeInName(std::string_view name, BlockShape& shape) {
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    const std::size_t marker = name.find("-x");
    // The length test comes first, as it keeps the later indexing inside `name`; only the first
    // "-x" is tried.
    if (marker == std::string_view::npos || marker + 4 >= name.size() ||
        !isDigit(name[marker + 2]) || name[marker + 3] != 'y' || !isDigit(name[marker + 4])) {
        return false;
    }
    shape = {name[marker + 2] - '0', name[marker + 4] - '0'};
    return true;
}

}  // namespace one_line
