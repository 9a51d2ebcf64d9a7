#include "puzzle_file/write_puzzle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2, a GNU addition
#include <cstring>

#include "grid/cell_characters.h"

namespace puzzle_file {
namespace {

// Writes all of `text` to `descriptor`; false with errno set when it cannot.
bool WriteAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written == 0 ? ENOSPC : errno;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Renames `from` to `to` unless something is at `to` already, atomically where the file system
// can (EEXIST otherwise); a hard link where it cannot rename so, and a look first where it has no
// links either.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) {
        return false;
    }
    if (access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string PuzzleText(const int* puzzle, int size, int blockX, int blockY) {
    std::string text;
    if (size == 6 || size == 12) {
        // Each a single digit; built without temporaries, which g++ 12 at -O3 warns about.
        text = {'x', kCellCharacters[blockX], 'y', kCellCharacters[blockY], '\n'};
    }
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            text += kCellCharacters[puzzle[row * size + column]];
        }
        text += '\n';
    }
    return text;
}

bool WholeFiles::Write(const std::string& path, const std::string& text, std::string& error) {
    const std::lock_guard lock(mutex_);
    // Hidden, and named after the process, so that two runs into one folder do not meet.
    const std::size_t slash = path.rfind('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    const std::string temporary = path.substr(0, nameAt) + "." + path.substr(nameAt) + "." +
                                  std::to_string(getpid()) + ".part";
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    bool written = descriptor >= 0 && WriteAll(descriptor, text);
    int reason = errno;
    if (descriptor >= 0 && close(descriptor) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written) {
        written = replace_ ? rename(temporary.c_str(), path.c_str()) == 0
                           : RenameWithoutReplacing(temporary, path);
        reason = errno;
    }
    if (!written) {
        if (descriptor >= 0) {
            unlink(temporary.c_str());
        }
        error = reason == EEXIST && !replace_
                    ? path + " already exists; --force replaces it"
                    : "cannot write " + path + ": " + std::strerror(reason);
    }
    return written;
}

void WholeFiles::Close() {
    mutex_.lock();  // never unlocked: the signal that called for it ends the process
}

}  // namespace puzzle_file
