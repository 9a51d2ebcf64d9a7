/*
 * Names the numbered files of a run and readies their folder. The width from NameWidth must be the
 * same for FileName and FirstInTheWay, or the search would look for other names than those
 * written.
 */
#include "generate/puzzle_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace generate {

int NameWidth(std::uint64_t count) {
    int width = 1;
    // One more digit for each division by ten: 9999 gives 4, 12345 gives 5, and 0 gives 1, raised
    // to 4.
    for (std::uint64_t rest = count; rest >= 10; rest /= 10) {
        ++width;
    }
    return width < 4 ? 4 : width;
}

std::string FileName(const std::string& folder, std::uint64_t index, int width) {
    char name[48];
    // The last index is the largest 64-bit number less one, so index + 1 does not overflow.
    const unsigned long long number = index + 1;
    // At most 20 digits, so the name takes 33 bytes with its end.
    std::snprintf(name, sizeof name, "/puzzle-%0*llu.txt", width, number);
    return folder + name;
}

bool MakeFolder(const std::string& folder, std::string& error) {
    // Makes one level only; a missing parent is an error.
    if (mkdir(folder.c_str(), 0777) == 0) {
        return true;
    }
    // Saved at once, because stat may overwrite errno.
    const int reason = errno;
    struct stat info {};
    if (reason == EEXIST && stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return true;
        }
        error = "the output " + folder + " is not a folder";
        return false;
    }
    error = "cannot make the folder " + folder + ": " + std::strerror(reason);
    return false;
}

std::string FirstInTheWay(const std::string& folder, std::uint64_t count, int width) {
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
    if (directory == nullptr) {
        return "";
    }
    constexpr std::string_view kStart = "puzzle-";
    constexpr std::string_view kEnd = ".txt";
    std::uint64_t first = 0;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        // Names of another width are passed over: puzzle-00001.txt does not hinder a run four
        // digits wide.
        if (name.size() != kStart.size() + static_cast<std::size_t>(width) + kEnd.size() ||
            !name.starts_with(kStart) || !name.ends_with(kEnd)) {
            continue;
        }
        std::uint64_t number = 0;
        bool digits = true;
        for (const char ch : name.substr(kStart.size(), static_cast<std::size_t>(width))) {
            const auto digit = static_cast<std::uint64_t>(ch - '0');
            // Tests for overflow before multiplying, as 20 digits can exceed 64 bits. Once false,
            // `digits` stays false.
            digits = digits && ch >= '0' && ch <= '9' && number <= (UINT64_MAX - digit) / 10;
            number = digits ? number * 10 + digit : 0;
        }
        // readdir gives no order, so the smallest number is kept; 0 means none yet, as numbers
        // start at 1.
        if (digits && number >= 1 && number <= count && (first == 0 || number < first)) {
            first = number;
        }
    }
    return first == 0 ? "" : FileName(folder, first - 1, width);
}

}  // namespace generate
