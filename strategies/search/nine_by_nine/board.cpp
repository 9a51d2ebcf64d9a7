#include "strategies/search/nine_by_nine/board.h"

#include <array>
#include <bit>

#include "strategies/search/nine_by_nine/layout.h"
#include "strategies/search/nine_by_nine/locked_candidates.h"
#include "strategies/search/nine_by_nine/single_places.h"

namespace search::nine_by_nine {
namespace {

// Every cell that shares a unit with a cell of `cells`, those cells included when they see each
// other.
CellSet PeersOf(CellSet cells) {
    CellSet peers{};
    for (std::uint64_t m = cells.low; m != 0; m &= m - 1) {
        peers = peers | kPeersOfLowBit[std::countr_zero(m)];
    }
    for (std::uint64_t m = cells.high; m != 0; m &= m - 1) {
        peers = peers | kPeersOfHighBit[std::countr_zero(m)];
    }
    return peers;
}

// Takes one from the candidate counts of the cells of `lost`, which must all have one to lose.
void Uncount(Board& board, CellSet lost) {
    CellSet borrow = lost;
    for (CellSet& bit : board.count) {
        const CellSet was = bit;
        bit = {was.low ^ borrow.low, was.high ^ borrow.high};
        borrow = Without(borrow, was);
    }
}

// Takes the number k + 1 from the peers of the open cells of `cells`, which are to get it, and
// returns in `lost` the peers that had it. False when two of the cells share a unit, or one of
// them can no longer hold the number: then no completion gives them all the number.
[[gnu::always_inline]] inline bool ClearPeers(Board& board, int k, CellSet cells, CellSet& lost) {
    const CellSet peers = PeersOf(cells);
    CellSet& own = board.places[k];
    if (Any(cells & peers) || Any(Without(cells, own))) {
        return false;
    }
    lost = own & peers;
    Uncount(board, lost);
    own = Without(own, peers);
    return true;
}

// Gives every open cell of `cells`, which must hold no other candidate, the number k + 1 and
// takes that number from their peers, all at once; false as for ClearPeers.
bool AssignOnly(Board& board, int k, CellSet cells) {
    CellSet lost{};
    if (!ClearPeers(board, k, cells, lost)) {
        return false;
    }
    board.open = Without(board.open, cells);
    // Only the peers' losses can leave a unit with one place for the number.
    board.changedForSingles |= static_cast<std::uint32_t>(Any(lost)) << k;
    return true;
}

// The same for open cells that may hold other candidates, which they lose.
bool AssignAll(Board& board, int k, CellSet cells) {
    CellSet lost{};
    if (!ClearPeers(board, k, cells, lost)) {
        return false;
    }
    // The other numbers of the cells lose them; the cells' own number changes only by `lost`.
    std::uint32_t others = 0;
    for (int n = 0; n < 9; ++n) {
        CellSet& p = board.places[n];
        others |= static_cast<std::uint32_t>(Any(p & cells)) << n;
        p = Without(p, cells);
    }
    board.places[k] = board.places[k] | cells;
    board.open = Without(board.open, cells);
    const std::uint32_t self = 1U << k;
    board.changedForSingles |= (others & ~self) | (Any(lost) ? self : 0);
    return true;
}

// Gives every open cell left with one candidate its number. False at a cell without candidates.
bool PlaceNakedSingles(Board& board, bool& placed) {
    const auto& c = board.count;
    const CellSet many = c[1] | c[2] | c[3];
    if (Any(Without(board.open, c[0] | many))) {
        return false;
    }
    const CellSet single = Without(board.open & c[0], many);
    placed = Any(single);
    if (!placed) {
        return true;
    }
    // A cell of `single` is in the places of its one number only, and giving the others their
    // numbers leaves those places alone, so the numbers are handled one after the other.
    // Which numbers have any: found without a branch per number, which would be mispredicted.
    std::uint32_t numbers = 0;
    for (int k = 0; k < 9; ++k) {
        numbers |= static_cast<std::uint32_t>(Any(single & board.places[k])) << k;
    }
    for (; numbers != 0; numbers &= numbers - 1) {
        const int k = std::countr_zero(numbers);
        if (!AssignOnly(board, k, single & board.places[k])) {
            return false;
        }
    }
    return true;
}

// Gives every open cell that is the only place of a number in a unit that number, for the
// numbers whose places changed; `placed` tells whether there was any. False when a unit has no
// place for a number, or two numbers need the same cell.
bool PlaceHiddenSingles(Board& board, bool& placed) {
    std::uint32_t look = board.changedForSingles;
    board.changedForLocked |= look;
    board.changedForSingles = 0;
    for (; look != 0; look &= look - 1) {
        const int k = std::countr_zero(look);
        CellSet single{};
        if (!SinglePlaces(board.places[k], single)) {
            return false;
        }
        single = single & board.open;
        if (Any(single)) {
            placed = true;
            if (!AssignAll(board, k, single)) {
                return false;
            }
            // Back to the cheap look: the numbers not yet asked stay changed.
            board.changedForSingles |= look & (look - 1);
            return true;
        }
    }
    return true;
}

// Takes `rest` from the places of number k + 1.
void Remove(Board& board, int k, CellSet rest) {
    CellSet& p = board.places[k];
    Uncount(board, p & rest);
    board.changedForSingles |= static_cast<std::uint32_t>(Any(p & rest)) << k;
    p = Without(p, rest);
}

// Takes from the numbers whose places changed since the last look what locked candidates rule
// out; true when that removed anything.
bool RemoveLockedCandidates(Board& board) {
    std::uint32_t look = board.changedForLocked;
    board.changedForLocked = 0;
    bool removed = false;
    for (; look != 0; look &= look - 1) {
        const int k = std::countr_zero(look);
        const CellSet out = LockedOut(board.places[k]);
        if (Any(out)) {
            removed = true;
            Remove(board, k, out);
        }
    }
    return removed;
}

// Loaded boards look for locked candidates only while they have this many open cells: what is
// left of the tree below is small, and the look costs more than it saves there. Grids with many
// completions spend most of their count on such boards; from more open cells, puzzles with one
// completion need more branches (docs/search-tree-measurements.md has the figures).
constexpr int kOpenCellsForLockedCandidates = 30;

bool Propagate(Board& board) {
    for (;;) {
        bool placed = false;
        if (!PlaceNakedSingles(board, placed)) {
            return false;
        }
        if (placed) {
            continue;  // the cheap look first, until it finds nothing
        }
        if (!Any(board.open)) {
            // Every number was placed outside its earlier cells' units, so a full board is a
            // completion; most boards of easy grids end here.
            return true;
        }
        if (!PlaceHiddenSingles(board, placed)) {
            return false;
        }
        if (!placed &&
            (CountCells(board.open) < board.lockedFrom || !RemoveLockedCandidates(board))) {
            return true;  // nothing changed since the last look for naked singles
        }
    }
}

}  // namespace

namespace {

// The rows, columns and blocks (bit i for unit i) that already hold each number.
struct UsedUnits {
    std::array<std::uint32_t, 9> rows;
    std::array<std::uint32_t, 9> columns;
    std::array<std::uint32_t, 9> blocks;
};

// The cells of a band in the rows, or in the blocks, of a 3-bit set.
constexpr std::array<BandCells, 8> kRowsOfBand = [] {
    std::array<BandCells, 8> rows{};
    for (unsigned set = 0; set < 8; ++set) {
        for (int i = 0; i < 3; ++i) {
            rows[set] |= ((set >> i) & 1U) != 0 ? kRowCells << (9 * i) : 0;
        }
    }
    return rows;
}();
constexpr std::array<BandCells, 8> kBlocksOfBand = [] {
    std::array<BandCells, 8> blocks{};
    for (unsigned set = 0; set < 8; ++set) {
        for (int i = 0; i < 3; ++i) {
            blocks[set] |= ((set >> i) & 1U) != 0 ? kBlockCells << (3 * i) : 0;
        }
    }
    return blocks;
}();

// The cells of the grid in a row, a column and a block free of the number: its places before
// any inference.
CellSet FreeCells(const UsedUnits& used, int k) {
    const std::uint32_t rows = ~used.rows[k];
    const std::uint32_t blocks = ~used.blocks[k];
    const BandCells columns = (~used.columns[k] & 0x1FFU) * kColumnCells;
    std::array<BandCells, 3> bands{};
    for (int b = 0; b < 3; ++b) {
        bands[b] =
            kRowsOfBand[(rows >> (3 * b)) & 7U] & kBlocksOfBand[(blocks >> (3 * b)) & 7U] & columns;
    }
    return FromBands(bands[0], bands[1], bands[2]);
}

// Per cell: the cell as a set, and its row, column and block.
struct CellUnits {
    CellSet set;
    int row;
    int column;
    int block;
};
constexpr std::array<CellUnits, 81> kCellUnits = [] {
    std::array<CellUnits, 81> units{};
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9;
        const int c = cell % 9;
        units[cell] = {SingleCell(cell), r, c, r / 3 * 3 + c / 3};
    }
    return units;
}();

}  // namespace

