// Fuzzes the puzzle file reader on arbitrary bytes and checks what it promises: on failure
// exactly one "Error" line and `size` untouched; on success no output, a supported size, blocks
// that tile the grid, cell values 0 .. 15 with nothing stored past the grid, and the same grid
// again when it is written back as a plain file. CR bytes are dropped wherever they stand, so
// the same bytes with a CR before each one must read exactly alike, messages included.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "grid/block_size.h"
#include "grid/grid.h"
#include "input_file.h"
#include "one_line/write_line.h"
#include "puzzle_file/open_puzzle.h"

namespace {

// Standard output goes to an in-memory file so that each input's messages can be read back.
void CaptureStandardOutput() {
    const int descriptor = memfd_create("sudoku-fuzz-output", 0);
    Require(descriptor >= 0 && dup2(descriptor, STDOUT_FILENO) >= 0,
            "cannot capture standard output");
    close(descriptor);
}

void ClearOutput() {
    Require(std::fseek(stdout, 0, SEEK_SET) == 0 && ftruncate(STDOUT_FILENO, 0) == 0,
            "cannot clear captured output");
}

std::string TakeOutput() {
    Require(std::fflush(stdout) == 0, "cannot flush standard output");
    const off_t length = lseek(STDOUT_FILENO, 0, SEEK_CUR);
    std::string text(static_cast<std::size_t>(length), '\0');
    Require(pread(STDOUT_FILENO, text.data(), text.size(), 0) == length,
            "cannot read captured output");
    return text;
}

// Everything a reading leaves behind: result, size, block dimensions and what it printed.
struct Reading {
    static constexpr int kUntouchedSize = -7;

    std::unique_ptr<int[]> cells;
    int size = kUntouchedSize;
    int blockX = 0;
    int blockY = 0;
    std::string output;
};

Reading Read(InputFile& input, std::string_view bytes) {
    // Every run of the program starts with the block dimensions unset.
    s_blockSizeX = -1;
    s_blockSizeY = -1;
    const char* path =
        input.Hold(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ClearOutput();
    Reading reading;
    reading.cells = OpenPuzzle(path, reading.size);
    reading.output = TakeOutput();
    reading.blockX = s_blockSizeX;
    reading.blockY = s_blockSizeY;
    return reading;
}

bool SameReading(const Reading& a, const Reading& b) {
    const bool sameCells =
        (!a.cells && !b.cells) ||
        (a.cells && b.cells && std::equal(a.cells.get(), a.cells.get() + kMaxCells, b.cells.get()));
    return sameCells && a.size == b.size && a.blockX == b.blockX && a.blockY == b.blockY &&
           a.output == b.output;
}

void CheckFailure(const Reading& reading) {
    Require(reading.size == Reading::kUntouchedSize, "size written on failure");
    Require(reading.output.rfind("Error", 0) == 0, "failure message does not begin with Error");
    Require(std::count(reading.output.begin(), reading.output.end(), '\n') == 1 &&
                reading.output.back() == '\n',
            "failure printed other than one line");
}

void CheckSuccess(const Reading& reading) {
    const int size = reading.size;
    Require(reading.output.empty(), "success printed something");
    Require(size == 6 || size == 9 || size == 12 || size == 16, "unsupported size accepted");
    Require(reading.blockX >= 1 && reading.blockY >= 1 && reading.blockX * reading.blockY == size,
            "blocks do not tile the grid");
    for (int cell = 0; cell < kMaxCells; ++cell) {
        const int value = reading.cells[cell];
        Require(cell < size * size ? (value >= 0 && value <= 15) : value == 0,
                "cell value out of range or stored past the grid");
    }
}

// The grid as the plainest file that spells it: one marker line, then the rows.
std::string PlainFile(const Reading& reading) {
    std::string file = "x" + std::to_string(reading.blockX) + "y" + std::to_string(reading.blockY);
    for (int row = 0; row < reading.size; ++row) {
        file += '\n';
        one_line::AppendLine(reading.cells.get() + static_cast<std::ptrdiff_t>(row) * reading.size,
                             reading.size, file);
    }
    return file + '\n';
}

std::string WithCrBeforeEachByte(std::string_view bytes) {
    std::string file;
    file.reserve(2 * bytes.size());
    for (const char byte : bytes) {
        file += '\r';
        file += byte;
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    CaptureStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t count) {
    static InputFile input;
    const std::string_view bytes(reinterpret_cast<const char*>(data), count);
    const Reading reading = Read(input, bytes);
    Require(SameReading(reading, Read(input, WithCrBeforeEachByte(bytes))),
            "a CR before each byte changes the reading");
    if (!reading.cells) {
        CheckFailure(reading);
        return 0;
    }
    CheckSuccess(reading);
    Require(SameReading(reading, Read(input, PlainFile(reading))),
            "the grid written back plainly reads differently");
    return 0;
}
