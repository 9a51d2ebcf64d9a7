// One step of a solution on the field's difficulty scale, as a person would write it down: what
// it rests on and what it does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rating::scale {

// A number in a cell: a candidate removed, or a number placed. Numbers run 1 .. size.
struct Candidate {
    int cell = 0;
    int number = 0;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

struct Step {
    int rating = 0;            // tenths of the scale: 23 stands for 2.3
    std::string technique;     // the technique's name, as in "Naked Single" or "X-Wing"
    std::vector<int> cells;    // the cells the step rests on
    std::vector<int> numbers;  // the numbers it rests on
    std::vector<Candidate> placements;
    std::vector<Candidate> eliminations;
};

}  // namespace rating::scale
