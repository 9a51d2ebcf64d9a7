// Fuzzes the whole run (read, print, solve, check, print) on arbitrary puzzle files; the output
// is discarded, so the findings are crashes, sanitizer reports and inputs that take too long.
#include <cstdint>
#include <cstdio>

#include "grid/block_size.h"
#include "input_file.h"
#include "main/sudoku_main.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Require(std::freopen("/dev/null", "w", stdout) != nullptr, "cannot discard standard output");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    static InputFile input;
    // Every run of the program starts with the block dimensions unset.
    s_blockSizeX = -1;
    s_blockSizeY = -1;
    const char* const argv[] = {"sudoku", input.Hold(bytes, count), nullptr};
    Require(SudokuMain(2, argv) == 0, "exit status other than 0");
    return 0;
}
