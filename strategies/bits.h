// Sets of up to 16 numbers or slots, one bit each, and the bit helpers both kinds use.
#pragma once

#include <bit>
#include <cstdint>

// Bit k stands for the number k + 1.
using NumberSet = std::uint32_t;
// Bit k stands for slot k of a unit: column k of a row, say, or the k-th cell of a block.
using SlotSet = std::uint32_t;

inline NumberSet NumberBit(int number) {
    return NumberSet{1} << (number - 1);
}
inline NumberSet AllNumbers(int size) {
    return (NumberSet{1} << size) - 1;
}
// Slots 0 .. count - 1.
inline SlotSet FirstSlots(int count) {
    return (SlotSet{1} << count) - 1;
}
// For masks below 2^16, which every set of numbers or places is. Written out because where the
// target has no popcount instruction std::popcount becomes a library call.
inline int CountBits(std::uint32_t m) {
    m = m - ((m >> 1) & 0x5555U);
    m = (m & 0x3333U) + ((m >> 2) & 0x3333U);
    m = (m + (m >> 4)) & 0x0F0FU;
    return static_cast<int>((m + (m >> 8)) & 0x1FU);
}
inline bool HasOneBit(std::uint32_t m) {
    return m != 0 && (m & (m - 1)) == 0;
}
inline std::uint32_t LowBit(std::uint32_t m) {
    return m & (~m + 1);
}
inline std::uint32_t ClearLowBit(std::uint32_t m) {
    return m & (m - 1);
}
// The number whose bit is the lowest set bit of a non-empty mask.
inline int LowNumber(NumberSet m) {
    return std::countr_zero(m) + 1;
}
