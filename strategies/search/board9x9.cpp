#include "strategies/search/board9x9.h"

#include <bit>

#include "strategies/search/layout9x9.h"

namespace search::nine {
namespace {

// Every cell that shares a unit with a cell of `cells`, those cells included when they see each
// other.
Cells PeersOf(Cells cells) {
    Cells peers{};
    for (std::uint64_t m = cells.low; m != 0; m &= m - 1) {
        peers = peers | kPeers[CellAt(std::countr_zero(m), false)];
    }
    for (std::uint64_t m = cells.high; m != 0; m &= m - 1) {
        peers = peers | kPeers[CellAt(std::countr_zero(m), true)];
    }
    return peers;
}

// Gives every open cell of `cells`, which must hold no other candidate, the number k + 1 and
// takes that number from their peers, all at once. False when two of the cells share a unit, or
// one of them can no longer hold the number: then no completion gives them all the number.
bool AssignOnly(Board& board, int k, Cells cells) {
    const Cells peers = PeersOf(cells);
    Cells& own = board.places[k];
    if (Any(cells & peers) || Any(Without(cells, own))) {
        return false;
    }
    own = Without(own, peers);
    board.open = Without(board.open, cells);
    board.changed |= 1U << k;
    return true;
}

// The same for open cells that may hold other candidates, which they lose.
bool AssignAll(Board& board, int k, Cells cells) {
    const Cells peers = PeersOf(cells);
    Cells& own = board.places[k];
    if (Any(cells & peers) || Any(Without(cells, own))) {
        return false;
    }
    own = Without(own, peers);
    std::uint32_t changed = board.changed | (1U << k);
    for (int n = 0; n < 9; ++n) {
        Cells& p = board.places[n];
        changed |= static_cast<std::uint32_t>(Any(p & cells)) << n;
        p = Without(p, cells);
    }
    own = own | cells;
    board.open = Without(board.open, cells);
    board.changed = changed;
    return true;
}

// Gives every open cell left with one candidate its number. False at a cell without candidates.
bool PlaceNakedSingles(Board& board, bool& placed) {
    // Per cell, bit-sliced over the numbers: a candidate of at least one, of at least two.
    Cells once{};
    Cells twice{};
    for (const Cells& p : board.places) {
        twice = twice | (once & p);
        once = once | p;
    }
    if (Any(Without(board.open, once))) {
        return false;
    }
    const Cells single = Without(board.open, twice);
    placed = Any(single);
    if (!placed) {
        return true;
    }
    // A cell of `single` is in the places of its one number only, and giving the others their
    // numbers leaves those places alone, so the numbers are handled one after the other.
    for (int k = 0; k < 9; ++k) {
        const Cells cells = single & board.places[k];
        if (Any(cells) && !AssignOnly(board, k, cells)) {
            return false;
        }
    }
    return true;
}

// The cells that are the only place of a number in a row, a column or a block, placed or not,
// given the number's places `p`. False when a unit has no place for it.
bool SinglePlaces(Cells p, Cells& single) {
    const std::array<Band, 3> bands = {BandBits(p, 0), BandBits(p, 1), BandBits(p, 2)};
    std::array<Band, 9> rows{};
    for (int band = 0; band < 3; ++band) {
        rows[3 * band] = bands[band] & kRowOfBand;
        rows[3 * band + 1] = (bands[band] >> 9) & kRowOfBand;
        rows[3 * band + 2] = bands[band] >> 18;
    }
    // Per column, bit-sliced over the rows.
    Band once = 0;
    Band twice = 0;
    for (const Band row : rows) {
        twice |= once & row;
        once |= row;
    }
    if (once != kRowOfBand) {
        return false;
    }
    const Band columns = (~twice & kRowOfBand) * kEveryRow;
    std::array<Band, 3> result{};
    for (int band = 0; band < 3; ++band) {
        const Band r0 = rows[3 * band];
        const Band r1 = rows[3 * band + 1];
        const Band r2 = rows[3 * band + 2];
        if (r0 == 0 || r1 == 0 || r2 == 0) {
            return false;
        }
        const unsigned singleRows = static_cast<unsigned>((r0 & (r0 - 1)) == 0) |
                                    static_cast<unsigned>((r1 & (r1 - 1)) == 0) << 1 |
                                    static_cast<unsigned>((r2 & (r2 - 1)) == 0) << 2;
        // Per column of the band: in at least one row, in at least two.
        const Band any = r0 | r1 | r2;
        const Band many = (r0 & r1) | ((r0 | r1) & r2);
        if (kBlocksWithAny[any] != 7) {
            return false;
        }
        const unsigned singleBlocks = kBlocksWithOne[any] & ~kBlocksWithAny[many] & 7U;
        result[band] =
            bands[band] & (kRowsOfBand[singleRows] | kBlocksOfBand[singleBlocks] | columns);
    }
    single = FromBands(result[0], result[1], result[2]);
    return true;
}

// Gives every open cell that is the only place of a number in a unit that number, for the
// numbers whose places changed. False when a unit has no place for a number, or two numbers
// need the same cell.
bool PlaceHiddenSingles(Board& board) {
    std::uint32_t look = board.changed;
    board.changed = 0;
    for (; look != 0; look &= look - 1) {
        const int k = std::countr_zero(look);
        Cells single{};
        if (!SinglePlaces(board.places[k], single)) {
            return false;
        }
        single = single & board.open;
        if (Any(single) && !AssignAll(board, k, single)) {
            return false;
        }
    }
    return true;
}

bool Propagate(Board& board) {
    for (;;) {
        bool placed = false;
        if (!PlaceNakedSingles(board, placed)) {
            return false;
        }
        if (placed) {
            continue;  // the cheap look first, until it finds nothing
        }
        if (board.changed == 0) {
            return true;
        }
        if (!PlaceHiddenSingles(board)) {
            return false;
        }
    }
}

// Takes `rest` from the places of number k + 1.
void Remove(Board& board, int k, Cells rest) {
    Cells& p = board.places[k];
    board.changed |= static_cast<std::uint32_t>(Any(p & rest)) << k;
    p = Without(p, rest);
}

// One meeting of a block with a line: the shared cells `meet`, the rest of the block and the
// rest of the line.
void LockedInMeeting(Board& board, int k, Cells meet, Cells blockRest, Cells lineRest) {
    const Cells p = board.places[k];
    if (!Any(p & meet)) {
        return;
    }
    const bool inBlockRest = Any(p & blockRest);
    const bool inLineRest = Any(p & lineRest);
    if (!inBlockRest && inLineRest) {
        Remove(board, k, lineRest);
    } else if (inBlockRest && !inLineRest) {
        Remove(board, k, blockRest);
    }
}

}  // namespace

bool LoadBoard(Board& board, const int* puzzle) {
    board.places.fill(kAllCells);
    board.open = kAllCells;
    board.changed = 0x1FF;
    std::array<Cells, 9> given{};
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] > 0) {
            given[puzzle[cell] - 1] = given[puzzle[cell] - 1] | CellSet(cell);
        }
    }
    for (int k = 0; k < 9; ++k) {
        if (!AssignAll(board, k, given[k])) {
            return false;
        }
    }
    return Propagate(board);
}

bool Place(Board& board, int cell, int k) {
    return AssignAll(board, k, CellSet(cell)) && Propagate(board);
}

bool Drop(Board& board, int cell, int k) {
    Remove(board, k, CellSet(cell));
    return Propagate(board);
}

bool ApplyLockedCandidates(Board& board) {
    for (int k = 0; k < 9; ++k) {
        for (const Meeting& m : kMeetings) {
            LockedInMeeting(board, k, m.meet, m.blockRest, m.lineRest);
        }
    }
    return Propagate(board);
}

int FirstOpenCell(const Board& board) {
    return Any(board.open) ? FirstCell(board.open) : 81;
}

Mask CandidatesOf(const Board& board, int cell) {
    const Cells one = CellSet(cell);
    Mask m = 0;
    for (int k = 0; k < 9; ++k) {
        m |= static_cast<Mask>(Any(board.places[k] & one)) << k;
    }
    return m;
}

}  // namespace search::nine
