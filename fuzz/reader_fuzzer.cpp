// Fuzzes the puzzle file reader on arbitrary bytes and checks what it promises: on failure
// exactly one "Error" line and `size` untouched; on success no output, a supported size, blocks
// that tile the grid, cell values 0 .. 15 with nothing stored past the grid, and the same
// result when the grid is written back as a plain file and read again.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "grid/grid.h"
#include "input_file.h"
#include "puzzle_file/open_puzzle.h"

namespace {

// Standard output goes to an in-memory file so that each input's messages can be read back.
class CapturedOutput {
  public:
    CapturedOutput() : descriptor_(memfd_create("sudoku-fuzz-output", 0)) {
        Require(descriptor_ >= 0 && dup2(descriptor_, STDOUT_FILENO) >= 0,
                "cannot capture standard output");
    }

    void Clear() {
        Require(std::fseek(stdout, 0, SEEK_SET) == 0 && ftruncate(STDOUT_FILENO, 0) == 0,
                "cannot clear captured output");
    }

    std::string Take() {
        Require(std::fflush(stdout) == 0, "cannot flush standard output");
        const off_t length = lseek(STDOUT_FILENO, 0, SEEK_CUR);
        std::string text(static_cast<std::size_t>(length), '\0');
        Require(pread(STDOUT_FILENO, text.data(), text.size(), 0) == length,
                "cannot read captured output");
        return text;
    }

  private:
    int descriptor_;
};

struct Reading {
    std::unique_ptr<int[]> cells;
    int size = kUntouchedSize;
    std::string output;

    static constexpr int kUntouchedSize = -7;
};

Reading Read(InputFile& input, CapturedOutput& output, const std::uint8_t* bytes,
             std::size_t count) {
    // Every run of the program starts with the block dimensions unset.
    s_blockSizeX = -1;
    s_blockSizeY = -1;
    const char* path = input.Hold(bytes, count);
    output.Clear();
    Reading reading;
    reading.cells = OpenPuzzle(path, reading.size);
    reading.output = output.Take();
    return reading;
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
    Require(s_blockSizeX >= 1 && s_blockSizeY >= 1 && s_blockSizeX * s_blockSizeY == size,
            "blocks do not tile the grid");
    for (int cell = 0; cell < kMaxCells; ++cell) {
        const int value = reading.cells[cell];
        Require(cell < size * size ? (value >= 0 && value <= 15) : value == 0,
                "cell value out of range or stored past the grid");
    }
}

// The grid as the plainest file that spells it: one marker line, then the rows.
std::string PlainFile(const Reading& reading) {
    std::string file = "x" + std::to_string(s_blockSizeX) + "y" + std::to_string(s_blockSizeY);
    for (int cell = 0; cell < reading.size * reading.size; ++cell) {
        if (cell % reading.size == 0) {
            file += '\n';
        }
        file += "0123456789ABCDEF"[reading.cells[cell]];
    }
    return file + '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    static InputFile input;
    static CapturedOutput output;
    const Reading reading = Read(input, output, bytes, count);
    if (!reading.cells) {
        CheckFailure(reading);
        return 0;
    }
    CheckSuccess(reading);
    const int blockX = s_blockSizeX;
    const int blockY = s_blockSizeY;
    const std::string plain = PlainFile(reading);
    const Reading again =
        Read(input, output, reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size());
    Require(again.cells && again.size == reading.size && s_blockSizeX == blockX &&
                s_blockSizeY == blockY &&
                std::equal(again.cells.get(), again.cells.get() + kMaxCells, reading.cells.get()),
            "the grid written back plainly reads differently");
    return 0;
}
