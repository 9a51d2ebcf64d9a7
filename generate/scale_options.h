// The options of sudoku-generate for the field's difficulty scale: --rating=LOW-HIGH and
// --with-rating=se, read apart from the others.
#pragma once

#include <string>

#include "strategies/generation/generator.h"

namespace generate {

// True when `value` asks for a range of the scale, which a rating word never does: it starts
// with a digit.
bool IsScaleRange(const std::string& value);

// "LOW-HIGH", numbers on the scale with at most one decimal each, as in 7.0-8.0 or 2-3; false
// with `error` when it is not, or LOW is above HIGH.
bool ReadScaleRange(const std::string& value, generation::Request::ScaleRange& range,
                    std::string& error);

// What --with-rating appends: the words (no value) or the scale's ER/EP/ED ("se"); false with
// `error` for another value.
bool ReadWithRating(const char* value, bool& words, bool& scale, std::string& error);

}  // namespace generate
