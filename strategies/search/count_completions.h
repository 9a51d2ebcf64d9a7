// How many valid completions a grid has, counted up to a limit: whether a puzzle is proper.
#pragma once

#include "strategies/bits.h"
#include "strategies/layout.h"

namespace search {

// The number of valid completions of the `size` x `size` grid `puzzle` (cells <= 0 empty, 1 ..
// `size` given), with blocks `blockX` columns wide and `blockY` rows tall, counted up to `limit`
// (at least 1): the result is min(completions, limit). A full valid grid has one completion;
// givens that repeat a number in a unit or exceed the size have none, and so does a block shape
// that does not fit the size. Keeps no state between calls, so several threads may count at once.
long CountCompletions(const int* puzzle, int size, int blockX, int blockY, long limit);

// The same count on the grid of `layout` when every cell may hold only its `candidates` (bit k
// for the number k + 1), such as a player's pencil marks: min(completions, limit), 0 too when a
// filled cell's number is not among its own. -1 when the count gives up, within tens of
// milliseconds: on sets far harder to refute than any puzzle's.
long CountCompletionsAmong(const int* puzzle, const NumberSet* candidates, const Layout& layout,
                           long limit);

// Whether the grid (as above) has a completion in which its empty `cell` holds a number other
// than `number`. For a grid that has one completion once `cell` is given `number`, this is
// whether emptying that cell leaves several: every other completion differs there. It needs
// one completion found, or none proved, where counting to two needs the first as well; so it
// is the cheaper test of a removal. On the board of any shape, whatever the shape.
bool HasCompletionAvoiding(const int* puzzle, int size, int blockX, int blockY, int cell,
                           int number);

}  // namespace search
