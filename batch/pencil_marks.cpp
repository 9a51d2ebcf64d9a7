/*
 * Turns a pencil-mark line into one candidate set per cell, then into a board for the rating code.
 * The length of the line's cells alone decides whether it is such a line; after that each
 * character is checked against the number its position stands for. Reading stops at the first
 * fault with a message, and marks filled by then are incomplete, so only marks from a kRead result
 * may be loaded.
 */
#include "batch/pencil_marks.h"

#include "batch/explain_text.h"

namespace batch {
namespace {

bool EndsCells(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f' || ch == ',' ||
           ch == ';' || ch == '|' || ch == ':';
}

// Gives the size whose cube is `length`, or 0: 729 gives 9, while 81, a 9 x 9 puzzle, gives 0. No
// cube here equals a puzzle's 36, 81, 144 or 256 characters, so the two kinds of line cannot be
// confused.
int SizeOfLength(std::size_t length) {
    for (const int size : {6, 9, 12, 16}) {
        if (length == static_cast<std::size_t>(size) * size * size) {
            return size;
        }
    }
    return 0;
}

// The number a character stands for: 1-9, A-G or a-g for 10-16, 0 for '0' and '.', -1 else.
int NumberOf(char ch) {
    if (ch == '.' || (ch >= '0' && ch <= '9')) {
        return ch == '.' ? 0 : ch - '0';
    }
    if ((ch >= 'A' && ch <= 'G') || (ch >= 'a' && ch <= 'g')) {
        // Setting bit 0x20 makes a capital small, so 'C' and 'c' both give 12.
        return 10 + (ch | 0x20) - 'a';
    }
    return -1;
}

std::string Shown(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    // Other bytes are shown by number, which keeps control characters out of the message; the
    // unsigned cast keeps bytes from 0x80 up from turning negative.
    if (byte >= 0x20 && byte < 0x7f) {
        return std::string("'") + ch + "'";
    }
    return "byte " + std::to_string(byte);
}

}  // namespace

PencilRead ReadPencilMarks(std::string_view line, const one_line::BlockShapes& shapes,
                           PencilMarks& marks, std::string& message) {
    const std::size_t length = CellsLength(line);
    const int size = SizeOfLength(length);
    if (size == 0) {
        return PencilRead::kOther;
    }
    marks.size = size;
    // Sizes 9 and 16 have square blocks; for 6 and 12 the 4 set here is replaced below by the
    // shape from the options.
    marks.blockX = size == 9 ? 3 : 4;
    marks.blockY = marks.blockX;
    if (size == 6 || size == 12) {
        const one_line::BlockShape shape = size == 6 ? shapes.six : shapes.twelve;
        if (shape.x == 0) {
            message = "a " + std::to_string(size) + "x" + std::to_string(size) +
                      " pencil-mark line needs its block shape: --block " +
                      (size == 6 ? "3x2 or --block 2x3" : "4x3 or --block 3x4");
            return PencilRead::kMalformed;
        }
        marks.blockX = shape.x;
        marks.blockY = shape.y;
    }
    for (int cell = 0; cell < size * size; ++cell) {
        NumberSet candidates = 0;
        for (int number = 1; number <= size; ++number) {
            // With size 9, number 3 of cell 10 stands at index 10 * 9 + 3 - 1 = 92, which the
            // message calls column 93.
            const auto at = static_cast<std::size_t>(cell * size + number - 1);
            const int read = NumberOf(line[at]);
            if (read != 0 && read != number) {
                message = "bad pencil mark " + Shown(line[at]) + " in column " +
                          std::to_string(at + 1) + ": only " + "0123456789ABCDEFG"[number] +
                          ", 0 or . stand there";
                return PencilRead::kMalformed;
            }
            candidates |= read == number ? NumberBit(number) : 0;
        }
        if (candidates == 0) {
            const std::size_t first = static_cast<std::size_t>(cell * size) + 1;
            message = "cell " + CellName(cell, size) + " has no candidate, in columns " +
                      std::to_string(first) + "-" + std::to_string(first + size - 1);
            return PencilRead::kMalformed;
        }
        marks.candidates[cell] = candidates;
    }
    return PencilRead::kRead;
}

void LoadPencilMarks(const PencilMarks& marks, const Layout& layout, rating::Board& board) {
    board = rating::Board{};
    board.open = layout.cells;
    for (int cell = 0; cell < layout.cells; ++cell) {
        board.candidates[cell] = marks.candidates[cell];
    }
    // Two such cells of a unit with the same number leave the later one without candidates: a
    // contradiction the count finds.
    for (int cell = 0; cell < layout.cells; ++cell) {
        // This tests the board and not the marks: a later cell that an earlier Place has brought
        // down to one candidate is filled in the same pass.
        if (board.value[cell] == 0 && HasOneBit(board.candidates[cell])) {
            rating::Place(board, layout, cell, LowNumber(board.candidates[cell]));
        }
    }
    for (int cell = 0; cell < layout.cells; ++cell) {
        if (board.value[cell] == 0) {
            board.Lost(cell);
        }
    }
    // Cleared last, so that the board starts without changes recorded while it was being loaded.
    board.changedUnits = 0;
    board.changedNumbers = 0;
}

std::size_t CellsLength(std::string_view line) {
    std::size_t length = 0;
    while (length < line.size() && !EndsCells(line[length])) {
        ++length;
    }
    return length;
}

std::string PencilWrongLength(std::size_t length) {
    return "wrong length: " + std::to_string(length) +
           " cell characters (a puzzle has 36, 81, 144 or 256, a pencil-mark line 216, 729, "
           "1728 or 4096)";
}

}  // namespace batch
