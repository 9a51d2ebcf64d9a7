// What the techniques below chains ask of a board: where a number can go in a unit, and which
// cells see each other.
#pragma once

#include <array>
#include <bit>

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

// The candidates of the cells of each intersection, and of the rest of its block and of its line.
// A block's cells are its intersections with the lines of one kind, a line's its intersections with
// the blocks, so each intersection's cells are read once and each rest comes of what its group
// holds once and what it holds twice or more.
struct IntersectionCandidates {
    std::array<NumberSet, kMaxIntersections> shared;
    std::array<NumberSet, kMaxIntersections> blockRest;
    std::array<NumberSet, kMaxIntersections> lineRest;

    void Fill(const Board& board, const Layout& layout) {
        // Group g of a intersection: 2 block + (0 with a row, 1 with a column) for its block, then
        // 2 size + line for its line (lines are units 0 .. 2 size - 1).
        std::array<NumberSet, std::size_t{4} * kMaxSize> once{};
        std::array<NumberSet, std::size_t{4} * kMaxSize> twice{};
        std::array<std::array<int, 2>, kMaxIntersections> groups{};
        for (int m = 0; m < layout.intersectionCount; ++m) {
            const Intersection& intersection = layout.intersections[m];
            const int line = std::countr_zero(intersection.unitBits);
            const int block = 63 - std::countl_zero(intersection.unitBits) - 2 * layout.size;
            groups[m] = {2 * block + (line < layout.size ? 0 : 1), 2 * layout.size + line};
            shared[m] = CandidatesOf(board, intersection.shared, intersection.sharedCount);
            for (const int g : groups[m]) {
                twice[g] |= once[g] & shared[m];
                once[g] |= shared[m];
            }
        }
        for (int m = 0; m < layout.intersectionCount; ++m) {
            const auto rest = [&](int g) { return twice[g] | (once[g] & ~shared[m]); };
            blockRest[m] = rest(groups[m][0]);
            lineRest[m] = rest(groups[m][1]);
        }
    }
};

// The places of every number in each unit of one board, each unit worked out when first asked
// for and kept while no candidate of it goes: the techniques of one step share them, and later
// steps those of the units they left alone.
class PlacesCache {
  public:
    PlacesCache(const Board& board, const Layout& layout) : board_(board), layout_(layout) {}

    // Forgets the places of `units` (bit u for unit u), whose candidates changed.
    void Changed(std::uint64_t units) {
        known_ &= ~units;
        intersectionsKnown_ = intersectionsKnown_ && units == 0;
    }

    const std::array<SlotSet, kMaxSize>& Of(int unit) const {
        if ((known_ >> unit & 1U) == 0) {
            PlacesOfNumbers(board_, layout_, unit, places_[unit]);
            known_ |= std::uint64_t{1} << unit;
        }
        return places_[unit];
    }

    // The candidates of the intersections, worked out once a step for pointing and claiming in
    // both forms.
    const IntersectionCandidates& Intersections() const {
        if (!intersectionsKnown_) {
            intersections_.Fill(board_, layout_);
            intersectionsKnown_ = true;
        }
        return intersections_;
    }

  private:
    const Board& board_;
    const Layout& layout_;
    mutable std::uint64_t known_ = 0;
    mutable bool intersectionsKnown_ = false;
    mutable IntersectionCandidates intersections_;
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
