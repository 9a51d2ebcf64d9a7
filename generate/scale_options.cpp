/*
 * Turns the text of two command-line options into numbers and flags. A range is cut at its first
 * dash and both halves go through one reader that yields tenths, so the ends are compared as whole
 * numbers without rounding. On a value they refuse, the readers return false with a message that
 * quotes it and leave their other outputs alone.
 */
#include "generate/scale_options.h"

#include <cctype>

namespace generate {
namespace {

// A number of the scale in tenths: digits, then optionally a point and one digit; -1 else.
int ReadTenths(const std::string& text) {
    std::size_t at = 0;
    int whole = 0;
    // The bound on whole ends the loop before a long run of digits can overflow: 12345 stops at
    // 1234 and is refused below.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 &&
           whole < 1000) {
        whole = whole * 10 + (text[at++] - '0');
    }
    if (at == 0 || whole >= 1000) {
        return -1;
    }
    if (at == text.size()) {
        return whole * 10;
    }
    // Exactly two characters may remain: 7.5 gives 75, while 7. and 7.55 give -1.
    if (at + 2 == text.size() && text[at] == '.' &&
        std::isdigit(static_cast<unsigned char>(text[at + 1])) != 0) {
        return whole * 10 + (text[at + 1] - '0');
    }
    return -1;
}

}  // namespace

bool IsScaleRange(const std::string& value) {
    return !value.empty() && std::isdigit(static_cast<unsigned char>(value.front())) != 0;
}

bool ReadScaleRange(const std::string& value, generation::Request::ScaleRange& range,
                    std::string& error) {
    // A second dash falls into the upper half, where ReadTenths refuses it.
    const std::size_t dash = value.find('-');
    const int low = dash == std::string::npos ? -1 : ReadTenths(value.substr(0, dash));
    const int high = dash == std::string::npos ? -1 : ReadTenths(value.substr(dash + 1));
    if (low < 0 || high < 0 || low > high) {
        error = "a rating on the scale must be LOW-HIGH with LOW at most HIGH, such as 7.0-8.0: '" +
                value + "'";
        return false;
    }
    range = {low, high};
    return true;
}

bool ReadWithRating(const char* value, bool& words, bool& scale, std::string& error) {
    if (value == nullptr || std::string(value) == "se") {
        (value == nullptr ? words : scale) = true;
        return true;
    }
    error = "--with-rating takes no value, or se for the field's difficulty scale: '" +
            std::string(value) + "'";
    return false;
}

}  // namespace generate