bool LoadBoard(Board& board, const int* puzzle) {
    // Every number's places straight from the units that hold it, instead of taking the number
    // from the peers of each given cell in turn.
    UsedUnits used{};
    std::array<CellSet, 9> given{};
    CellSet filled{};
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] <= 0) {
            continue;
        }
        const int k = puzzle[cell] - 1;
        const auto& [one, r, c, b] = kCellUnits[cell];
        const std::uint32_t seen =
            (used.rows[k] >> r) | (used.columns[k] >> c) | (used.blocks[k] >> b);
        if ((seen & 1U) != 0) {
            return false;  // the number twice in a unit
        }
        used.rows[k] |= 1U << r;
        used.columns[k] |= 1U << c;
        used.blocks[k] |= 1U << b;
        given[k] = given[k] | one;
        filled = filled | one;
    }
    board.open = Without(kAllCells, filled);
    board.count = {};
    for (int k = 0; k < 9; ++k) {
        const CellSet free = FreeCells(used, k) & board.open;
        AddToBitSlicedCounts(board.count, free);
        board.places[k] = free | given[k];
    }
    board.changedForSingles = 0x1FF;
    board.changedForLocked = 0;
    board.lockedFrom = kOpenCellsForLockedCandidates;
    return Propagate(board);
}

