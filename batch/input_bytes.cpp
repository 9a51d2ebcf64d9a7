/*
 * Adds up file sizes and gives up with 0 at the first input whose size says nothing, as a partial
 * sum would mislead.
 */
#include "batch/input_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

namespace batch {

std::uint64_t InputBytes(const std::vector<std::string>& inputs) {
    std::uint64_t total = 0;
    for (const std::string& input : inputs) {
        struct stat status {};
        const bool standardInput = input == "-";
        if ((standardInput ? fstat(STDIN_FILENO, &status) : stat(input.c_str(), &status)) != 0 ||
            !S_ISREG(status.st_mode)) {
            return 0;
        }
        off_t at = 0;
        if (standardInput) {
            // With 100 bytes of a 250-byte file already read, 150 are left. An offset that fails
            // or lies past the end counts as 0.
            at = lseek(STDIN_FILENO, 0, SEEK_CUR);
            at = at < 0 || at > status.st_size ? 0 : at;
        }
        total += static_cast<std::uint64_t>(status.st_size - at);
    }
    return total;
}

}  // namespace batch
