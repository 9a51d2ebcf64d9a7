/*
 * One table of shapes serves the listing, the default for a size and the reading of typed words,
 * so a shape added there reaches all three. The file-name reader works apart from it and takes the
 * two digits as they stand.
 */
#include "one_line/block_shape.h"

#include <array>

namespace one_line {
namespace {

// Order matters: DefaultBlockShape returns the first shape with the right product, and shapes of
// equal product must stay adjacent because the message for a bad --block groups neighbours.
constexpr std::array<BlockShape, 12> kShapes = {{
    {3, 2},
    {2, 3},
    {6, 1},
    {1, 6},  // 6 x 6
    {3, 3},  // 9 x 9
    {4, 3},
    {3, 4},
    {6, 2},
    {2, 6},
    {12, 1},
    {1, 12},  // 12 x 12
    {4, 4},   // 16 x 16
}};

}  // namespace

std::span<const BlockShape> AllBlockShapes() {
    return kShapes;
}

BlockShape DefaultBlockShape(int size) {
    for (const BlockShape shape : kShapes) {
        if (shape.x * shape.y == size) {
            return shape;
        }
    }
    return {};
}

std::string NameOf(BlockShape shape) {
    return std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

bool ReadBlockShape(std::string_view text, BlockShape& shape) {
    for (const BlockShape known : kShapes) {
        std::string name = NameOf(known);
        if (text == name) {
            shape = known;
            return true;
        }
        name[name.find('x')] = 'X';
        if (text == name) {
            shape = known;
            return true;
        }
    }
    return false;
}

bool BlockShapeInName(std::string_view name, BlockShape& shape) {
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    const std::size_t marker = name.find("-x");
    // The length test comes first and keeps the reads below within the name.
    if (marker == std::string_view::npos || marker + 4 >= name.size() ||
        !isDigit(name[marker + 2]) || name[marker + 3] != 'y' || !isDigit(name[marker + 4])) {
        return false;
    }
    shape = {name[marker + 2] - '0', name[marker + 4] - '0'};
    return true;
}

}  // namespace one_line