void LeaveOutLockedCandidates(Board& board) {
    board.lockedFrom = 82;  // more open cells than any board has
}

bool Place(Board& board, int cell, int k) {
    return AssignAll(board, k, SingleCell(cell)) && Propagate(board);
}

bool Drop(Board& board, int cell, int k) {
    Remove(board, k, SingleCell(cell));
    return Propagate(board);
}

int FirstOpenCell(const Board& board) {
    return Any(board.open) ? FirstCell(board.open) : kNoCell;
}

namespace {

// The first cell of a non-empty set with the most open peers: branching where most open cells
// see the choice makes the count's tree smallest (the measurement log has the figures).
int MostSeenCell(const Board& board, CellSet cells) {
    int best = kNoCell;
    int most = -1;
    for (std::uint64_t m = cells.low; m != 0; m &= m - 1) {
        const int bit = std::countr_zero(m);
        const int seen = CountCells(kPeersOfLowBit[bit] & board.open);
        best = seen > most ? CellAt(bit, false) : best;
        most = seen > most ? seen : most;
    }
    for (std::uint64_t m = cells.high; m != 0; m &= m - 1) {
        const int bit = std::countr_zero(m);
        const int seen = CountCells(kPeersOfHighBit[bit] & board.open);
        best = seen > most ? CellAt(bit, true) : best;
        most = seen > most ? seen : most;
    }
    return best;
}

// The first cell of `two`, the open cells with two candidates, with the highest score: three
// times its open peers, plus eight times its peers in `two` that share a candidate with it, plus
// twice its peers that hold one of its candidates (in both, each shared candidate counted). The
// more peers lose a number in either branch, the more both branches settle; the links, which
// such a loss leaves with one candidate, settle most. These weights made the smallest trees of
// those measured (docs/search-tree-measurements.md).
int MostLinkedCell(const Board& board, CellSet two) {
    if (HasOneCell(two)) {
        return FirstCell(two);
    }
    // Per cell of `two`, its peers in `two` that share a candidate with it, bit-sliced over
    // three sets: a cell linked to another through a number is that one's link through it too,
    // so each cell's linked peers are added to all of them at once. A count above seven, which
    // is rare, wraps around: it only steers the choice of the branch.
    std::array<CellSet, 3> links{};
    // Per cell of `two`, by its bit (the second word's after the first's 64), its peers that
    // hold one of its two candidates.
    std::array<std::uint8_t, 96> held{};
    for (int k = 0; k < 9; ++k) {
        const CellSet places = board.places[k];
        const CellSet linked = two & places;
        if (!Any(linked)) {
            continue;
        }
        const bool several = !HasOneCell(linked);
        for (std::uint64_t m = linked.low; m != 0; m &= m - 1) {
            const int bit = std::countr_zero(m);
            const CellSet peers = kPeersOfLowBit[bit];
            held[bit] = static_cast<std::uint8_t>(held[bit] + CountCells(peers & places));
            if (several) {
                AddToBitSlicedCounts(links, peers & linked);
            }
        }
        for (std::uint64_t m = linked.high; m != 0; m &= m - 1) {
            const int bit = std::countr_zero(m);
            const CellSet peers = kPeersOfHighBit[bit];
            held[64 + bit] = static_cast<std::uint8_t>(held[64 + bit] + CountCells(peers & places));
            if (several) {
                AddToBitSlicedCounts(links, peers & linked);
            }
        }
    }
    const auto linksAt = [&links](std::uint64_t CellSet::*word, int bit) {
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            n |= static_cast<int>((links[i].*word >> bit) & 1U) << i;
        }
        return n;
    };
    int best = kNoCell;
    int most = -1;
    for (std::uint64_t m = two.low; m != 0; m &= m - 1) {
        const int bit = std::countr_zero(m);
        const int score = 3 * CountCells(kPeersOfLowBit[bit] & board.open) +
                          8 * linksAt(&CellSet::low, bit) + 2 * held[bit];
        best = score > most ? CellAt(bit, false) : best;
        most = score > most ? score : most;
    }
    for (std::uint64_t m = two.high; m != 0; m &= m - 1) {
        const int bit = std::countr_zero(m);
        const int score = 3 * CountCells(kPeersOfHighBit[bit] & board.open) +
                          8 * linksAt(&CellSet::high, bit) + 2 * held[64 + bit];
        best = score > most ? CellAt(bit, true) : best;
        most = score > most ? score : most;
    }
    return best;
}

