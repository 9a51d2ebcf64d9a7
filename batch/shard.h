// One share of the inputs, for --shard K/N: the lines that start in the K-th of N equal byte
// ranges of the inputs taken as one, so that the answers of shares 1 .. N, joined in order, are
// the answers of the whole.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace batch {

// More shares than any cluster runs tasks; it keeps the byte arithmetic within 64 bits.
inline constexpr std::uint64_t kMaxShards = 1000000;

struct Shard {
    std::uint64_t index = 1;  // K, from 1
    std::uint64_t count = 1;  // N
};

// Reads "K/N" with 1 <= K <= N <= kMaxShards into `shard`; false for anything else.
bool ReadShard(const char* text, Shard& shard);

// The bytes of the inputs a share answers: the lines whose first byte lies in [begin, end) of
// the inputs taken one after the other. The last share's end is past any input.
struct Share {
    std::uint64_t begin = 0;
    std::uint64_t end = UINT64_MAX;
    std::vector<std::uint64_t> sizes;  // of each input; 0 for one that cannot be opened
    std::uint64_t total = 0;           // of all the inputs

    // The bytes in the share.
    [[nodiscard]] std::uint64_t Bytes() const { return std::min(end, total) - begin; }
};

// The share `shard` of `inputs`; false with `error` when an input is standard input or no
// regular file (a pipe, a terminal), which has no size to split by.
bool ShareOf(const std::vector<std::string>& inputs, Shard shard, Share& share, std::string& error);

}  // namespace batch
