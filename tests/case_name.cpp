/*
 * Holds each run of other characters back as a pending gap, written as one underscore only before
 * a later kept character.
 */
#include "case_name.h"

#include <cctype>

std::string CaseName(const std::string& text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            gap = !name.empty();
            continue;
        }
        if (gap) {
            name += '_';
            gap = false;
        }
        name += c;
    }
    return name;
}
