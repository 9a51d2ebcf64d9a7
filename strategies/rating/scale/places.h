// What the techniques below chains ask of a board: where a number can go in a unit, and which
// cells see each other.
#pragma once

#include <array>

#include "strategies/layout.h"
#include "strategies/rating/board.h"
#include "strategies/rating/scale/technique.h"

namespace rating::scale {

// The slots of `unit` whose cells still have `number` as a candidate.
inline SlotSet PlacesIn(const Board& board, const Layout& layout, int unit, NumberSet number) {
    SlotSet places = 0;
    const auto& cells = layout.unitCells[unit];
    for (int slot = 0; slot < layout.size; ++slot) {
        if ((board.candidates[cells[slot]] & number) != 0) {
            places |= SlotSet{1} << slot;
        }
    }
    return places;
}

// Makes `step` a single: `number` placed in `cell`, resting on them. Fills the step's own
// lists, whose room the rater keeps from step to step.
inline void SingleStep(int rating, const char* technique, int cell, int number, Step& step) {
    step.rating = rating;
    step.technique = technique;
    step.cells.assign(1, cell);
    step.numbers.assign(1, number);
    step.placements.assign(1, Candidate{cell, number});
    step.eliminations.clear();
}

// The places of every number in `unit`: places[k] for the number k + 1.
inline void PlacesOfNumbers(const Board& board, const Layout& layout, int unit,
                            std::array<SlotSet, kMaxSize>& places) {
    places.fill(0);
    const auto& cells = layout.unitCells[unit];
    for (int slot = 0; slot < layout.size; ++slot) {
        for (NumberSet left = board.candidates[cells[slot]]; left != 0; left = ClearLowBit(left)) {
            places[LowNumber(left) - 1] |= SlotSet{1} << slot;
        }
    }
}

// The places of every number in each unit of one board, each unit worked out when first asked
// for and kept while no candidate of it goes: the techniques of one step share them, and later
// steps those of the units they left alone.
class PlacesCache {
  public:
    PlacesCache(const Board& board, const Layout& layout) : board_(board), layout_(layout) {}

    // Forgets the places of `units` (bit u for unit u), whose candidates changed.
    void Changed(std::uint64_t units) { known_ &= ~units; }

    const std::array<SlotSet, kMaxSize>& Of(int unit) const {
        if ((known_ >> unit & 1U) == 0) {
            PlacesOfNumbers(board_, layout_, unit, places_[unit]);
            known_ |= std::uint64_t{1} << unit;
        }
        return places_[unit];
    }

  private:
    const Board& board_;
    const Layout& layout_;
    mutable std::uint64_t known_ = 0;
    mutable std::array<std::array<SlotSet, kMaxSize>, kMaxUnits> places_;
};

// The places of `number` in `unit`, from the position's cache when it has one.
inline SlotSet PlacesOf(const Position& position, int unit, int number) {
    return position.places != nullptr
               ? position.places->Of(unit)[number - 1]
               : PlacesIn(position.board, position.layout, unit, NumberBit(number));
}

// Two different cells sharing a row, a column or a block.
inline bool Sees(const Layout& layout, int a, int b) {
    return a != b && (layout.unitBits[a] & layout.unitBits[b]) != 0;
}

// The numbers of a set, lowest first, appended to `numbers`.
template <class Numbers>
void AppendNumbers(NumberSet set, Numbers& numbers) {
    for (; set != 0; set = ClearLowBit(set)) {
        numbers.push_back(LowNumber(set));
    }
}

}  // namespace rating::scale
