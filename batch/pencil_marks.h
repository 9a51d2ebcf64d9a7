// The field's pencil-mark line: for each cell in row-major order and each number 1 .. size, that
// number's character where it is still a candidate and 0 or . where it is not; size^3
// characters, 729 for 9 x 9. A player's own eliminations count.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "one_line/block_shape.h"
#include "strategies/bits.h"
#include "strategies/layout.h"
#include "strategies/rating/board.h"

namespace batch {

struct PencilMarks {
    int size = 0;
    int blockX = 0;
    int blockY = 0;
    std::array<NumberSet, kMaxCells> candidates{};
};

enum class PencilRead {
    kOther,      // not of a pencil-mark line's length: read it as a puzzle
    kRead,       // read into the marks
    kMalformed,  // of the length, but wrong; the message says where
};

// The longest pencil-mark line, 16 x 16 x 16 characters.
inline constexpr std::size_t kLongestPencilMarks = 4096;

// Reads `line` (without its line feed) as a pencil-mark line. Its cells end where a puzzle
// line's do, at whitespace or a separator.
PencilRead ReadPencilMarks(std::string_view line, const one_line::BlockShapes& shapes,
                           PencilMarks& marks, std::string& message);

// The board of the marks: a cell with one candidate is filled with it, which leaves its peers;
// every other cell is open with its candidates.
void LoadPencilMarks(const PencilMarks& marks, const Layout& layout, rating::Board& board);

// The characters of the line's cells: up to whitespace or a separator.
std::size_t CellsLength(std::string_view line);

// The message of a line of wrong length where pencil marks are read as well.
std::string PencilWrongLength(std::size_t length);

}  // namespace batch
