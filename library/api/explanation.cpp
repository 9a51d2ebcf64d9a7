// The steps of an explanation or hint through the API, read without copying the rater's lists
// but for the candidates, which the API gives as its own structure.
#include "library/api/explanation.h"

#include <string>
#include <utility>

#include "library/api/status.h"

namespace {

// The rater's candidate and the API's are separate types, so the list is rebuilt entry by entry,
// in the same order.
std::vector<sudoku_candidate> CandidatesOf(const std::vector<rating::scale::Candidate>& from) {
    std::vector<sudoku_candidate> candidates;
    candidates.reserve(from.size());
    for (const rating::scale::Candidate& candidate : from) {
        candidates.push_back({candidate.cell, candidate.number});
    }
    return candidates;
}

}  // namespace

// Prepares for each step the code and the candidate arrays that sudoku_explanation_step later
// gives out as bare pointers. Those pointers lead into steps, so the vector must not grow or
// change once the constructor is done.
sudoku_explanation::sudoku_explanation(std::vector<rating::scale::Step>&& found) {
    steps.reserve(found.size());
    for (rating::scale::Step& step : found) {
        KeptStep kept;
        // The code and both candidate lists are read from step before it is moved into kept; after
        // the move its strings and lists can no longer be relied on.
        kept.code = api::TechniqueCode(step.technique.c_str());
        kept.placements = CandidatesOf(step.placements);
        kept.eliminations = CandidatesOf(step.eliminations);
        kept.step = std::move(step);
        steps.push_back(std::move(kept));
    }
}

namespace api {

// The xor comes before the multiplication, which is what sets FNV-1a apart from FNV-1, and the
// unsigned product wraps to 32 bits as the hash requires. An empty name gives the starting value.
std::uint32_t TechniqueCode(const char* name) {
    std::uint32_t hash = 2166136261U;
    for (const char* at = name; *at != '\0'; ++at) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // code would differ between platforms.
        hash = (hash ^ static_cast<unsigned char>(*at)) * 16777619U;
    }
    return hash;
}

}  // namespace api

extern "C" {

int sudoku_explanation_count(const sudoku_explanation* explanation, size_t* count) {
    if (explanation == nullptr || count == nullptr) {
        return api::Fail(SUDOKU_ERROR_NULL, explanation == nullptr
                                                ? "no explanation given"
                                                : "no place for the count given");
    }
    *count = explanation->steps.size();
    return api::Succeed();
}

// Copies no list: every pointer put into step leads into the explanation and ends with
// sudoku_explanation_free.
int sudoku_explanation_step(const sudoku_explanation* explanation, size_t index,
                            sudoku_step* step) {
    return api::Guarded([&] {
        if (explanation == nullptr || step == nullptr) {
            return api::Fail(SUDOKU_ERROR_NULL, explanation == nullptr
                                                    ? "no explanation given"
                                                    : "no place for the step given");
        }
        // Indexes start at 0, so with 3 steps index 2 is the last and index 3 is refused; an
        // explanation without steps refuses all of them.
        if (index >= explanation->steps.size()) {
            return api::Fail(SUDOKU_ERROR_ARGUMENT, "no step " + std::to_string(index) + " among " +
                                                        std::to_string(explanation->steps.size()));
        }
        const sudoku_explanation::KeptStep& kept = explanation->steps[index];
        step->rating = kept.step.rating;
        step->technique = kept.code;
        step->name = kept.step.technique.c_str();
        step->cells = kept.step.cells.data();
        step->cell_count = kept.step.cells.size();
        step->numbers = kept.step.numbers.data();
        step->number_count = kept.step.numbers.size();
        step->placements = kept.placements.data();
        step->placement_count = kept.placements.size();
        step->eliminations = kept.eliminations.data();
        step->elimination_count = kept.eliminations.size();
        return api::Succeed();
    });
}

// Deleting null does nothing, so a handle left null by a failed call may be passed here.
void sudoku_explanation_free(sudoku_explanation* explanation) {
    delete explanation;
}

uint32_t sudoku_technique_code(const char* name) {
    return name == nullptr ? 0 : api::TechniqueCode(name);
}
}
