#include "strategies/search/any_shape/board.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace search::any_shape {
namespace {

// Work waiting to be done: a cell down to one candidate (an entry below kMaxCells) or a
// number down to a single place in a unit (kMaxCells + unit * 16 + k).
static_assert(kMaxCells + kMaxPlaces <= 0xFFFF, "a pending item is 16 bits");

struct Pending {
    // The items are written before they are read, so they are not cleared. Every cell and
    // every unit's number comes down to one possibility at most once; the spare entry takes
    // the write of a push that does not count (PushIf).
    std::array<std::uint16_t, kMaxCells + kMaxPlaces + 1> items;
    int count = 0;
};

struct Propagation {
    Propagation(Board& b, const Layout& l) : board(b), layout(l) {}

    Board& board;
    const Layout& layout;
    Pending pending;

    void Push(int cell) { pending.items[pending.count++] = static_cast<std::uint16_t>(cell); }
    void PushSinglePlace(int unit, int k) {
        pending.items[pending.count++] =
            static_cast<std::uint16_t>(kMaxCells + unit * kMaxSize + k);
    }
    // Pushes the item when the non-empty set `m` has one bit, without a branch: whether a
    // removal leaves one possibility is too irregular to predict. `top` is the count of
    // pending items; Assign keeps it in a local, so that the pushes of its many removals do
    // not wait on each other through memory.
    void PushIf(std::uint32_t m, int item, int& top) {
        pending.items[top] = static_cast<std::uint16_t>(item);
        top += static_cast<int>((m & (m - 1)) == 0);
    }

    // Takes the cell out of the places of number k + 1 in its unit i (row, column, block);
    // false when the unit is left without a place for it.
    bool RemovePlace(int cell, int i, int k, int& top) {
        std::uint16_t& p = board.places[layout.placeBase[cell][i] + k];
        p = static_cast<std::uint16_t>(p & ~layout.slotBit[cell][i]);
        if (p == 0) {
            return false;
        }
        PushIf(p, kMaxCells + layout.cellUnits[cell][i] * kMaxSize + k, top);
        return true;
    }

    bool RemovePlaces(int cell, int k, int& top) {
        return RemovePlace(cell, 0, k, top) && RemovePlace(cell, 1, k, top) &&
               RemovePlace(cell, 2, k, top);
    }

    // Takes number k + 1 from the candidates of an open cell; false when none is left.
    bool RemoveCandidate(int cell, int k, int& top) {
        std::uint16_t& m = board.candidates[cell];
        m = static_cast<std::uint16_t>(m & ~(1U << k));
        if (m == 0) {
            return false;
        }
        PushIf(m, cell, top);
        return true;
    }

    // Removes number k + 1 from an open cell; false when a cell or a unit is left without a
    // possibility.
    bool Eliminate(int cell, int k) {
        return RemoveCandidate(cell, k, pending.count) && RemovePlaces(cell, k, pending.count);
    }

    // Removes number k + 1 from the open peers at `slots` of `unit`, a unit of a cell being
    // given it, and from their places in the units they do not share with that cell: kRow,
    // kCol and kBlock say which. The shared units' places are written by Assign.
    template <bool kRow, bool kCol, bool kBlock>
    bool EliminateFromPeers(int unit, SlotSet slots, int k, int& top) {
        for (; slots != 0; slots = ClearLowBit(slots)) {
            const int peer = layout.unitCells[unit][LowNumber(slots) - 1];
            if (board.value[peer] != 0 || !RemoveCandidate(peer, k, top) ||
                (kRow && !RemovePlace(peer, 0, k, top)) ||
                (kCol && !RemovePlace(peer, 1, k, top)) ||
                (kBlock && !RemovePlace(peer, 2, k, top))) {
                return false;
            }
        }
        return true;
    }

    bool Assign(int cell, int k, int& top) {
        const NumberSet bit = 1U << k;
        board.value[cell] = static_cast<std::uint8_t>(k + 1);
        --board.open;
        NumberSet other = board.candidates[cell] & ~bit;
        board.candidates[cell] = static_cast<std::uint16_t>(bit);
        for (; other != 0; other = ClearLowBit(other)) {
            if (!RemovePlaces(cell, LowNumber(other) - 1, top)) {
                return false;
            }
        }
        // The other cells of its units that can still take the number are its places there.
        // In the units they share with the cell, the number's places end as the cell alone,
        // which is written once at the end instead of cell by cell.
        // Each peer is met once: the row's and the column's, split by whether they share the
        // block too, then the block's outside the cell's row and column. Knowing which units
        // a peer shares spares a test per unit that no branch predictor can learn.
        const auto& units = layout.cellUnits[cell];
        const auto& shared = layout.sharedSlots[cell];
        const auto places = [&](int i) {
            return SlotSet{board.places[layout.placeBase[cell][i] + k]};
        };
        const SlotSet inRow = places(0) & ~SlotSet{layout.slotBit[cell][0]};
        const SlotSet inCol = places(1) & ~SlotSet{layout.slotBit[cell][1]};
        const SlotSet inBlock = places(2) & ~SlotSet{shared[2]};
        if (!EliminateFromPeers<false, true, false>(units[0], inRow & shared[0], k, top) ||
            !EliminateFromPeers<false, true, true>(units[0], inRow & ~SlotSet{shared[0]}, k, top) ||
            !EliminateFromPeers<true, false, false>(units[1], inCol & shared[1], k, top) ||
            !EliminateFromPeers<true, false, true>(units[1], inCol & ~SlotSet{shared[1]}, k, top) ||
            !EliminateFromPeers<true, true, false>(units[2], inBlock, k, top)) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            board.places[layout.placeBase[cell][i] + k] = layout.slotBit[cell][i];
        }
        return true;
    }

