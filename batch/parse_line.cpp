/*
 * Sorts one input line into copied, puzzle or malformed. ParseLine first settles comments and
 * blank lines, then takes the characters up to the first whitespace as the cells, derives the size
 * from their count, checks and stores each value, and fetches the block shape last. A malformed
 * line can therefore leave some cells overwritten while the puzzle's size and block shape keep
 * their earlier values.
 */
#include "batch/parse_line.h"

#include <algorithm>

namespace batch {
namespace {

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The number a cell character stands for: 0 empty, -1 for a character that is none.
int CellValue(char ch) {
    if (ch == '0' || ch == '.') {
        return 0;
    }
    if (ch >= '1' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'G') {
        return ch - 'A' + 10;
    }
    if (ch >= 'a' && ch <= 'g') {
        return ch - 'a' + 10;
    }
    return -1;
}

// The side whose square is the cell count, such as 12 for 144; 0 marks a count that fits no
// supported puzzle.
int SizeOfLength(std::size_t length) {
    switch (length) {
        case 36:
            return 6;
        case 81:
            return 9;
        case 144:
            return 12;
        case 256:
            return 16;
        default:
            return 0;
    }
}

// A byte as the message shows it: printable as itself, any other by its code.
std::string Shown(char ch) {
    // Unsigned, so that bytes from 0x80 up do not turn into negative indexes where char is signed:
    // 0xe9 gives digits 14 and 9, shown as "byte 0xe9".
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f) {
        return std::string("'") + ch + "'";
    }
    static const char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[byte >> 4U] + kHex[byte & 15U];
}

// Sizes 9 and 16 have a fixed square block, 3 x 3 and 4 x 4. Sizes 6 and 12 take theirs from the
// options, where a width of 0 means that none was given.
bool SetShape(int size, const Options& options, Puzzle& puzzle, std::string& message) {
    BlockShape shape{size == 9 ? 3 : 4, size == 9 ? 3 : 4};
    if (size == 6 || size == 12) {
        shape = size == 6 ? options.six : options.twelve;
        if (shape.x == 0) {
            message = size == 6
                          ? "a 6x6 puzzle needs its block shape: --block 3x2 or --block 2x3"
                          : "a 12x12 puzzle needs its block shape: --block 4x3 or --block 3x4";
            return false;
        }
    }
    puzzle.size = size;
    puzzle.blockX = shape.x;
    puzzle.blockY = shape.y;
    return true;
}

}  // namespace

LineKind ParseLine(std::string_view line, bool whole, const Options& options, Puzzle& puzzle,
                   std::string& message) {
    if (!line.empty() && line.front() == '#') {
        return LineKind::kCopied;
    }
    if (whole && !line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (whole && std::all_of(line.begin(), line.end(), IsSpace)) {
        return LineKind::kCopied;
    }
    // Text after the first whitespace is ignored. Leading whitespace leaves no cells, so such a
    // line is reported with length 0.
    const auto* const gap = std::find_if(line.begin(), line.end(), IsSpace);
    const std::string_view cells = line.substr(0, static_cast<std::size_t>(gap - line.begin()));
    // Without a gap in a cut-off line the cells may go on, so the message can only say "over" the
    // count seen.
    if (gap == line.end() && !whole) {
        message = "wrong length: over " + std::to_string(cells.size()) +
                  " cell characters (a puzzle has 36, 81, 144 or 256)";
        return LineKind::kMalformed;
    }
    const int size = SizeOfLength(cells.size());
    if (size == 0) {
        message = "wrong length: " + std::to_string(cells.size()) +
                  " cell characters (a puzzle has 36, 81, 144 or 256)";
        return LineKind::kMalformed;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int value = CellValue(cells[i]);
        if (value < 0) {
            message = "bad character " + Shown(cells[i]) + " in column " + std::to_string(i + 1);
            return LineKind::kMalformed;
        }
        // A letter can be valid in itself yet too large here: 'A' is 10, which an 81-cell puzzle
        // refuses.
        if (value > size) {
            message = "value " + std::to_string(value) + " in column " + std::to_string(i + 1) +
                      " is above the size " + std::to_string(size);
            return LineKind::kMalformed;
        }
        puzzle.cells[i] = static_cast<std::uint8_t>(value);
    }
    return SetShape(size, options, puzzle, message) ? LineKind::kPuzzle : LineKind::kMalformed;
}

}  // namespace batch
