/*
 * Turns option texts into values, storing a result only when the text is accepted and wording a
 * message otherwise. ReadJobs is ReadNumber with fixed bounds, and ReadBlockShape leaves the
 * matching to one_line.
 */
#include "program/option_values.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace program {

bool ReadNumber(const char* text, const Bounds& bounds, std::uint64_t& number, std::string& error) {
    const std::string_view digits = text;
    std::uint64_t value = 0;
    bool fits = !digits.empty();
    for (const char ch : digits) {
        const auto digit = static_cast<std::uint64_t>(ch - '0');
        // Tested before multiplying, because value * 10 + digit would wrap silently: after
        // 1844674407370955161 a 5 still fits, giving UINT64_MAX, but a 6 is refused.
        if (ch < '0' || ch > '9' || value > (UINT64_MAX - digit) / 10) {
            fits = false;
            break;
        }
        value = value * 10 + digit;
    }
    if (fits && value >= bounds.low && value <= bounds.high) {
        number = value;
        return true;
    }
    error = std::string(bounds.what) + " must be a whole number from " +
            std::to_string(bounds.low) + " to " + std::to_string(bounds.high) + ": '" + text + "'";
    return false;
}

int DefaultJobs() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    // The call can fail, for instance when the system's CPU mask is larger than cpu_set_t; the
    // count of cores then stands in, and that may be 0 when unknown.
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 0) {
        return std::min(CPU_COUNT(&cpus), kMaxJobs);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : std::min(static_cast<int>(cores), kMaxJobs);
}

bool ReadJobs(const char* text, int& jobs, std::string& error) {
    std::uint64_t number = 0;
    if (!ReadNumber(text, {"the jobs", 1, kMaxJobs}, number, error)) {
        return false;
    }
    jobs = static_cast<int>(number);
    return true;
}

bool ReadBlockShape(const char* text, one_line::BlockShape& shape, std::string& error) {
    if (one_line::ReadBlockShape(text, shape)) {
        return true;
    }
    // "3x2, 2x3, 6x1 or 1x6 (6x6), 3x3 (9x9), ..." from the table itself.
    std::string shapes;
    const auto all = one_line::AllBlockShapes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int size = all[i].x * all[i].y;
        // A group is a run of neighbours with the same product. For 6 the shapes come out as "3x2,
        // 2x3, 6x1 or 1x6 (6x6)", the size following the last of them.
        const bool last = i + 1 == all.size() || all[i + 1].x * all[i + 1].y != size;
        const bool first = i == 0 || all[i - 1].x * all[i - 1].y != size;
        if (!first) {
            shapes += last ? " or " : ", ";
        } else if (i > 0) {
            // A new group starts; "or" joins it only when its first shape is also the table's
            // last, as 4x4 is.
            shapes += i + 1 == all.size() ? " or " : ", ";
        }
        shapes += one_line::NameOf(all[i]);
        if (last) {
            shapes += " (" + std::to_string(size) + "x" + std::to_string(size) + ")";
        }
    }
    error = "the block shape must be " + shapes + ": '" + text + "'";
    return false;
}

}  // namespace program
