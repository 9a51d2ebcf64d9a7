/*
 * Keeps one error message for each thread and turns status codes into fixed texts. Fail stores a
 * message and hands its status back, so a caller can report and return in one expression, while
 * Succeed empties the message. The exported functions only read that buffer, the status table or
 * the header's version numbers. The message pointer handed out is the thread's own buffer, so the
 * next Fail or Succeed on that thread changes what it shows.
 */
#include "library/api/status.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace api {
namespace {

// Room for any message the library writes: a fixed buffer cannot fail to grow, so reporting
// an error never throws.
constexpr std::size_t kMessageRoom = 256;

thread_local std::array<char, kMessageRoom> t_message{};

// Indexed by status, so the order has to follow the codes: entry 4 is SUDOKU_ERROR_BUFFER.
constexpr std::array<const char*, SUDOKU_ERROR_CANDIDATES + 1> kStatusTexts = {
    "success",
    "a pointer that must be given is NULL",
    "a size or block shape the library has no grids of",
    "a line that is no puzzle in the one-line form",
    "a buffer too small for the answer",
    "a cell value below 0 or above the size",
    "a limit, symmetry, technique or step out of range",
    "no puzzle of the rating asked for within the tries",
    "out of memory",
    "a fault of the library itself",
    "a puzzle or pencil marks that no solution fits",
    "a puzzle or pencil marks that several solutions fit",
    "no technique of the scale finds the next step",
    "pencil marks too hard to count their solutions",
    "an empty cell with no candidate, or one above the size",
};

}  // namespace

int Fail(int status, std::string_view message) {
    // A longer message is cut at 255 bytes, which leaves index 255 for the NUL.
    const std::size_t length = std::min(message.size(), kMessageRoom - 1);
    std::memcpy(t_message.data(), message.data(), length);
    t_message[length] = '\0';
    return status;
}

int Succeed() {
    t_message[0] = '\0';
    return SUDOKU_OK;
}

const char* Message() {
    return t_message.data();
}

}  // namespace api

extern "C" {

const char* sudoku_error_message(void) {
    return api::Message();
}

const char* sudoku_status_text(int status) {
    if (status < 0 || status >= static_cast<int>(api::kStatusTexts.size())) {
        return "an unknown status";
    }
    return api::kStatusTexts[status];
}

// The header's version as text, "1.1.0".
#define SUDOKU_TEXT_OF(number) #number
// The extra level expands the argument first; # alone would give the macro's name.
#define SUDOKU_TEXT(number) SUDOKU_TEXT_OF(number)

const char* sudoku_version(void) {
    return SUDOKU_TEXT(SUDOKU_VERSION_MAJOR) "." SUDOKU_TEXT(SUDOKU_VERSION_MINOR) "." SUDOKU_TEXT(
        SUDOKU_VERSION_PATCH);
}

int sudoku_version_number(void) {
    return SUDOKU_VERSION_MAJOR * 10000 + SUDOKU_VERSION_MINOR * 100 + SUDOKU_VERSION_PATCH;
}
}
