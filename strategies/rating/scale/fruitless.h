// Where the techniques below chains last looked in vain, kept from step to step of one rating.
// Candidates only ever go, and these techniques find a step in a unit (or for a number) from
// what that unit (or number) holds alone, so one that found nothing where no candidate has gone
// since finds nothing there again: it looks only where the board changed, and takes the same
// step it would have taken looking everywhere.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "strategies/layout.h"
#include "strategies/rating/board.h"
#include "strategies/rating/scale/technique.h"

namespace rating::scale {

// The techniques that look unit by unit, and those that look number by number.
enum class UnitSeeker {
    kLastValue,
    kHiddenSingle,
    kDirectHiddenPair,
    kDirectHiddenTriple,
    kHiddenPair,
    kHiddenTriple,
    kHiddenQuad,
    kNakedPair,
    kNakedTriple,
    kNakedQuad,
    kCount
};
enum class NumberSeeker { kXWing, kSwordfish, kJellyfish, kCount };
// The wings look pivot by pivot: a pivot that gave none gives none while its units keep their
// candidates, for its pincers are among them and eliminations only shrink.
enum class CellSeeker { kXYWing, kXYZWing, kCount };

// The places (the wings' pivots) where a technique found nothing, each resting on a few units:
// kept as they were when it last looked, with the units changed since, whose places it looks at
// again.
template <int kPlaces>
class BarrenSet {
  public:
    void Changed(std::uint64_t units) { changed_ |= units; }

    // Forgets the places resting on a unit changed since the technique last looked, with
    // unitsOf(place) the units that place rests on; before it looks.
    template <class UnitsOf>
    void Refresh(UnitsOf unitsOf) {
        if (changed_ == 0) {
            return;
        }
        for (std::size_t word = 0; word < places_.size(); ++word) {
            for (std::uint64_t left = places_[word]; left != 0; left &= left - 1) {
                const int place = static_cast<int>(word * 64) + std::countr_zero(left);
                if ((unitsOf(place) & changed_) != 0) {
                    places_[word] &= ~(std::uint64_t{1} << (place % 64));
                }
            }
        }
        changed_ = 0;
    }
    [[nodiscard]] bool Barren(int place) const {
        return (places_[place / 64] >> (place % 64) & 1U) != 0;
    }
    void FoundNothing(int place) { places_[place / 64] |= std::uint64_t{1} << (place % 64); }

  private:
    std::array<std::uint64_t, (kPlaces + 63) / 64> places_{};
    std::uint64_t changed_ = 0;
};

class Fruitless {
  public:
    // Forgets what the board's changes since the last call may have made fruitful, and clears
    // the board's note of them.
    void Changed(Board& board) {
        for (std::uint64_t& units : units_) {
            units &= ~board.changedUnits;
        }
        for (NumberSet& numbers : numbers_) {
            numbers &= ~board.changedNumbers;
        }
        for (BarrenSet<kMaxCells>& cells : cells_) {
            cells.Changed(board.changedUnits);
        }
        board.changedUnits = 0;
        board.changedNumbers = 0;
    }

    // Those of `units` where the technique may find something.
    [[nodiscard]] std::uint64_t Open(UnitSeeker seeker, std::uint64_t units) const {
        return units & ~units_[Index(seeker)];
    }
    [[nodiscard]] bool Barren(UnitSeeker seeker, int unit) const {
        return (units_[Index(seeker)] >> unit & 1U) != 0;
    }
    void FoundNothing(UnitSeeker seeker, int unit) {
        units_[Index(seeker)] |= std::uint64_t{1} << unit;
    }
    [[nodiscard]] bool Barren(NumberSeeker seeker, int number) const {
        return (numbers_[Index(seeker)] & NumberBit(number)) != 0;
    }
    void FoundNothing(NumberSeeker seeker, int number) {
        numbers_[Index(seeker)] |= NumberBit(number);
    }

    // Where the wings found nothing.
    [[nodiscard]] BarrenSet<kMaxCells>& Of(CellSeeker seeker) { return cells_[Index(seeker)]; }

  private:
    template <class Seeker>
    static std::size_t Index(Seeker seeker) {
        return static_cast<std::size_t>(seeker);
    }

    // Bit u: the technique found nothing in unit u, and no candidate of it has gone since.
    std::array<std::uint64_t, static_cast<std::size_t>(UnitSeeker::kCount)> units_{};
    // The numbers for which the technique found nothing, none of whose candidates has gone since.
    std::array<NumberSet, static_cast<std::size_t>(NumberSeeker::kCount)> numbers_{};
    std::array<BarrenSet<kMaxCells>, static_cast<std::size_t>(CellSeeker::kCount)> cells_{};
};

// The position's notes, read and written by the techniques: whether one is known to find nothing
// in the unit or for the number, the units where it may find something, and the note that it
// found nothing there. A position without a Fruitless knows nothing and keeps nothing.
template <class Seeker>
bool Barren(const Position& position, Seeker seeker, int where) {
    return position.fruitless != nullptr && position.fruitless->Barren(seeker, where);
}
inline std::uint64_t Open(const Position& position, UnitSeeker seeker, std::uint64_t units) {
    return position.fruitless != nullptr ? position.fruitless->Open(seeker, units) : units;
}
template <class Seeker>
void FoundNothing(const Position& position, Seeker seeker, int where) {
    if (position.fruitless != nullptr) {
        position.fruitless->FoundNothing(seeker, where);
    }
}

}  // namespace rating::scale
