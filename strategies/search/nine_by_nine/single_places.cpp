#include "strategies/search/nine_by_nine/single_places.h"

#include <cstdint>

#include "strategies/search/nine_by_nine/layout.h"

namespace search::nine_by_nine {
namespace {

// The three bands in three 32-bit lanes of one vector (the fourth a full band that finds
// nothing), so that one pass of lane operations looks at every row and block. GCC and clang
// turn these into SSE2 on any x86-64 and into the target's vectors, or plain words, elsewhere.
using Lanes = std::uint32_t __attribute__((vector_size(16)));

constexpr Lanes kNone = {0, 0, 0, 0};

// Per lane, all ones where the lane's cells of `unit` hold exactly one place, and where they hold
// none, added to `empty`.
inline Lanes OnePlace(Lanes places, BandCells unit, Lanes& empty) {
    const Lanes in = places & unit;
    empty |= reinterpret_cast<Lanes>(in == kNone);
    return reinterpret_cast<Lanes>((in & (in - 1)) == kNone);
}

}  // namespace

bool SinglePlaces(CellSet p, CellSet& single) {
    const Lanes v = {static_cast<BandCells>(p.low), static_cast<BandCells>(p.low >> 32),
                     static_cast<BandCells>(p.high), kBandCells};
    Lanes empty = kNone;
    Lanes units = kNone;  // the rows and blocks with one place
    for (int i = 0; i < 3; ++i) {
        const BandCells row = kRowCells << (9 * i);
        const BandCells block = kBlockCells << (3 * i);
        units |= OnePlace(v, row, empty) & row;
        units |= OnePlace(v, block, empty) & block;
    }
    // Columns: per band the columns with a place, and with more than one, added up over the bands.
    const Lanes r0 = v & kRowCells;
    const Lanes r1 = (v >> 9) & kRowCells;
    const Lanes r2 = v >> 18;
    const Lanes any = r0 | r1 | r2;
    const Lanes many = (r0 & r1) | ((r0 | r1) & r2);
    const BandCells once = any[0] | any[1] | any[2];
    const BandCells twice =
        many[0] | many[1] | many[2] | (any[0] & any[1]) | ((any[0] | any[1]) & any[2]);
    if ((empty[0] | empty[1] | empty[2]) != 0 || once != kRowCells) {
        return false;
    }
    const BandCells columns = (~twice & kRowCells) * kColumnCells;
    const Lanes found = v & (units | columns);
    single = FromBands(found[0], found[1], found[2]);
    return true;
}

}  // namespace search::nine_by_nine
