// One line of the one-line puzzle form read as a puzzle, or as a line to copy, or found
// malformed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "grid/grid.h"
#include "one_line/block_shape.h"

namespace one_line {

struct Puzzle {
    int size = 0;
    int blockX = 0;  // block width in cells
    int blockY = 0;
    std::array<std::uint8_t, kMaxCells> cells{};  // 0 empty, else 1 .. size
};

enum class LineKind { kPuzzle, kMalformed };

// True for a line that is copied unchanged: one that starts with '#', or a whole line of nothing
// but whitespace (CR included).
bool IsCopiedLine(std::string_view line, bool whole);

// Reads `line` (without its line feed; `whole` false when it goes on past `line`), which is no
// copied line (IsCopiedLine). A puzzle is written into `puzzle`; a malformed line gets
// `message`, which says what is wrong. A 6 x 6 or 12 x 12 puzzle takes its blocks from `shapes`.
LineKind ParseLine(std::string_view line, bool whole, const BlockShapes& shapes, Puzzle& puzzle,
                   std::string& message);

}  // namespace one_line
