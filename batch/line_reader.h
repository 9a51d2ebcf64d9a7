// Reads an input line by line in memory of fixed size, however long its lines are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

namespace batch {

struct Line {
    std::string_view text;  // without the line feed; valid until the next call
    bool whole = true;      // false: the line goes on past `text`, which then fills the capacity
};

class LineReader {
  public:
    // The longest part of a line held at once, unless told otherwise.
    static constexpr std::size_t kCapacity = std::size_t{64} * 1024;

    enum class Status { kLine, kEnd, kError };

    // Reads the open file descriptor `descriptor`, which stays the caller's, holding at most
    // `capacity` bytes of a line at once.
    explicit LineReader(int descriptor, std::size_t capacity = kCapacity);

    // Called each time the reader is about to wait for input that has not arrived yet.
    void OnWait(std::function<void()> wait) { onWait_ = std::move(wait); }

    // The next line; a last line without a line feed counts as a line. On kError, errno tells
    // why reading failed.
    Status Next(Line& line);

    // The rest of a line that was not whole: skipped, or written to `out` (without the line
    // feed). False when reading fails.
    bool SkipRest();
    bool CopyRest(std::FILE* out);

    // Whether the line last handed out ended in a carriage return before its line feed; for a
    // line that was not whole, known once its rest is skipped or copied.
    [[nodiscard]] bool EndedInCr() const { return lastByte_ == '\r'; }

    // The bytes of the input passed so far: the lines handed out, their line feeds and what was
    // skipped or copied of them.
    [[nodiscard]] std::uint64_t Offset() const { return read_ - (end_ - start_); }

  private:
    bool Fill();  // reads more after the held bytes; false at the end or on failure

    int descriptor_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0;  // the held bytes are buffer_[start_, end_)
    std::size_t end_ = 0;
    std::uint64_t read_ = 0;  // bytes read from the descriptor
    bool atEnd_ = false;
    bool failed_ = false;
    bool inLine_ = false;   // the last line handed out was not whole
    char lastByte_ = '\0';  // of the last line handed out, the last byte passed over so far
    std::function<void()> onWait_;
};

}  // namespace batch
