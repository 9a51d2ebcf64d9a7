#include "main/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool CloseStandardOutput(const char* program) {
    // A write that failed earlier leaves only the error flag behind; its errno may be gone.
    const bool failedBefore = std::ferror(stdout) != 0;
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;
    if (closed && !failedBefore) {
        return true;
    }
    const int error = errno;
    if (error != 0) {
        std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(error));
    } else {
        std::fprintf(stderr, "%s: write error\n", program);
    }
    return false;
}
