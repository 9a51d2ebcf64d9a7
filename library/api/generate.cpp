// Puzzles made through the API: sudoku-generate's generator, puzzle by puzzle.
#include <algorithm>
#include <string>

#include "library/api/rating_out.h"
#include "library/api/shape.h"
#include "library/api/status.h"
#include "strategies/generation/generator.h"

extern "C" {

// The range is tested before the cast, so RungWord is asked only about numbers from 0 to
// SUDOKU_TECHNIQUES - 1. sudoku_generate uses the null result as its own test of a technique.
const char* sudoku_technique_word(int technique) {
    if (technique < 0 || technique >= SUDOKU_TECHNIQUES) {
        return nullptr;
    }
    return rating::RungWord(static_cast<rating::Rung>(technique));
}

// Checks the plain integers before they are cast to enumerations, fills a request from them and
// copies the result out. The caller's arrays are written only once Make has succeeded; solution
// and rating may be null.
int sudoku_generate(const sudoku_shape* shape, uint64_t seed, uint64_t index, int symmetry,
                    int technique, int* puzzle, int* solution, sudoku_rating* rating) {
    return api::Guarded([&] {
        if (shape == nullptr || puzzle == nullptr) {
            return api::Fail(SUDOKU_ERROR_NULL,
                             shape == nullptr ? "no shape given" : "no place for the puzzle given");
        }
        if (symmetry < SUDOKU_SYMMETRY_NONE || symmetry > SUDOKU_SYMMETRY_DIAGONAL) {
            return api::Fail(SUDOKU_ERROR_ARGUMENT, "no symmetry " + std::to_string(symmetry));
        }
        // SUDOKU_ANY_RATING is compared first, so it is accepted whatever the word lookup would
        // say of it.
        if (technique != SUDOKU_ANY_RATING && sudoku_technique_word(technique) == nullptr) {
            return api::Fail(SUDOKU_ERROR_ARGUMENT, "no technique " + std::to_string(technique));
        }
        generation::Request request;
        request.size = shape->size;
        request.blockX = shape->blockX;
        request.blockY = shape->blockY;
        request.symmetry = static_cast<generation::Symmetry>(symmetry);
        if (technique != SUDOKU_ANY_RATING) {
            request.rating = static_cast<rating::Rung>(technique);
        }
        // A rating is asked for only when there is a place for it, the same condition under which
        // made.rating is read below.
        request.rate = rating != nullptr;
        generation::Made made;
        if (!generation::Generator(request).Make(seed, index, made)) {
            return api::Fail(SUDOKU_ERROR_NOT_MADE,
                             std::string("none of the ") + std::to_string(request.tries) +
                                 " puzzles made was rated " + sudoku_technique_word(technique));
        }
        // Only the cells of this size are copied, 81 for a 9 x 9 grid, so the caller's arrays need
        // no more room than that.
        const int cells = shape->size * shape->size;
        std::copy_n(made.puzzle.begin(), cells, puzzle);
        if (solution != nullptr) {
            std::copy_n(made.solution.begin(), cells, solution);
        }
        if (rating != nullptr) {
            api::WriteRating(made.rating, rating);
        }
        return api::Succeed();
    });
}
}
