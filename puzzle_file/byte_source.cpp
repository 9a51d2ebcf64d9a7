#include "puzzle_file/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCarriageReturn = 13;
constexpr int kSubstitute = 26;

// Length in bytes of a regular file; -1 for anything else.
long long RegularFileLength(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
        return -1;
    }
    return static_cast<long long>(status.st_size);
}

bool IsStream(std::FILE* file) {
    struct stat status {};
    return fstat(fileno(file), &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || S_ISCHR(status.st_mode));
}

// False when the buffer is empty and a read brought nothing: the end of the data, or an error.
bool FillBuffer(ByteSource& source) {
    if (source.next == source.buffered) {
        source.buffered =
            std::fread(source.buffer.data(), 1, source.buffer.size(), source.file.get());
        source.next = 0;
    }
    return source.next < source.buffered;
}

// The next raw byte of the file, or -1 at its end, or -2 when the read fails.
int NextByte(ByteSource& source) {
    if (!FillBuffer(source)) {
        return std::ferror(source.file.get()) ? -2 : -1;
    }
    ++source.position;
    return source.buffer[source.next++];
}

}  // namespace

std::unique_ptr<ByteSource> OpenByteSource(const char* path) {
    auto source = std::make_unique<ByteSource>();
    // Without O_NONBLOCK, opening a FIFO that no one writes to would wait for a writer forever.
    // Reads of regular files do not heed the flag; streams drop it below.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return source;
    }
    source->file.reset(fdopen(descriptor, "rb"));
    if (!source->file) {
        close(descriptor);
        return source;
    }
    source->length = RegularFileLength(source->file.get());
    source->stream = source->length < 0 && IsStream(source->file.get());
    if (source->stream) {
        // A pipe whose writer is slow must be waited for. A FIFO that no one has opened for
        // writing reads as empty at once, blocking or not.
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    }
    return source;
}

bool AtEnd(ByteSource& source) {
    if (source.file && source.stream) {
        // A read error is not the end: the next read reports it.
        return source.position >= kStreamLimit ||
               (!FillBuffer(source) && !std::ferror(source.file.get()));
    }
    return !source.file || source.length < 0 || source.position == source.length;
}

int ReadChar(ByteSource& source, char& character) {
    if (!source.file) {
        return -1;
    }
    for (;;) {
        const int byte = NextByte(source);
        if (byte == -1) {
            return 0;
        }
        if (byte == -2) {
            return -1;
        }
        character = static_cast<char>(byte);
        if (byte == kCarriageReturn) {
            continue;
        }
        return byte == kSubstitute ? 0 : 1;
    }
}
