// The direct form of a technique: its eliminations leave a number one place in a unit, and the
// step is that placement.
#pragma once

#include <cstdint>

#include "strategies/layout.h"
#include "strategies/rating/board.h"
#include "strategies/rating/scale/step.h"

namespace rating::scale {

// The hidden single that taking `number` from the `count` cells of `removed` leaves in a unit
// of `among` (bit u for unit u) that holds one of them; false when it leaves none.
bool HiddenSingleAfter(const Board& board, const Layout& layout, const std::uint8_t* removed,
                       int count, int number, std::uint64_t among, Candidate& placement);

// Bit u for each block u, or each row, or each column.
std::uint64_t BlockUnits(const Layout& layout);
std::uint64_t RowUnits(const Layout& layout);
std::uint64_t ColumnUnits(const Layout& layout);

}  // namespace rating::scale
