// The statuses the API's functions return and the message the calling thread can ask for.
#pragma once

#include <exception>
#include <new>
#include <string_view>

#include "library/include/sudoku/sudoku.h"

namespace api {

// Sets the calling thread's message and returns `status`.
int Fail(int status, std::string_view message);

// Clears the calling thread's message and returns SUDOKU_OK.
int Succeed();

// The calling thread's message.
const char* Message();

// Runs `body`, which returns a status, so that no exception leaves the library.
template <typename Body>
int Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return Fail(SUDOKU_ERROR_OUT_OF_MEMORY, "out of memory");
    } catch (const std::exception& error) {
        return Fail(SUDOKU_ERROR_INTERNAL, error.what());
    } catch (...) {
        return Fail(SUDOKU_ERROR_INTERNAL, "an unknown exception");
    }
}

}  // namespace api
