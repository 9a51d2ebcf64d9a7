// A run of consecutive input lines, answered together on one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/parse_line.h"
#include "batch/tally.h"

namespace batch {

struct Item {
    LineKind kind = LineKind::kMalformed;
    Puzzle puzzle;               // for kPuzzle
    std::uint32_t copyFrom = 0;  // for kCopied: the line in Batch::copied
    std::uint32_t copyLength = 0;
};

struct Batch {
    // Lines a batch holds at most: enough that handing batches between threads costs little,
    // few enough that a slow puzzle holds up little output.
    static constexpr std::size_t kLines = 64;

    std::vector<Item> items;
    std::string copied;  // the lines copied unchanged, one after another
    std::string errors;  // the messages for standard error, in line order
    std::string output;  // the answer lines, written by the worker
    Tally tally;

    void Clear() {
        items.clear();
        copied.clear();
        errors.clear();
        output.clear();
        tally = Tally{};
    }
    bool Full() const { return items.size() == kLines; }
};

}  // namespace batch
