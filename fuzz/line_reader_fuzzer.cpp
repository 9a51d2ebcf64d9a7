// Fuzzes sudoku-batch's line reader and line parser on arbitrary bytes, with a capacity from 1
// to 64 bytes so that lines longer than it are common. Checks what they promise: the lines
// handed out, with the rest of each line that was not whole, and a line feed after each, are the
// input again (with a line feed added at its end when it had none); a part of a line that is not
// whole fills the capacity; the offset after each line is past its line feed, and whether it
// ended in CR is told right; a puzzle holds numbers up to its size in blocks that tile it; a
// malformed line has a message.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "batch/line_reader.h"
#include "input_file.h"
#include "one_line/parse_line.h"

namespace {

void CheckParsed(const batch::Line& line, const one_line::BlockShapes& shapes) {
    if (one_line::IsCopiedLine(line.text, line.whole)) {
        Require(line.text.empty() || line.text[0] == '#' || line.text[0] == ' ' ||
                    line.text[0] == '\t' || line.text[0] == '\r' || line.text[0] == '\v' ||
                    line.text[0] == '\f',
                "a line copied that is neither blank nor a comment");
        return;
    }
    one_line::Puzzle puzzle;
    std::string message;
    switch (one_line::ParseLine(line.text, line.whole, shapes, puzzle, message)) {
        case one_line::LineKind::kPuzzle:
            Require(puzzle.blockX * puzzle.blockY == puzzle.size, "blocks do not tile the grid");
            for (int cell = 0; cell < puzzle.size * puzzle.size; ++cell) {
                Require(puzzle.cells[cell] <= puzzle.size, "a number above the size");
            }
            break;
        case one_line::LineKind::kMalformed:
            Require(!message.empty(), "a malformed line without a message");
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    static InputFile input;
    const std::size_t capacity = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, count - 1);
    const int descriptor = open(input.Hold(data + 1, count - 1), O_RDONLY);
    Require(descriptor >= 0, "cannot open the input");
    const one_line::BlockShapes shapes{{3, 2}, {4, 3}};

    char* copied = nullptr;
    std::size_t copiedSize = 0;
    std::FILE* out = open_memstream(&copied, &copiedSize);
    Require(out != nullptr, "cannot open a memory stream");
    batch::LineReader reader(descriptor, capacity);
    batch::Line line;
    bool skipped = false;
    std::uint64_t lineStart = 0;
    for (int lines = 0; reader.Next(line) == batch::LineReader::Status::kLine; ++lines) {
        Require(line.whole || line.text.size() == capacity, "a part line short of the capacity");
        CheckParsed(line, shapes);
        std::fwrite(line.text.data(), 1, line.text.size(), out);
        // Every other part line is skipped, the rest copied.
        if (!line.whole && lines % 2 == 1) {
            Require(reader.SkipRest(), "skipping failed");
            skipped = true;
        } else if (!line.whole) {
            Require(reader.CopyRest(out), "copying failed");
        }
        std::fputc('\n', out);
        // Past the whole line: its line feed, or the end of the input; its last byte told.
        const std::uint64_t at = reader.Offset();
        Require(at <= bytes.size() && (at == bytes.size() || bytes[at - 1] == '\n'),
                "the offset is not past a line");
        const std::size_t end = at > 0 && bytes[at - 1] == '\n' ? at - 1 : at;
        Require(reader.EndedInCr() == (end > 0 && bytes[end - 1] == '\r' && end > lineStart),
                "the line's last byte misread");
        lineStart = at;
    }
    std::fclose(out);
    close(descriptor);
    std::string expected(bytes);
    if (!expected.empty() && expected.back() != '\n') {
        expected += '\n';
    }
    if (!skipped) {
        Require(std::string_view(copied, copiedSize) == expected, "the lines are not the input");
    }
    std::free(copied);
    return 0;
}
