// Phases 1, 2 and 3 computed afresh from the unit queries at every cell, as first written: what
// FirstPass, SecondPass and ThirdPass must answer, messages included.
#pragma once

bool ReferenceFirstPass(int* puzzle, int size, bool& error);
bool ReferenceSecondPass(int* puzzle, int size);
bool ReferenceThirdPass(int* puzzle, int size);
