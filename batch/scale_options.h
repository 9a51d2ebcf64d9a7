// The options of sudoku-batch for the field's difficulty scale: --rate=se, --explain, --hint and
// --json, read apart from the others.
#pragma once

#include <string>

#include "batch/options.h"
#include "program/command_line.h"

namespace batch {

// Long-only options, numbered past every character.
inline constexpr int kExplainOption = program::kLongOnly;
inline constexpr int kHintOption = program::kLongOnly + 1;
inline constexpr int kJsonOption = program::kLongOnly + 2;

struct ScaleOptions {
    bool words = false;  // --rate alone
    bool se = false;     // --rate=se
    bool explain = false;
    bool hint = false;
    bool json = false;
    [[nodiscard]] bool Any() const { return se || explain || hint || json; }
};

// The value of --rate: none for the words, "se" for the scale; false with `error` for another.
bool ReadScaleRate(const char* value, ScaleOptions& scale, std::string& error);

// Sets the mode and --json of `options` from the scale's options, if any was given; false with
// `error` when they do not go together, or with --count or --check.
bool CheckScaleOptions(const ScaleOptions& scale, bool countingOrChecking, Options& options,
                       std::string& error);

}  // namespace batch
