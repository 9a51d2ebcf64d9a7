// Counting the completions of 9 x 9 grids up to a limit, as the 9 x 9 search does before it
// settles a grid with more than one.
#include <gtest/gtest.h>

#include <string>

#include "strategies/search/nine_by_nine/completion.h"
#include "test_grids.h"

namespace {

struct CountCase {
    const char* name;
    const char* rows;
    int limit;
    long budget;
    int expected;
};

// A valid full grid, row r holding 1 .. 9 shifted by 3r + r / 3.
constexpr const char* kSolved =
    "123456789/456789123/789123456/234567891/567891234/891234567/345678912/678912345/"
    "912345678";

const CountCase kCases[] = {
    // The first puzzle of the 17-clue collection (bench/puzzles/9x9-17clue.txt), which has one.
    {"SeventeenGivens",
     "000000000/000000001/000002030/000003020/001040000/005000060/030000004/070080009/620007000", 2,
     20000, 1},
    {"SolvedGrid", kSolved, 2, 20000, 1},
    {"EmptyGridStopsAtTheLimit", "", 5, 20000, 5},
    {"LimitOne", "", 1, 20000, 1},
    // The solved grid without its 1s and 2s: it and the grid with 1 and 2 swapped (counted by
    // enumerating every assignment of the 18 empty cells).
    {"TwoCompletions",
     "003456789/456789003/789003456/034567890/567890034/890034567/345678900/678900345/900345678", 5,
     20000, 2},
    // Cell (0, 8) sees 1 .. 8 in its row and 9 in its column, with no number twice in a unit.
    {"NoCompletion", "123456780/000000009", 2, 20000, 0},
    {"NumberTwiceInARow", "100000001", 2, 20000, 0},
    {"ValueAboveNine", "F", 2, 20000, 0},
    {"BudgetRunsOut", "", 1000, 10, -1},
};

class CountGridCompletions : public testing::TestWithParam<CountCase> {};

TEST_P(CountGridCompletions, CountsUpToTheLimit) {
    const CountCase& c = GetParam();
    const Cells grid = GridFromRows(c.rows);
    EXPECT_EQ(search::nine_by_nine::CountGridCompletions(grid.data(), c.limit, c.budget),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Grids, CountGridCompletions, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
