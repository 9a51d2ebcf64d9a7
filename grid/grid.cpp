#include "grid/grid.h"

int s_blockSizeX = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
int s_blockSizeY = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
