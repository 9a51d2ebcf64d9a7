// The puzzle file writer, the reader's counterpart: the text sudoku reads, and files written
// whole or not at all.
#pragma once

#include <mutex>
#include <string>

namespace puzzle_file {

// One row a line, each ended by a line feed; for 6 x 6 and 12 x 12 first the marker line of the
// block shape, such as "x3y2", whose sides have one digit each. A 16 cannot be written in a
// puzzle file; the caller leaves none.
std::string PuzzleText(const int* puzzle, int size, int blockX, int blockY);

// Writes files whole: each to a temporary name in its folder, then renamed to its own, so that a
// signal, a full disk or the program's crash leaves either the whole file or none.
class WholeFiles {
  public:
    // `replace`: a file already at a name may be replaced; otherwise it is left as it is and the
    // write fails.
    explicit WholeFiles(bool replace) : replace_(replace) {}

    // Writes `text` as the file `path`; false with the reason in `error`, the temporary file then
    // removed and nothing at `path` changed.
    bool Write(const std::string& path, const std::string& text, std::string& error);

    // Waits for a write in progress to end and keeps any other from starting until the process
    // ends: for the last moment of a program ended by a signal, from another thread, so that
    // the signal leaves no temporary file behind.
    void Close();

  private:
    std::mutex mutex_;  // held through each write, and by Close for good
    bool replace_;
};

}  // namespace puzzle_file
