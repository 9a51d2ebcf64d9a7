#include "batch/shard.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace batch {
namespace {

// The digits of `text` up to `stop` as a number from 1 to kMaxShards; `after` points at `stop`.
bool ReadCount(const char* text, char stop, const char*& after, std::uint64_t& number) {
    if (*text < '0' || *text > '9') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    number = std::strtoull(text, &end, 10);
    after = end;
    return *end == stop && errno == 0 && number >= 1 && number <= kMaxShards;
}

// floor(total * part / count) for part <= count <= kMaxShards, without overflow.
std::uint64_t Split(std::uint64_t total, std::uint64_t part, std::uint64_t count) {
    return total / count * part + total % count * part / count;
}

}  // namespace

bool ReadShard(const char* text, Shard& shard) {
    const char* after = nullptr;
    return ReadCount(text, '/', after, shard.index) &&
           ReadCount(after + 1, '\0', after, shard.count) && shard.index <= shard.count;
}

bool ShareOf(const std::vector<std::string>& inputs, Shard shard, Share& share,
             std::string& error) {
    std::uint64_t total = 0;
    share.sizes.clear();
    for (const std::string& input : inputs) {
        struct stat status {};
        const bool opened = input != "-" && stat(input.c_str(), &status) == 0;
        if (input == "-" || (opened && !S_ISREG(status.st_mode))) {
            error = "--shard splits regular files only, and " +
                    (input == "-" ? std::string("standard input") : "'" + input + "'") + " is none";
            return false;
        }
        // An input that cannot be opened is answered "error" by the share it falls in.
        share.sizes.push_back(opened ? static_cast<std::uint64_t>(status.st_size) : 0);
        total += share.sizes.back();
    }
    share.total = total;
    share.begin = Split(total, shard.index - 1, shard.count);
    share.end = shard.index == shard.count ? UINT64_MAX : Split(total, shard.index, shard.count);
    return true;
}

}  // namespace batch
