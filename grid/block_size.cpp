/*
 * Defines the process-wide block width and height, both starting unset.
 */
#include "grid/block_size.h"

int s_blockSizeX = -1;
int s_blockSizeY = -1;
