#include "one_line/parse_line.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace one_line {
namespace {

// What each byte is in a puzzle line: a number 0 .. 16 (0 empty), whitespace, or neither. One
// table look-up a character keeps reading cheap beside solving.
constexpr std::int8_t kSpace = -1;
constexpr std::int8_t kBad = -2;

constexpr std::array<std::int8_t, 256> kByteValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(kBad);
    for (const char ch : {' ', '\t', '\r', '\v', '\f'}) {
        values[static_cast<unsigned char>(ch)] = kSpace;
    }
    values['.'] = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        values['0' + digit] = static_cast<std::int8_t>(digit);
    }
    for (int letter = 0; letter < 7; ++letter) {  // A .. G and a .. g stand for 10 .. 16
        values['A' + letter] = static_cast<std::int8_t>(10 + letter);
        values['a' + letter] = static_cast<std::int8_t>(10 + letter);
    }
    return values;
}();

int ByteValue(char ch) {
    return kByteValues[static_cast<unsigned char>(ch)];
}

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
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f) {
        return std::string("'") + ch + "'";
    }
    static const char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[byte >> 4U] + kHex[byte & 15U];
}

bool SetShape(int size, const BlockShapes& shapes, Puzzle& puzzle, std::string& message) {
    BlockShape shape{size == 9 ? 3 : 4, size == 9 ? 3 : 4};
    if (size == 6 || size == 12) {
        shape = size == 6 ? shapes.six : shapes.twelve;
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

bool IsCopiedLine(std::string_view line, bool whole) {
    return (!line.empty() && line.front() == '#') ||
           (whole &&
            std::all_of(line.begin(), line.end(), [](char ch) { return ByteValue(ch) == kSpace; }));
}

LineKind ParseLine(std::string_view line, bool whole, const BlockShapes& shapes, Puzzle& puzzle,
                   std::string& message) {
    if (whole && !line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    // The cells run up to the first whitespace; they are stored as read and judged after.
    std::size_t length = 0;
    int highest = 0;
    for (; length < line.size(); ++length) {
        const int value = ByteValue(line[length]);
        if (value == kSpace) {
            break;
        }
        highest = std::max(highest, value);
        if (length < puzzle.cells.size()) {
            puzzle.cells[length] = static_cast<std::uint8_t>(value);
        }
        if (value == kBad) {
            highest = kMaxSize + 1;  // judged below
        }
    }
    if (length == line.size() && !whole) {
        message = "wrong length: over " + std::to_string(length) +
                  " cell characters (a puzzle has 36, 81, 144 or 256)";
        return LineKind::kMalformed;
    }
    const int size = SizeOfLength(length);
    if (size == 0) {
        message = "wrong length: " + std::to_string(length) +
                  " cell characters (a puzzle has 36, 81, 144 or 256)";
        return LineKind::kMalformed;
    }
    for (std::size_t i = 0; highest > size && i < length; ++i) {
        const int value = ByteValue(line[i]);
        if (value == kBad) {
            message = "bad character " + Shown(line[i]) + " in column " + std::to_string(i + 1);
            return LineKind::kMalformed;
        }
        if (value > size) {
            message = "value " + std::to_string(value) + " in column " + std::to_string(i + 1) +
                      " is above the size " + std::to_string(size);
            return LineKind::kMalformed;
        }
    }
    return SetShape(size, shapes, puzzle, message) ? LineKind::kPuzzle : LineKind::kMalformed;
}

}  // namespace one_line
