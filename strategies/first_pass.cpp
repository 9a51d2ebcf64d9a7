#include "strategies/first_pass.h"

#include <cstdio>

#include "grid/unit_queries.h"

namespace {

constexpr int kNoCandidate = 0;
constexpr int kSeveralCandidates = -1;

// The only candidate of an empty cell, or kNoCandidate, or kSeveralCandidates; the scan stops
// at the second candidate.
int SoleCandidate(const int* puzzle, int size, int r, int c) {
    const Flags row = GetRowNumbers(puzzle, size, r);
    const Flags col = GetColNumbers(puzzle, size, c);
    const Flags block = GetBlockNumbers(puzzle, size, c / s_blockSizeX, r / s_blockSizeY);
    int candidate = kNoCandidate;
    for (int k = 1; k <= size; ++k) {
        if (row[k - 1] + col[k - 1] + block[k - 1] >= 3) {
            if (candidate != kNoCandidate) {
                return kSeveralCandidates;
            }
            candidate = k;
        }
    }
    return candidate;
}

}  // namespace

bool FirstPass(int* puzzle, int size, bool& error) {
    int placed = 0;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            int& cell = puzzle[r * size + c];
            if (cell > 0) {
                continue;
            }
            const int candidate = SoleCandidate(puzzle, size, r, c);
            if (candidate == kNoCandidate) {
                std::printf("Cell has no possible values %d,%d\n", c, r);
                error = true;
            } else if (candidate != kSeveralCandidates) {
                cell = candidate;
                ++placed;
            }
        }
    }
    return placed > 0;
}
