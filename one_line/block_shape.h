// The block shapes each size may have, which the one-line form does not tell: read from a "WxH"
// word, such as the programs' --block takes, or from a collection's file name.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace one_line {

// Blocks `x` cells wide and `y` tall; 0 x 0 when not given.
struct BlockShape {
    int x = 0;
    int y = 0;
    friend bool operator==(BlockShape, BlockShape) = default;
};

// The shapes for the two sizes whose blocks are not square.
struct BlockShapes {
    BlockShape six;     // for 6 x 6 puzzles
    BlockShape twelve;  // for 12 x 12 puzzles
};

// Every shape of every size, by size and each size's default first: 3x2 for 6 x 6, 3x3, 4x3 for
// 12 x 12, 4x4. The flat ones (a block of a row or two) are accepted as the puzzle file's markers
// accept them, since only the product is checked.
std::span<const BlockShape> AllBlockShapes();

// The shape a size's blocks have unless told otherwise; 0 x 0 for a size that is none.
BlockShape DefaultBlockShape(int size);

// "3x2".
std::string NameOf(BlockShape shape);

// Reads "WxH" (or "WXH") into `shape` when it names one of AllBlockShapes exactly, without signs,
// spaces or leading zeros; false for anything else.
bool ReadBlockShape(std::string_view text, BlockShape& shape);

// The shape a file name gives as "-x<W>y<H>", one digit each, such as
// "6x6-x3y2-unique.txt"; false when the name holds none.
bool BlockShapeInName(std::string_view name, BlockShape& shape);

}  // namespace one_line