    // Removes number k + 1 from the cells at `slots` of a unit, which must all be open.
    bool EliminateAt(int unit, SlotSet slots, int k) {
        for (; slots != 0; slots = ClearLowBit(slots)) {
            const int cell = layout.unitCells[unit][LowNumber(slots) - 1];
            if (board.value[cell] != 0 || !Eliminate(cell, k)) {
                return false;
            }
        }
        return true;
    }

    bool SweepIntersections() {
        const int size = layout.size;
        for (int i = 0; i < layout.intersectionCount; ++i) {
            const Intersection& x = layout.intersections[i];
            const int blockBase = x.block * size;
            const int lineBase = x.line * size;
            const std::uint16_t* inBlock = &board.places[blockBase];
            const std::uint16_t* inLine = &board.places[lineBase];
            // Numbers confined to the intersection in one unit but not in the other: missing from
            // the candidates of the rest of exactly one of them. A placed cell keeps its number as
            // its candidate, so a number is missing there exactly when it has no place there.
            NumberSet blockNumbers = 0;
            for (int n = 0; n < x.blockRestCount; ++n) {
                blockNumbers |= board.candidates[x.blockRest[n]];
            }
            NumberSet lineNumbers = 0;
            for (int n = 0; n < x.lineRestCount; ++n) {
                lineNumbers |= board.candidates[x.lineRest[n]];
            }
            NumberSet act = (blockNumbers ^ lineNumbers) & AllNumbers(size);
            if (act == 0) {
                continue;
            }
            for (; act != 0; act = ClearLowBit(act)) {
                const int k = LowNumber(act) - 1;
                const SlotSet blockRest = inBlock[k] & ~SlotSet{x.blockSlots};
                const SlotSet lineRest = inLine[k] & ~SlotSet{x.lineSlots};
                if (blockRest == 0 ? !EliminateAt(x.line, lineRest, k)
                                   : !EliminateAt(x.block, blockRest, k)) {
                    return false;
                }
            }
            if (!Run()) {
                return false;
            }
        }
        return true;
    }

    bool Run() {
        // The count stays in a local while Assign pushes to it.
        int top = pending.count;
        while (top > 0) {
            const int item = pending.items[--top];
            int cell = item;
            int k = 0;
            if (item < kMaxCells) {
                k = LowNumber(board.candidates[item]) - 1;
            } else {
                const int unit = (item - kMaxCells) / kMaxSize;
                k = (item - kMaxCells) % kMaxSize;
                const std::uint16_t p = board.places[unit * layout.size + k];
                cell = layout.unitCells[unit][LowNumber(p) - 1];
            }
            if (board.value[cell] == 0 && !Assign(cell, k, top)) {
                return false;
            }
        }
        pending.count = 0;
        return true;
    }
};

}  // namespace

void CopyBoard(Board& to, const Board& from, const Layout& layout) {
    std::memcpy(to.candidates.data(), from.candidates.data(), sizeof(std::uint16_t) * layout.cells);
    std::memcpy(to.places.data(), from.places.data(),
                sizeof(std::uint16_t) * layout.units * layout.size);
    std::memcpy(to.value.data(), from.value.data(), layout.cells);
    to.open = from.open;
}

namespace {

// For every unit, the numbers its filled cells hold; false when a filled cell holds a value
// above the size or a number that another cell of one of its units holds, so that no
// completion passes the full check.
bool PresentNumbers(const Layout& layout, const int* puzzle,
                    std::array<NumberSet, kMaxUnits>& present) {
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int value = puzzle[cell];
        if (value <= 0) {
            continue;
        }
        if (value > layout.size) {
            return false;
        }
        for (const int unit : layout.cellUnits[cell]) {
            if ((present[unit] & NumberBit(value)) != 0) {
                return false;
            }
            present[unit] |= NumberBit(value);
        }
    }
    return true;
}

// Adds the numbers of `m` to the places of the cell in its three units, in one pass.
void AddPlaces(Board& board, const Layout& layout, int cell, NumberSet m) {
    std::uint16_t* const p0 = &board.places[layout.placeBase[cell][0]];
    std::uint16_t* const p1 = &board.places[layout.placeBase[cell][1]];
    std::uint16_t* const p2 = &board.places[layout.placeBase[cell][2]];
    const std::uint16_t s0 = layout.slotBit[cell][0];
    const std::uint16_t s1 = layout.slotBit[cell][1];
    const std::uint16_t s2 = layout.slotBit[cell][2];
    for (NumberSet left = m; left != 0; left = ClearLowBit(left)) {
        const int k = LowNumber(left) - 1;
        p0[k] = static_cast<std::uint16_t>(p0[k] | s0);
        p1[k] = static_cast<std::uint16_t>(p1[k] | s1);
        p2[k] = static_cast<std::uint16_t>(p2[k] | s2);
    }
}

