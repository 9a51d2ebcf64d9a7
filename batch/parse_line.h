// One input line read as a puzzle, or as a line to copy, or found malformed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "batch/options.h"
#include "grid/grid.h"

namespace batch {

struct Puzzle {
    int size = 0;
    int blockX = 0;  // block width in cells
    int blockY = 0;
    std::array<std::uint8_t, kMaxCells> cells{};  // 0 empty, else 1 .. size
};

enum class LineKind { kCopied, kPuzzle, kMalformed };

// True for a line that is copied unchanged: one that starts with '#', or a whole line of nothing
// but whitespace (CR included).
bool IsCopiedLine(std::string_view line, bool whole);

// Reads `line` (without its line feed; `whole` false when it goes on past `line`). A blank line
// or one starting with '#' is kCopied. A puzzle is written into `puzzle`; a malformed line gets
// `message`, which says what is wrong.
LineKind ParseLine(std::string_view line, bool whole, const Options& options, Puzzle& puzzle,
                   std::string& message);

}  // namespace batch
