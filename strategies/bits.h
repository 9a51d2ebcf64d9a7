// Sets of up to 16 numbers or slots, one bit each, and the bit helpers both kinds use; their
// bits are counted with strategies/bit_count.h.
#pragma once

#include <bit>
#include <cstdint>

#include "strategies/bit_count.h"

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