// The open cells with two candidates.
CellSet TwoCandidates(const Board& board) {
    const auto& c = board.count;
    return Without(board.open & c[1], c[0] | c[2] | c[3]);
}

// The number of candidates of an open cell, from the bit-sliced counts.
int CandidateCount(const Board& board, int cell) {
    const CellSet one = SingleCell(cell);
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        n |= static_cast<int>(Any(board.count[i] & one)) << i;
    }
    return n;
}

// A number with two places in a unit, where no cell has two candidates: the pair whose two cells
// have the fewest candidates together, among those the first whose cells the most open cells see,
// as the number in the first of its cells; `numbers` 0 when there is none. On boards without
// such a cell it makes smaller trees than the cell with the fewest candidates.
//
// Only on boards with this many open cells, which only the loaded boards of 17-clue puzzles
// have, with four to six candidates in most cells: on boards a little more settled the pair
// chooses worse than the cell.
constexpr int kOpenCellsForTwoPlaces = 63;

Branch TwoPlaces(const Board& board) {
    Branch best{kNoCell, 0};
    int most = -1;
    for (int k = 0; k < 9; ++k) {
        const CellSet open = board.places[k] & board.open;
        for (const CellSet& unit : kUnits) {
            const CellSet in = open & unit;
            if (!Any(in)) {
                continue;
            }
            const int first = FirstCell(in);
            const CellSet rest = Without(in, SingleCell(first));
            if (!HasOneCell(rest)) {
                continue;
            }
            const int second = FirstCell(rest);
            const int candidates = CandidateCount(board, first) + CandidateCount(board, second);
            const int score = 100 * (18 - candidates) + CountCells(kPeers[first] & board.open) +
                              CountCells(kPeers[second] & board.open);
            if (score > most) {
                most = score;
                best = {first, NumberSet{1} << k};
            }
        }
    }
    return best;
}

}  // namespace

int FirstCellWithTwoCandidates(const Board& board) {
    const CellSet two = TwoCandidates(board);
    return Any(two) ? FirstCell(two) : FirstOpenCell(board);
}

int CellsWithTwoCandidates(const Board& board) {
    return CountCells(TwoCandidates(board));
}

Branch CountBranch(const Board& board) {
    // Propagation leaves no open cell with fewer than two; most often one has two.
    const CellSet two = TwoCandidates(board);
    if (Any(two)) {
        return {MostLinkedCell(board, two), AllNumbers(9)};
    }
    const int open = CountCells(board.open);
    if (open == 0) {
        return {kNoCell, 0};
    }
    if (open >= kOpenCellsForTwoPlaces) {
        const Branch pair = TwoPlaces(board);
        if (pair.numbers != 0) {
            return pair;
        }
    }
    for (int n = 3; n <= 9; ++n) {
        CellSet match = board.open;
        for (int i = 0; i < 4; ++i) {
            match = ((n >> i) & 1) != 0 ? match & board.count[i] : Without(match, board.count[i]);
        }
        if (Any(match)) {
            return {MostSeenCell(board, match), AllNumbers(9)};
        }
    }
    return {FirstCell(board.open), AllNumbers(9)};  // not reached: every open cell has 2 to 9
}

NumberSet CandidatesOf(const Board& board, int cell) {
    const CellSet one = SingleCell(cell);
    NumberSet m = 0;
    for (int k = 0; k < 9; ++k) {
        m |= static_cast<NumberSet>(Any(board.places[k] & one)) << k;
    }
    return m;
}

}  // namespace search::nine_by_nine
