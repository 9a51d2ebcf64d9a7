#include "strategies/search/board9x9.h"

#include <bit>

namespace search::nine {
namespace {

// Gives `cell` the number k + 1 and takes that number from its peers. False when the cell can no
// longer hold it: then a cell that had no other candidate, or a unit that had no other place for
// the number, is left without one. A cell that already holds the number stays as it is.
bool Assign(Board& board, int cell, int k) {
    const int band = BandOf(cell);
    const Band bit = BitOf(cell);
    if ((board.places[k][band] & bit) == 0) {
        return false;
    }
    if ((board.open[band] & bit) == 0) {
        return true;
    }
    std::uint32_t changed = board.changed;
    for (int n = 0; n < 9; ++n) {
        Band& p = board.places[n][band];
        changed |= static_cast<std::uint32_t>((p & bit) != 0) << n;
        p &= ~bit;
    }
    Cells& own = board.places[k];
    for (int b = 0; b < 3; ++b) {
        own[b] &= ~kPeers[cell][b];
    }
    own[band] |= bit;
    board.open[band] &= ~bit;
    board.changed = changed | (1U << k);
    return true;
}

// Gives every cell left with one candidate its number. False at a cell without candidates.
bool PlaceNakedSingles(Board& board, bool& placed) {
    Cells single{};
    for (int band = 0; band < 3; ++band) {
        // Per cell, bit-sliced over the numbers: held by at least one, by at least two.
        Band once = 0;
        Band twice = 0;
        for (int k = 0; k < 9; ++k) {
            const Band p = board.places[k][band];
            twice |= once & p;
            once |= p;
        }
        if ((board.open[band] & ~once) != 0) {
            return false;
        }
        single[band] = board.open[band] & ~twice;
    }
    placed = (single[0] | single[1] | single[2]) != 0;
    if (!placed) {
        return true;
    }
    for (int k = 0; k < 9; ++k) {
        for (int band = 0; band < 3; ++band) {
            for (Band m = single[band] & board.places[k][band]; m != 0; m &= m - 1) {
                if (!Assign(board, band * 27 + std::countr_zero(m), k)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The cells that are the only place of number k + 1 in a row, a column or a block, open or not.
// False when a unit has no place for it.
bool SinglePlaces(const Cells& p, Cells& single) {
    std::array<Band, 9> rows{};
    for (int band = 0; band < 3; ++band) {
        rows[3 * band] = p[band] & kRowOfBand;
        rows[3 * band + 1] = (p[band] >> 9) & kRowOfBand;
        rows[3 * band + 2] = p[band] >> 18;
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
        single[band] =
            p[band] & (kRowsOfBand[singleRows] | kBlocksOfBand[singleBlocks] | columns);
    }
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
        for (int band = 0; band < 3; ++band) {
            for (Band m = single[band] & board.open[band]; m != 0; m &= m - 1) {
                if (!Assign(board, band * 27 + std::countr_zero(m), k)) {
                    return false;
                }
            }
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

// Takes the cells of `rest` from the places of number k + 1.
void Remove(Board& board, int k, int band, Band rest) {
    Band& p = board.places[k][band];
    board.changed |= static_cast<std::uint32_t>((p & rest) != 0) << k;
    p &= ~rest;
}

// One meeting of a block with a line: `meet`, the rest of the block and the rest of the line, as
// cells of the band `band` (the line's rest may lie in the other bands: a column's).
void LockedInMeeting(Board& board, int k, int band, Band meet, Band blockRest, Band rowRest,
                     Band columnRest) {
    const Cells& p = board.places[k];
    if ((p[band] & meet) == 0) {
        return;
    }
    const bool inBlockRest = (p[band] & blockRest) != 0;
    bool inLineRest = (p[band] & rowRest) != 0;
    for (int b = 0; b < 3; ++b) {
        if (b != band) {
            inLineRest = inLineRest || (p[b] & columnRest) != 0;
        }
    }
    if (!inBlockRest && inLineRest) {
        Remove(board, k, band, rowRest);
        for (int b = 0; b < 3; ++b) {
            if (b != band && columnRest != 0) {
                Remove(board, k, b, columnRest);
            }
        }
    } else if (inBlockRest && !inLineRest) {
        Remove(board, k, band, blockRest);
    }
}

}  // namespace

bool LoadBoard(Board& board, const int* puzzle) {
    for (Cells& p : board.places) {
        p = {kFullBand, kFullBand, kFullBand};
    }
    board.open = {kFullBand, kFullBand, kFullBand};
    board.changed = 0x1FF;
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] > 0 && !Assign(board, cell, puzzle[cell] - 1)) {
            return false;
        }
    }
    return Propagate(board);
}

bool Place(Board& board, int cell, int k) {
    return Assign(board, cell, k) && Propagate(board);
}

bool Drop(Board& board, int cell, int k) {
    Remove(board, k, BandOf(cell), BitOf(cell));
    return Propagate(board);
}

bool ApplyLockedCandidates(Board& board) {
    for (int k = 0; k < 9; ++k) {
        for (int band = 0; band < 3; ++band) {
            for (int j = 0; j < 3; ++j) {
                const Band block = (Band{7} << (3 * j)) * kEveryRow;
                for (int i = 0; i < 3; ++i) {
                    const Band row = kRowOfBand << (9 * i);
                    LockedInMeeting(board, k, band, block & row, block & ~row, row & ~block, 0);
                }
                for (int c = 3 * j; c < 3 * j + 3; ++c) {
                    const Band column = kEveryRow << c;
                    LockedInMeeting(board, k, band, column, block & ~column, 0, column);
                }
            }
        }
    }
    return Propagate(board);
}

int FirstOpenCell(const Board& board) {
    for (int band = 0; band < 3; ++band) {
        if (board.open[band] != 0) {
            return band * 27 + std::countr_zero(board.open[band]);
        }
    }
    return 81;
}

Mask CandidatesOf(const Board& board, int cell) {
    const int band = BandOf(cell);
    const Band bit = BitOf(cell);
    Mask m = 0;
    for (int k = 0; k < 9; ++k) {
        m |= static_cast<Mask>((board.places[k][band] & bit) != 0) << k;
    }
    return m;
}

}  // namespace search::nine
