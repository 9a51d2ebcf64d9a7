// A random valid full grid of any shape, the start of every puzzle made.
#pragma once

#include "strategies/generation/random.h"

namespace generation {

// Fills the size x size grid `grid` (blocks `blockX` wide and `blockY` tall, a shape that fits)
// with a random valid completion.
void RandomSolution(int size, int blockX, int blockY, Random& random, int* grid);

}  // namespace generation
