// Small puzzle files with the exact reader message they must give, or the plain file they must
// read like. Shared by the whole-program tests and by the fuzzers' seed corpus.
#pragma once

#include <string>
#include <vector>

struct RejectedCase {
    std::string name;
    std::string bytes;
    std::string message;
};

struct EquivalentCase {
    std::string name;
    std::string bytes;
    std::string plain;
};

// Files that the reader rejects, each with its one message.
const std::vector<RejectedCase>& RejectedCases();

// Files far larger than any grid that the reader rejects; too large to seed a fuzzer.
const std::vector<RejectedCase>& LargeRejectedCases();

// Files that must read exactly like the plain LF file of the same grid.
const std::vector<EquivalentCase>& EquivalentCases();
