// Text for standard output, gathered in a buffer and written in few pieces.
//
// A solve writes a dozen short lines; each trip through stdio costs more than putting the line
// together, so the solve loop gathers them here and writes them at once: before anything that
// may take long (the search) and when the solve ends. The text and its order are the same as
// writing each piece at once, provided nothing else writes to standard output while an object
// holds text.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>

class TextOutput {
  public:
    // Room for the longest single piece: a rendering of the largest grid.
    static constexpr std::size_t kCapacity = 4096;

    TextOutput() = default;
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;
    ~TextOutput() { Flush(); }

    template <std::size_t N>
    void Append(const char (&piece)[N]) {
        std::memcpy(Room(N - 1), piece, N - 1);
        used_ += N - 1;
    }

    void Append(int number) {
        constexpr std::size_t kLongest = 11;  // "-2147483648"
        char* start = Room(kLongest);
        used_ +=
            static_cast<std::size_t>(std::to_chars(start, start + kLongest, number).ptr - start);
    }

    // Where to write up to `count` characters (at most kCapacity); Wrote takes them.
    char* Room(std::size_t count) {
        if (kCapacity - used_ < count) {
            Flush();
        }
        return text_.data() + used_;
    }
    void Wrote(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

    // Writes what has been gathered.
    void Flush() {
        if (used_ != 0) {
            std::fwrite(text_.data(), 1, used_, stdout);
            used_ = 0;
        }
    }

  private:
    std::array<char, kCapacity> text_;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::size_t used_ = 0;
};
