// The options of sudoku-batch for the field's difficulty scale: --rate=se, --explain, --hint and
// --json, read apart from the others.
#pragma once

#include <string>

#include "batch/options.h"

namespace batch {

// Long-only options, numbered past every character.
inline constexpr int kExplainOption = 0x100;
inline constexpr int kHintOption = 0x101;
inline constexpr int kJsonOption = 0x102;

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

// Notes --explain, --hint or --json, given as `option`.
void SetScaleOption(int option, ScaleOptions& scale);

// Sets the mode and --json of `options` from the scale's options, if any was given; false with
// `error` when they do not go together, or with --count or --check.
bool CheckScaleOptions(const ScaleOptions& scale, bool countingOrChecking, Options& options,
                       std::string& error);

}  // namespace batch
