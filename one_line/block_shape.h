// The block shape of a 6 x 6 or 12 x 12 puzzle, which its one-line form does not tell: from a
// "WxH" word, such as sudoku-batch's --block takes, or from a collection's file name.
#pragma once

#include <string_view>

namespace one_line {

// Blocks `x` cells wide and `y` tall; 0 x 0 when not given.
struct BlockShape {
    int x = 0;
    int y = 0;
};

// The shapes for the two sizes whose blocks are not square.
struct BlockShapes {
    BlockShape six;     // for 6 x 6 puzzles
    BlockShape twelve;  // for 12 x 12 puzzles
};

// Reads "WxH" (or "WXH") with W x H = 6 or 12 into `shape`; false for anything else.
bool ReadBlockShape(const char* text, BlockShape& shape);

// The shape a file name gives as "-x<W>y<H>", one digit each, such as
// "6x6-x3y2-unique.txt"; false when the name holds none.
bool BlockShapeInName(std::string_view name, BlockShape& shape);

}  // namespace one_line
