// Counting the bits of a set, for every part of the program. Written out rather than
// std::popcount: where the target has no popcount instruction (x86-64 before its second
// level), std::popcount becomes a library call, in the search's innermost loops.
#pragma once

#include <cstdint>

// The bits of a mask below 2^16, which every set of numbers or slots is.
inline constexpr int CountBits(std::uint32_t m) {
    m = m - ((m >> 1) & 0x5555U);
    m = (m & 0x3333U) + ((m >> 2) & 0x3333U);
    m = (m + (m >> 4)) & 0x0F0FU;
    return static_cast<int>((m + (m >> 8)) & 0x1FU);
}

// The bits set in each 16-bit lane of `x`, in that lane: four sets counted at once.
inline constexpr std::uint64_t CountBitsOfLanes(std::uint64_t x) {
    x = x - ((x >> 1U) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2U) & 0x3333333333333333ULL);
    x = (x + (x >> 4U)) & 0x0F0F0F0F0F0F0F0FULL;
    return (x + (x >> 8U)) & 0x001F001F001F001FULL;
}

// The bits of two 64-bit words together.
inline constexpr int CountBitsOfPair(std::uint64_t low, std::uint64_t high) {
    const auto nibbles = [](std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555U;
        return (x & 0x3333333333333333U) + ((x >> 2) & 0x3333333333333333U);  // per 4 bits <= 4
    };
    std::uint64_t x = nibbles(low) + nibbles(high);                    // per 4 bits at most 8
    x = (x & 0x0F0F0F0F0F0F0F0FU) + ((x >> 4) & 0x0F0F0F0F0F0F0F0FU);  // per byte at most 16
    return static_cast<int>((x * 0x0101010101010101U) >> 56);
}
