/*
 * Gives the shared block shape its storage, unset at first.
 */
#include "grid/grid.h"

int s_blockSizeX = -1;
int s_blockSizeY = -1;
