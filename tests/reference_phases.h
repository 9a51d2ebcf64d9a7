// Phases 1 and 2 computed afresh from the unit queries at every cell, as first written: what
// FirstPass and SecondPass must answer, messages included.
#pragma once

bool ReferenceFirstPass(int* puzzle, int size, bool& error);
bool ReferenceSecondPass(int* puzzle, int size);
