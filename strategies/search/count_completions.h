// How many valid completions a grid has, counted up to a limit: whether a puzzle is proper.
#pragma once

namespace search {

// The number of valid completions of the `size` x `size` grid `puzzle` (cells <= 0 empty, 1 ..
// `size` given), with blocks `blockX` columns wide and `blockY` rows tall, counted up to `limit`
// (at least 1): the result is min(completions, limit). A full valid grid has one completion;
// givens that repeat a number in a unit or exceed the size have none, and so does a block shape
// that does not fit the size. Keeps no state between calls, so several threads may count at once.
long CountCompletions(const int* puzzle, int size, int blockX, int blockY, long limit);

}  // namespace search
