// Writes a message made of text and numbers to standard output in one piece. The text is the
// same as printf's with "%d" for each number; the solve loop writes several messages per
// puzzle, and skipping the format parsing makes them several times cheaper.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstring>

namespace message {

// Room for the longest message of the solve loop with five numbers of any size.
inline constexpr int kCapacity = 256;

struct Buffer {
    char text[kCapacity];
    char* end = text;
};

template <std::size_t N>
void Append(Buffer& buffer, const char (&piece)[N]) {
    std::memcpy(buffer.end, piece, N - 1);
    buffer.end += N - 1;
}

inline void Append(Buffer& buffer, int number) {
    buffer.end = std::to_chars(buffer.end, buffer.text + kCapacity, number).ptr;
}

}  // namespace message

template <typename... Pieces>
void WriteMessage(const Pieces&... pieces) {
    message::Buffer buffer;
    (message::Append(buffer, pieces), ...);
    std::fwrite(buffer.text, 1, static_cast<std::size_t>(buffer.end - buffer.text), stdout);
}
