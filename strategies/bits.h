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
inline int CountBits(Mask m) {
    return std::popcount(m);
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
