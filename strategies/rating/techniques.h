// The rungs of the ladder below search, each one step at a time: the first place, in a fixed
// order, where the technique makes progress. Each keeps every completion of the board. A rung
// that finds nothing takes what it looked at from `unseen`: it looks there again only once
// something changed.
#pragma once

#include "strategies/rating/board.h"

namespace rating {

enum class Found { kNothing, kProgress, kContradiction };

// Where each rung must look again: the units, or for fish the numbers, that changed since the
// rung last found nothing in them. The rest would give what they gave then.
struct Unseen {
    std::uint64_t hiddenSingleUnits = 0;
    std::uint64_t lockedUnits = 0;
    std::uint64_t subsetUnits = 0;
    NumberSet fishNumbers = 0;

    // Everything, for a board no rung has looked at.
    explicit Unseen(const Layout& layout)
        : hiddenSingleUnits(layout.allUnits),
          lockedUnits(layout.allUnits),
          subsetUnits(layout.allUnits),
          fishNumbers(layout.all) {}

    // Takes in what changed on the board since the last call.
    void Note(Board& board) {
        hiddenSingleUnits |= board.changedUnits;
        lockedUnits |= board.changedUnits;
        subsetUnits |= board.changedUnits;
        fishNumbers |= board.changedNumbers;
        board.changedUnits = 0;
        board.changedNumbers = 0;
    }
};

struct Single {
    int cell = 0;
    int number = 0;
};

// The first open cell, in cell order, with one candidate; kContradiction when an open cell has
// none.
Found FindNakedSingle(const Board& board, Single& single);

// The first number, in the rows, then the columns, then the blocks, with one place left in its
// unit; kContradiction when a number a unit lacks has no place left in it. Looks only in the
// units of `unseen`, and takes from it those it found nothing in.
Found FindHiddenSingle(const Board& board, const Layout& layout, Unseen& unseen, Single& single);

// Pointing (a number whose places in a block lie in one row or column leaves the rest of that
// line) or claiming (a number whose places in a line lie in one block leaves the rest of that
// block), at the first intersection of a block and a line where it removes a candidate.
bool ApplyLockedCandidates(Board& board, const Layout& layout, Unseen& unseen);

// Naked and hidden pairs, then triples, then quads: n cells of a unit whose candidates together
// are n numbers take them from the unit's other cells; n numbers whose places in a unit together
// are n cells leave those cells no other candidate.
bool ApplySubsets(Board& board, const Layout& layout, Unseen& unseen);

// X-wing, then swordfish, then jellyfish: n rows whose places for a number lie in n columns take
// it from the other cells of those columns, and the same with rows and columns swapped.
bool ApplyFish(Board& board, const Layout& layout, Unseen& unseen);

}  // namespace rating
