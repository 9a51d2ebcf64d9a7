#include "one_line/parse_line.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace one_line {
namespace {

// What each byte is in a puzzle line: a number 0 .. 16 (0 empty), whitespace, a separator that
// ends the cells as whitespace does (collections keep a rating or a solution after one), or
// neither. One table look-up a character keeps reading cheap beside solving.
constexpr std::int8_t kBad = -1;
constexpr std::int8_t kSpace = -2;  // this and below end the cells
constexpr std::int8_t kSeparator = -3;

constexpr std::array<std::int8_t, 256> kByteValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(kBad);
    for (const char ch : {' ', '\t', '\r', '\v', '\f'}) {
        values[static_cast<unsigned char>(ch)] = kSpace;
    }
    for (const char ch : {',', ';', '|', ':'}) {
        values[static_cast<unsigned char>(ch)] = kSeparator;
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

bool EndsCells(int value) {
    return value <= kSpace;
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

// Names the first byte of `line` that is no cell character, if it stands among the `length`
// cells or before them (a line that starts with whitespace or a separator); such a byte says
// more than any length would.
bool NameBadByte(std::string_view line, std::size_t length, std::string& message) {
    std::size_t at = 0;
    while (at < length && ByteValue(line[at]) != kBad) {
        ++at;
    }
    if ((at == length && length > 0) || at == line.size()) {
        return false;
    }
    message = "bad character " + Shown(line[at]) + " in column " + std::to_string(at + 1);
    return true;
}

bool SetShape(int size, const BlockShapes& shapes, Puzzle& puzzle, std::string& message) {
    BlockShape shape = DefaultBlockShape(size);  // the only one of 9 x 9 and 16 x 16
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
    // The cells run up to the first whitespace or separator; they are stored as read and judged
    // after.
    std::size_t length = 0;
    int highest = 0;
    for (; length < line.size(); ++length) {
        const int value = ByteValue(line[length]);
        if (EndsCells(value)) {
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
    if ((highest > kMaxSize || length == 0) && NameBadByte(line, length, message)) {
        return LineKind::kMalformed;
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
        if (value > size) {
            message = "value " + std::to_string(value) + " in column " + std::to_string(i + 1) +
                      " is above the size " + std::to_string(size);
            return LineKind::kMalformed;
        }
    }
    return SetShape(size, shapes, puzzle, message) ? LineKind::kPuzzle : LineKind::kMalformed;
}

}  // namespace one_line
