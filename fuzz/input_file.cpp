/*
 * Rewrites one memory file in place for each input, so its path stays the same for the object's
 * life.
 */
#include "input_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

InputFile::InputFile() : descriptor_(memfd_create("sudoku-fuzz-input", 0)) {
    Require(descriptor_ >= 0, "memfd_create failed");
    path_ = "/proc/self/fd/" + std::to_string(descriptor_);
}

InputFile::~InputFile() {
    close(descriptor_);
}

const char* InputFile::Hold(const std::uint8_t* bytes, std::size_t count) {
    // Drops the old tail: 4 bytes written over 10 would otherwise leave 6 stale ones.
    Require(ftruncate(descriptor_, 0) == 0, "ftruncate failed");
    std::size_t written = 0;
    while (written < count) {
        // May write less than asked, so the loop resumes at the offset reached.
        const ssize_t got =
            pwrite(descriptor_, bytes + written, count - written, static_cast<off_t>(written));
        Require(got > 0, "pwrite failed");
        written += static_cast<std::size_t>(got);
    }
    return path_.c_str();
}

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "finding: %s\n", what);
        std::abort();
    }
}