// Every cell's value, candidates and places; an open cell with one candidate is pushed. False
// at an open cell without candidates.
bool SetCells(Propagation& propagation, const int* puzzle,
              const std::array<NumberSet, kMaxUnits>& present) {
    Board& board = propagation.board;
    const Layout& layout = propagation.layout;
    const NumberSet all = AllNumbers(layout.size);
    std::fill_n(board.places.begin(), layout.units * layout.size, 0);
    board.open = 0;
    for (int cell = 0; cell < layout.cells; ++cell) {
        const auto& units = layout.cellUnits[cell];
        NumberSet m = 0;
        if (puzzle[cell] > 0) {
            board.value[cell] = static_cast<std::uint8_t>(puzzle[cell]);
            m = NumberBit(puzzle[cell]);
        } else {
            board.value[cell] = 0;
            m = all & ~(present[units[0]] | present[units[1]] | present[units[2]]);
            if (m == 0) {
                return false;
            }
            ++board.open;
            if (HasOneBit(m)) {
                propagation.Push(cell);
            }
        }
        board.candidates[cell] = static_cast<std::uint16_t>(m);
        AddPlaces(board, layout, cell, m);
    }
    return true;
}

// Pushes the numbers with a single place in a unit, counted over the unit's cells at once rather
// than number by number. A number the unit already holds has its filled cell as its only place.
// False when a unit has no place for a number.
bool PushSinglePlaces(Propagation& propagation, const std::array<NumberSet, kMaxUnits>& present) {
    const Board& board = propagation.board;
    const Layout& layout = propagation.layout;
    for (int unit = 0; unit < layout.units; ++unit) {
        NumberSet once = 0;
        NumberSet twice = 0;
        for (int slot = 0; slot < layout.size; ++slot) {
            const NumberSet m = board.candidates[layout.unitCells[unit][slot]];
            twice |= once & m;
            once |= m;
        }
        if (once != AllNumbers(layout.size)) {
            return false;
        }
        for (NumberSet single = once & ~twice & ~present[unit]; single != 0;
             single = ClearLowBit(single)) {
            propagation.PushSinglePlace(unit, LowNumber(single) - 1);
        }
    }
    return true;
}

}  // namespace

bool IsSettled(const Board& board, const Layout& layout) {
    const int size = layout.size;
    // The places that the candidates give, built cell by cell.
    std::array<std::uint16_t, kMaxPlaces> places{};
    int open = 0;
    for (int cell = 0; cell < layout.cells; ++cell) {
        const int value = board.value[cell];
        const NumberSet candidates = board.candidates[cell];
        const bool settled = value == 0 ? CountBits(candidates) >= 2
                                        : value <= size && candidates == NumberBit(value);
        if (!settled) {
            return false;
        }
        open += static_cast<int>(value == 0);
        for (int i = 0; i < 3; ++i) {
            for (NumberSet left = candidates; left != 0; left = ClearLowBit(left)) {
                places[layout.placeBase[cell][i] + LowNumber(left) - 1] |= layout.slotBit[cell][i];
            }
        }
    }
    for (int unit = 0; unit < layout.units; ++unit) {
        for (int k = 0; k < size; ++k) {
            const SlotSet p = board.places[unit * size + k];
            if (p != places[unit * size + k] || p == 0 ||
                (HasOneBit(p) && board.value[layout.unitCells[unit][LowNumber(p) - 1]] != k + 1)) {
                return false;
            }
        }
    }
    return open == board.open;
}

bool LoadBoard(Board& board, const Layout& layout, const int* puzzle) {
    std::array<NumberSet, kMaxUnits> present{};
    Propagation propagation{board, layout};
    const bool loaded = PresentNumbers(layout, puzzle, present) &&
                        SetCells(propagation, puzzle, present) &&
                        PushSinglePlaces(propagation, present) && propagation.Run();
    assert(!loaded || IsSettled(board, layout));
    return loaded;
}

bool Restrict(Board& board, const Layout& layout, int cell, NumberSet keep) {
    Propagation propagation{board, layout};
    for (NumberSet drop = board.candidates[cell] & ~keep; drop != 0; drop = ClearLowBit(drop)) {
        if (!propagation.Eliminate(cell, LowNumber(drop) - 1)) {
            return false;
        }
    }
    return propagation.Run();
}

bool ApplyLockedCandidates(Board& board, const Layout& layout) {
    Propagation propagation{board, layout};
    const bool applied = propagation.SweepIntersections();
    assert(!applied || IsSettled(board, layout));
    return applied;
}

}  // namespace search::any_shape
