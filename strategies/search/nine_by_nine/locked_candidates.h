// Locked candidates on a 9 x 9 grid with 3 x 3 blocks, for one number at a time: where its places
// in a block all lie in one row or column, the rest of that line cannot hold it, and where its
// places in a line all lie in one block, the rest of that block cannot.
#pragma once

#include "strategies/search/nine_by_nine/cell_set.h"

namespace search::nine_by_nine {

// The places of a number, among `places`, that those two rules rule out, found for every
// intersection of a block with a line at once from tables: per band its rows, then per stack of
// three columns those columns, each until the rules rule nothing more out. Every completion
// that keeps to `places` keeps to what is left.
CellSet LockedOut(CellSet places);

}  // namespace search::nine_by_nine
