// Proper puzzles of any shape: a random full grid, then givens removed while the puzzle keeps a
// single solution, until no given can go; optionally only puzzles of one rating.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "grid/grid.h"
#include "strategies/generation/random.h"
#include "strategies/generation/symmetry.h"
#include "strategies/rating/rater.h"
#include "strategies/rating/scale/scale_rater.h"

namespace generation {

// Puzzles made, for one asked with a rating, before the generator gives up on it.
inline constexpr int kRatingTries = 2000;

struct Request {
    int size = 9;
    int blockX = 3;  // block width in columns
    int blockY = 3;  // block height in rows
    Symmetry symmetry = Symmetry::kNone;
    bool withoutSixteen = false;         // no given 16, which a puzzle file cannot hold
    std::optional<rating::Rung> rating;  // only puzzles of this rating
    bool rate = false;                   // rate every puzzle, asked for a rating or not
    int tries = kRatingTries;            // puzzles made for one with the rating, at most
    // Only puzzles whose ER on the field's scale is from `low` to `high` tenths.
    struct ScaleRange {
        int low = 0;
        int high = 0;
    };
    std::optional<ScaleRange> scaleRange;
    bool rateScale = false;  // rate every puzzle on the scale, asked for a range or not
};

struct Made {
    std::array<int, kMaxCells> puzzle{};  // 0 for an empty cell
    std::array<int, kMaxCells> solution{};
    rating::Rating rating;
    bool rated = false;
    rating::scale::ScaleRating scale;  // when scaleRated
    bool scaleRated = false;
    int tries = 0;  // puzzles made to find this one
};

// Fills `puzzle` with a puzzle of one solution, `solution`, that is minimal: emptying the cells of
// any orbit of the symmetry that are still given leaves several solutions. The request's shape
// must fit. Uses `random` only, so the same stream makes the same puzzle.
void MakeMinimal(const Request& request, const Orbits& orbits, Random& random, int* puzzle,
                 int* solution);

class Generator {
  public:
    // For a request whose shape fits.
    explicit Generator(const Request& request);

    // Makes puzzle number `index` of the run seeded `seed`, the same whichever thread makes it
    // and in whatever order; false when none of the request's tries had the rating asked for
    // (`made` then holds the last one made), or when `stop`, asked before each further try,
    // says the puzzle is no longer wanted. Keeps no state: threads may share a generator.
    bool Make(std::uint64_t seed, std::uint64_t index, Made& made,
              const std::function<bool()>& stop = nullptr) const;

  private:
    Request request_;
    Orbits orbits_;
    rating::Rater rater_;
    rating::scale::ScaleRater scaleRater_;
};

}  // namespace generation
