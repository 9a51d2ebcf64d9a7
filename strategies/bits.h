// Bit helpers for sets of numbers and places: bit k stands for the number k + 1 or slot k.
#pragma once

#include <bit>
#include <cstdint>

using Mask = std::uint32_t;

inline Mask NumberBit(int number) {
    return Mask{1} << (number - 1);
}
inline Mask AllNumbers(int size) {
    return (Mask{1} << size) - 1;
}
// For masks below 2^16, which every set of numbers or places is. Written out because where the
// target has no popcount instruction std::popcount becomes a library call.
inline int CountBits(Mask m) {
    m = m - ((m >> 1) & 0x5555U);
    m = (m & 0x3333U) + ((m >> 2) & 0x3333U);
    m = (m + (m >> 4)) & 0x0F0FU;
    return static_cast<int>((m + (m >> 8)) & 0x1FU);
}
inline bool HasOneBit(Mask m) {
    return m != 0 && (m & (m - 1)) == 0;
}
inline Mask LowBit(Mask m) {
    return m & (~m + 1);
}
inline Mask ClearLowBit(Mask m) {
    return m & (m - 1);
}
// The number whose bit is the lowest set bit of a non-empty mask.
inline int LowNumber(Mask m) {
    return std::countr_zero(m) + 1;
}
