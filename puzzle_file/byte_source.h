// The puzzle file as a stream of characters after text-mode translation, done here so that every
// platform reads a file the same way: CR bytes are dropped wherever they stand and a SUB byte
// (26) ends the read.
//
// A regular file ends where its length says. A stream (a pipe, a FIFO, a socket, a character
// device such as /dev/stdin on a terminal) has no length: its data ends when a read finds no more,
// or after kStreamLimit bytes, so that an endless stream is answered like a file holding its
// first kStreamLimit bytes. Anything else (a directory, a block device) ends at once.
#pragma once

#include <array>
#include <cstdio>
#include <memory>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Far more than any puzzle with its markers; read from an endless stream in milliseconds.
inline constexpr long long kStreamLimit = 16LL << 20;

struct ByteSource {
    std::unique_ptr<std::FILE, FileCloser> file;
    // Bytes taken from the file so far, dropped CR bytes included.
    long long position = 0;
    // The file's length in bytes, or -1 when it cannot be determined (no file, or not a
    // regular file: directories and devices have no length to reach).
    long long length = -1;
    bool stream = false;
    std::array<unsigned char, 65536> buffer{};
    std::size_t buffered = 0;
    std::size_t next = 0;
};

// Opens the named file for reading only. A file that cannot be opened gives a source whose end
// test is true at once; nothing is printed.
std::unique_ptr<ByteSource> OpenByteSource(const char* path);

// True when the read position equals the file's length, and also when there is no file or its
// length cannot be determined. For a stream: true when a read finds no more data (it waits for
// a writer that is slow) or kStreamLimit bytes have been taken.
bool AtEnd(ByteSource& source);

// Reads the next character into `character`, dropping CR bytes: 1 for a character, 0 when the
// file has no more bytes or at a SUB (which stays in `character`), -1 when the read fails.
// After a 0 `character` holds the last byte taken from the file.
int ReadChar(ByteSource& source, char& character);
