// The chain techniques of the scale rater: on real puzzles brought to where the techniques below
// chains stop, each finds the step the reference rater takes there, rated as it rates it; on
// random puzzles of every shape, every step they find keeps the puzzle's solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "random_grids.h"
#include "strategies/rating/scale/chain_techniques.h"
#include "strategies/rating/scale/chains/chain_finders.h"
#include "strategies/rating/scale/chains/closure.h"
#include "strategies/rating/scale/chains/implications.h"
#include "strategies/rating/scale/chains/nested_rules.h"
#include "strategies/rating/techniques.h"
#include "strategies/search/smallest_completion.h"

namespace {

using rating::Board;
using rating::scale::Candidate;
using rating::scale::Finder;
using rating::scale::Position;
using rating::scale::Step;

// Singles, locked candidates, subsets and fish, as long as any of them makes progress; false
// when the board ran into a contradiction.
bool AdvanceBelowChains(Board& board, const Layout& layout) {
    rating::Unseen unseen(layout);
    for (;;) {
        rating::Single single;
        rating::Found found = rating::FindNakedSingle(board, single);
        if (found == rating::Found::kNothing) {
            unseen.Note(board);
            found = rating::FindHiddenSingle(board, layout, unseen, single);
        }
        if (found == rating::Found::kContradiction) {
            return false;
        }
        if (found == rating::Found::kProgress) {
            rating::Place(board, layout, single.cell, single.number);
        } else if (!rating::ApplyLockedCandidates(board, layout, unseen) &&
                   !rating::ApplySubsets(board, layout, unseen) &&
                   !rating::ApplyFish(board, layout, unseen)) {
            return !board.emptied;
        }
    }
}

// A candidate as the reference rater writes it, as in "r4c2.5 off".
std::string Text(const Layout& layout, Candidate candidate, bool on) {
    return "r" + std::to_string(candidate.cell / layout.size + 1) + "c" +
           std::to_string(candidate.cell % layout.size + 1) + "." +
           std::to_string(candidate.number) + (on ? " on" : " off");
}

// Every placement is the solution's number, and no elimination takes it.
void ExpectKeeps(const Step& step, const Cells& solution, const Layout& layout) {
    ASSERT_FALSE(step.placements.empty() && step.eliminations.empty()) << step.technique;
    for (const Candidate& placed : step.placements) {
        EXPECT_EQ(solution[placed.cell], placed.number)
            << step.technique << " places " << Text(layout, placed, true);
    }
    for (const Candidate& gone : step.eliminations) {
        EXPECT_NE(solution[gone.cell], gone.number)
            << step.technique << " takes " << Text(layout, gone, false);
    }
}

void Apply(const Step& step, Board& board, const Layout& layout) {
    for (const Candidate& placed : step.placements) {
        rating::Place(board, layout, placed.cell, placed.number);
    }
    for (const Candidate& gone : step.eliminations) {
        rating::Remove(board, layout, gone.cell, NumberBit(gone.number));
    }
}

Cells CellsOfLine(const std::string& line) {
    Cells cells{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        cells[i] = line[i] - '0';
    }
    return cells;
}

struct ChainCase {
    const char* name;
    const char* puzzle;
    Finder find;
    int rating;
    const char* technique;
    const char* target;  // the first candidate the step settles, as the reference writes it
};

// From 9x9-magictour-top1465 in ../shared/puzzles, by line: the reference rater's first step
// of 6.5 or more, taken where singles, locked candidates, subsets and fish stop.
const ChainCase kChainCases[] = {
    {"TurbotFish1",
     "400030000000600800000000001000050090080000600070200000000102700503000040900000000",
     rating::scale::chains::FindForcingChain, 66, "Turbot Fish", "r5c9.4 off"},
    {"ForcingXChain94",
     "040700060003900000000000057000000030200080000019000570600040000050100000020006084",
     rating::scale::chains::FindForcingChain, 67, "Forcing X-Chain", "r4c5.7 off"},
    {"ForcingXChain41",
     "403500020000016000700000000000089500000300800200000000000400070090000600010000000",
     rating::scale::chains::FindForcingChain, 68, "Forcing X-Chain", "r5c9.1 off"},
    {"ForcingChain42",
     "050409000000600001200000300703000200000500090100000000068000040000080000000070000",
     rating::scale::chains::FindForcingChain, 71, "Forcing Chain", "r6c5.9 off"},
    {"ForcingChain25",
     "000903100607000080200000000050000400000060020010000000800070000000300500000400009",
     rating::scale::chains::FindForcingChain, 72, "Forcing Chain", "r7c3.3 off"},
    {"XCycle871",
     "390600000007000000060090120000005000020010060000400000085060090000000400000007032",
     rating::scale::chains::FindCycle, 65, "Bidirectional X-Cycle", nullptr},
    {"YCycle501",
     "000700000120000084000080000094500000300002006700004500000000160601007305000050007",
     rating::scale::chains::FindCycle, 68, "Bidirectional Y-Cycle", nullptr},
    {"Cycle766",
     "706000420800000007000000930000205064420000000060080200000506000003104000005070090",
     rating::scale::chains::FindCycle, 70, "Bidirectional Cycle", nullptr},
    {"Nishio62",
     "050108070400300000200000000010700080900000400000000000030000010000040200000050600",
     rating::scale::chains::FindNishioChain, 76, "Nishio Forcing Chain", "r6c4.8 off"},
    {"Nishio323",
     "000000005070080030900025000000009006690070050000010807080207000061030000300000400",
     rating::scale::chains::FindNishioChain, 80, "Nishio Forcing Chain", "r4c1.4 off"},
    {"RegionChains65",
     "003000670500000300040000000600300000080000004000700001200000050000098000000041000",
     rating::scale::chains::FindMultipleChain, 82, "Region Forcing Chains", "r8c2.1 off"},
    {"CellChains204",
     "000000940000090005300005070080400100463000000000007080800700000700000028050260000",
     rating::scale::chains::FindMultipleChain, 83, "Cell Forcing Chains", "r3c3.2 off"},
    {"RegionChains203",
     "120400000000080003700006000000000008000002045005900060010004090070000800960010020",
     rating::scale::chains::FindMultipleChain, 84, "Region Forcing Chains", "r1c5.9 off"},
    {"ContradictionChain205",
     "000000040002004001070050090003007000040060000600100800020000100850900060000080003",
     rating::scale::chains::FindDynamicChain, 89, "Contradiction Forcing Chain", "r8c5.4 off"},
    {"DynamicCellChains247",
     "009006300072000000000017005100300900000000008608400001060000000001020000903000450",
     rating::scale::chains::FindDynamicChain, 89, "Cell Forcing Chains", "r5c4.5 off"},
    {"DynamicRegionChains261",
     "006003000097005130020091080000000070600000000041000009000500800000304700004016005",
     rating::scale::chains::FindDynamicChain, 89, "Region Forcing Chains", "r6c6.2 off"},
    {"ContradictionChain130",
     "500400800000090010002001005600300400050070000004000008300600700060000080008002001",
     rating::scale::chains::FindDynamicChain, 90, "Contradiction Forcing Chain", "r5c4.1 off"},
    // From 9x9-forum-hardest-1106, by line: nested chains, the first of forcing chains within
    // the chain, the second of cell and region forcing chains too.
    {"NestedForcing65",
     "000000009100000035009030800003050006700002000000400000006080090020700600400000100",
     rating::scale::chains::FindDynamicPlusOrNestedChain, 102,
     "Contradiction Forcing Chain (+ Forcing Chains)", "r4c7.2 off"},
    {"NestedMultiple303",
     "120000700007000036000070010040005090000900000001030600500004008010800000006020100",
     rating::scale::chains::FindDynamicPlusOrNestedChain, 109,
     "Contradiction Forcing Chain (+ Multiple Forcing Chains)", "r3c6.8 off"},
};

class ChainOfRealPuzzle : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainOfRealPuzzle, IsFoundRatedAsTheReferenceRatesIt) {
    const ChainCase& c = GetParam();
    Layout layout;
    ASSERT_TRUE(BuildLayout(layout, 9, 3, 3));
    const Cells cells = CellsOfLine(c.puzzle);
    Cells solution = cells;
    ASSERT_TRUE(search::CompleteSmallest(solution.data(), 9, 3, 3, search::SearchBudget(9)));
    Board board;
    ASSERT_TRUE(rating::LoadBoard(board, layout, cells.data()));
    ASSERT_TRUE(AdvanceBelowChains(board, layout));
    const Position position{board, layout, true};

    Step step;
    ASSERT_TRUE(c.find(position, 200, step));
    EXPECT_EQ(step.rating, c.rating);
    EXPECT_EQ(step.technique, c.technique);
    if (c.target != nullptr) {
        const bool placed = !step.placements.empty();
        EXPECT_EQ(Text(layout, placed ? step.placements[0] : step.eliminations[0], placed),
                  c.target);
    }
    EXPECT_FALSE(step.cells.empty());
    EXPECT_FALSE(step.numbers.empty());
    ExpectKeeps(step, solution, layout);

    // Nothing at or above the ceiling, and nothing lower than the lowest.
    Step below;
    EXPECT_FALSE(c.find(position, step.rating, below));
}

INSTANTIATE_TEST_SUITE_P(FromTheCollections, ChainOfRealPuzzle, testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes the board step by step, the techniques below chains first, then the lowest-rated chain
// any technique finds, as the rater does, holding each step to the solution; returns the
// hardest rating taken (0 when no chain was needed) and counts the steps in `steps`. Stops
// where no technique finds a step.
int SolveByChains(Board& board, const Layout& layout, const Cells& solution, int& steps) {
    int hardest = 0;
    while (AdvanceBelowChains(board, layout) && board.open > 0) {
        const Position position{board, layout, false};
        Step best;
        bool have = false;
        for (const rating::scale::Technique& technique : rating::scale::ChainTechniques()) {
            if (have && best.rating <= technique.lowest) {
                break;
            }
            Step step;
            if (technique.find(position, have ? best.rating : 1000, step)) {
                EXPECT_GE(step.rating, technique.lowest) << step.technique;
                best = std::move(step);
                have = true;
            }
        }
        if (!have) {
            break;
        }
        ExpectKeeps(best, solution, layout);
        if (testing::Test::HasFailure()) {
            break;
        }
        Apply(best, board, layout);
        hardest = std::max(hardest, best.rating);
        ++steps;
    }
    return hardest;
}

struct RatedPuzzle {
    const char* name;
    const char* puzzle;
    int rating;  // the reference rater's ER, in tenths
};

// From 9x9-magictour-top1465, by line, whose steps the reference rater takes by the techniques
// below chains and by chains alone.
const RatedPuzzle kRatedPuzzles[] = {
    {"Line314", "010600080302000000000049000008300000000000407000000500460000000000200090700050000",
     67},
    {"Line248", "002400000000000098008001600050000826000040700700800050001670000300092000009000000",
     73},
    {"Line318", "010000080000750000039000600000000806090020400601000090000000200002149038100030000",
     77},
    {"Line301", "000020708401000000000000900300401050070000200000600000600500000080090000000000030",
     83},
    {"Line48", "060050403020100000000000700403000600700500000000200000000080050600040000000000010",
     89},
    {"Line52", "000030071500402000000000000200600400038070000000000000070080010600500200000000000",
     91},
    {"Line130", "500400800000090010002001005600300400050070000004000008300600700060000080008002001",
     93},
    {"Line2", "708000300000201000500000000040000026300080000000100090090600004000070500000000000",
     95},
};

class RealPuzzleByChains : public testing::TestWithParam<RatedPuzzle> {};

TEST_P(RealPuzzleByChains, IsSolvedAndRatedAsTheReferenceRatesIt) {
    const RatedPuzzle& c = GetParam();
    Layout layout;
    ASSERT_TRUE(BuildLayout(layout, 9, 3, 3));
    const Cells cells = CellsOfLine(c.puzzle);
    Cells solution = cells;
    ASSERT_TRUE(search::CompleteSmallest(solution.data(), 9, 3, 3, search::SearchBudget(9)));
    Board board;
    ASSERT_TRUE(rating::LoadBoard(board, layout, cells.data()));
    int steps = 0;
    EXPECT_EQ(SolveByChains(board, layout, solution, steps), c.rating);
    EXPECT_EQ(board.open, 0);
}

INSTANTIATE_TEST_SUITE_P(FromTheCollections, RealPuzzleByChains, testing::ValuesIn(kRatedPuzzles),
                         [](const auto& info) { return std::string(info.param.name); });

// Where dynamic forcing chains find nothing, the (+) ones do: the board the dynamic chains of
// magictour-top1465 line 2 leave, as pencil marks (for each cell, each number's character where
// it is still a candidate; a cell with one is placed).
const char* const kMarksBeyondDynamic =
    "......7..12...6..........8....45...9...456..9...456..9..3......1..456...12..5...."
    "...4....9..3..6.....34.6..9.2.........3456...1...........4.67.....45.78.....5.78."
    "....5....123..6...1234.6.........78...34.6.........78..2...6..91..4.6...12......9"
    "1......89...4.....1...5.7.9..3.5.7.9....5...9..3.5.7.91.....78..2............6..."
    "..3......12...67..12...6..9...4..7.9.......8..2.4.67.91..4..7..1..45.7..1...5.7.."
    ".2...6.8.....5.78..2..567..1.........2.456....2.4.67.....4..78.........9..3......"
    "12.....8.........91.3.5.7.......6...12..5.....23.5..8.12....7..1.3...78....4....."
    "12.4.6.8.123..6.8.1234.6.....34...89......7...234...89....5....1.3..6.8.12.....89"
    "12.4.6.8...3.5.78.1234567....345..8912.4....9.2345..89.2...67.91.3..678.12....789";

// Real puzzles of the other shapes that need chains, from the collections in ../shared/puzzles
// by file and line (no reference rates them): taken by chains, every step keeps the solution
// and the puzzle gets solved.
struct ShapedPuzzle {
    const char* name;
    GridShape shape;
    const char* puzzle;  // 0 empty, A .. G for 10 .. 16
};

const ShapedPuzzle kShapedPuzzles[] = {
    {"SixWide106", {6, 3, 2}, "000003100600502000010000000030400052"},
    {"SixTall5", {6, 2, 3}, "200010000350000006003002000100300040"},
    {"TwelveWide38",
     {12, 4, 3},
     "900A54000817070000AB004900C0000100A01000C00004000008190A000300B0007000C8000000300780002300"
     "070000500900C03060CA00801240000000000020507B9000500000"},
    {"SixteenVuKr25",
     {16, 4, 4},
     "08ABE024000603C005003000824D00009001000A0C30E0F64000D1060FA0200880006DE549F200G0E0002070"
     "06CG09002000C41000BE00600040F000D871C00EC00F92D100040E000200AC000189000G0010G8500E030004"
     "0E0046BF7D5C0001A0050FC01067000213090EA02000400C0000B96D000800A00FD01000C50AB6E0"},
};

class ShapedPuzzleByChains : public testing::TestWithParam<ShapedPuzzle> {};

TEST_P(ShapedPuzzleByChains, IsSolvedByStepsThatKeepTheSolution) {
    const ShapedPuzzle& c = GetParam();
    Layout layout;
    ASSERT_TRUE(BuildLayout(layout, c.shape.size, c.shape.x, c.shape.y));
    Cells cells{};
    for (std::size_t i = 0; c.puzzle[i] != 0; ++i) {
        const char ch = c.puzzle[i];
        cells[i] = ch <= '9' ? ch - '0' : ch - 'A' + 10;
    }
    Cells solution = cells;
    ASSERT_TRUE(search::CompleteSmallest(solution.data(), c.shape.size, c.shape.x, c.shape.y,
                                         search::SearchBudget(c.shape.size)));
    Board board;
    ASSERT_TRUE(rating::LoadBoard(board, layout, cells.data()));
    int steps = 0;
    EXPECT_GE(SolveByChains(board, layout, solution, steps), 65);
    EXPECT_EQ(board.open, 0);
}

INSTANTIATE_TEST_SUITE_P(FromTheCollections, ShapedPuzzleByChains,
                         testing::ValuesIn(kShapedPuzzles),
                         [](const auto& info) { return std::string(info.param.name); });

// Loads the pencil marks (9 x 9, a character a candidate) on the empty board, each cell with
// one candidate placed, and holds them to the solution of `puzzle`, which it gives.
void LoadMarks(Board& board, const Layout& layout, const char* puzzle, const std::string& marks,
               Cells& solution) {
    solution = CellsOfLine(puzzle);
    ASSERT_TRUE(search::CompleteSmallest(solution.data(), 9, 3, 3, search::SearchBudget(9)));
    const Cells empty{};
    ASSERT_TRUE(rating::LoadBoard(board, layout, empty.data()));
    for (int cell = 0; cell < 81; ++cell) {
        NumberSet numbers = 0;
        for (int number = 1; number <= 9; ++number) {
            numbers |= marks[cell * 9 + number - 1] != '.' ? NumberBit(number) : 0;
        }
        ASSERT_EQ(numbers & NumberBit(solution[cell]), NumberBit(solution[cell]));
        if (HasOneBit(numbers)) {
            rating::Place(board, layout, cell, LowNumber(numbers));
        } else {
            rating::Remove(board, layout, cell, ~numbers);
        }
    }
}

// A 9 x 9 board of pencil marks and the solution they keep.
class MarksBoard : public testing::Test {
  protected:
    void Load(const char* puzzle, const std::string& marks) {
        ASSERT_TRUE(BuildLayout(layout, 9, 3, 3));
        ASSERT_NO_FATAL_FAILURE(LoadMarks(board, layout, puzzle, marks, solution));
    }

    Layout layout;
    Board board;
    Cells solution{};
};

class DynamicPlusChain : public MarksBoard {};

TEST_F(DynamicPlusChain, GoesWhereDynamicChainsFindNothing) {
    ASSERT_NO_FATAL_FAILURE(
        Load("708000300000201000500000000040000026300080000000100090090600004000070500000000000",
             kMarksBeyondDynamic));
    const Position position{board, layout, true};
    Step step;
    EXPECT_FALSE(rating::scale::chains::FindDynamicChain(position, 200, step));
    ASSERT_TRUE(rating::scale::chains::FindDynamicPlusChain(position, 200, step));
    EXPECT_GE(step.rating, 90);
    EXPECT_LE(step.rating, 96);
    ExpectKeeps(step, solution, layout);
}

// Line 107 of 9x9-forum-hardest-1106 after its first six steps here (the reference rates it 11.6):
// no forcing chain, cell or region chain within the chain gives a step, dynamic chains within
// do.
const char* const kMarksBeyondMultiple =
    "12..5.7..12..5......3.........4......2..5.7.9.....6...1...5.7.9.......8.1.......9"
    "...4.........56.8......678.1............5.789..3.5.7.9.2.........3.567.9..3..6..9"
    "12..5678.........912...678..23.5.7...2..5.78...3.5.7..1.3.5.7....3.567.....4....."
    "12...6.........7..12.4.6....2..56..912..56..9.......8.1.34....9.234.6..9123..6..9"
    "12...6.8...3..........5.....2...67.912...67.91..4..7.91..4..789.2.4.67.912...6.8."
    "........912.4.6.8.12.4.6.8..2...67....3......1..4..7..1..4..78..2.4.67......5...."
    "123.56.8.12...6.8.........9..3..6......4.....1.3.5......3.5..8..23.5..........7.."
    "..3.5678....456......4.67....3.567.9....567.9.2.........345..891..........3....89"
    "123.5.7..12.45....12.4..7.........8.1...5.7.91.3.5.7.9.....6....2345...9.23.....9";

class NestedChain : public MarksBoard {};

TEST_F(NestedChain, TakesDynamicChainsWithinWhereTheLevelsBelowFindNothing) {
    ASSERT_NO_FATAL_FAILURE(
        Load("003006080400100200090000004070008000035000000900030005009040007000002010000800600",
             kMarksBeyondMultiple));
    const Position position{board, layout, true};
    Step step;
    ASSERT_TRUE(rating::scale::chains::FindDynamicPlusOrNestedChain(position, 200, step));
    EXPECT_EQ(step.rating, 115);
    EXPECT_EQ(step.technique, "Cell Forcing Chains (+ Dynamic Forcing Chains)");
    ASSERT_EQ(step.eliminations.size(), 1U);
    EXPECT_EQ(Text(layout, step.eliminations[0], false), "r3c3.7 off");
    ExpectKeeps(step, solution, layout);
}

// The first chain case's board, taken as far as the techniques below chains go.
class FirstChainBoard : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(BuildLayout(layout, 9, 3, 3));
        const Cells cells = CellsOfLine(kChainCases[0].puzzle);
        ASSERT_TRUE(rating::LoadBoard(board, layout, cells.data()));
        ASSERT_TRUE(AdvanceBelowChains(board, layout));
    }
    Layout layout;
    Board board;
    const Position position{board, layout, true};
};

TEST_F(FirstChainBoard, PropagationsStopWhereTheBudgetRunsOut) {
    rating::scale::chains::Implications implications(
        position, {.x = true, .y = true, .dynamic = true, .plus = true});
    const int start = rating::scale::chains::NodeOf(
        board.candidates[0] != 0 ? 0 : 1,
        LowNumber(board.candidates[0] != 0 ? board.candidates[0] : board.candidates[1]), true);
    implications.Run(start, false);
    const std::size_t whole = implications.Found().size();
    ASSERT_GT(whole, 6U);
    long budget = 5;
    implications.Limit(&budget);
    implications.Run(start, false);
    // It stops after the node that spends the budget is taken up, with what that node gave.
    EXPECT_LT(budget, 0);
    EXPECT_LT(implications.Found().size(), whole);
}

// What a search of nested chains counts against its budget for a branch it does not follow
// rests on this: the closure finds what the propagation finds, node for node.
TEST(Closure, FindsWhatAPropagationFinds) {
    Layout layout;
    ASSERT_TRUE(BuildLayout(layout, 9, 3, 3));
    int reaching = 0;
    for (const ChainCase& chainCase : kChainCases) {
        const Cells cells = CellsOfLine(chainCase.puzzle);
        Board board;
        ASSERT_TRUE(rating::LoadBoard(board, layout, cells.data()));
        ASSERT_TRUE(AdvanceBelowChains(board, layout));
        const Position position{board, layout, true};
        for (const auto& kind : rating::scale::chains::kForcingKinds) {
            rating::scale::chains::Implications implications(position, kind.rules);
            const rating::scale::chains::Closure closure(position, kind.rules);
            for (int cell = 0; cell < layout.cells; ++cell) {
                for (NumberSet left = board.candidates[cell]; left != 0; left = ClearLowBit(left)) {
                    for (const bool on : {true, false}) {
                        const int start = rating::scale::chains::NodeOf(cell, LowNumber(left), on);
                        implications.Run(start, false);
                        ASSERT_EQ(closure.Count(start),
                                  static_cast<int>(implications.Found().size()))
                            << chainCase.name;
                        for (const int node : implications.Found()) {
                            ASSERT_TRUE(closure.Leads(start, node)) << chainCase.name;
                        }
                        const int opposite = rating::scale::chains::Opposite(start);
                        reaching += closure.Leads(start, opposite) ? 1 : 0;
                    }
                }
            }
        }
    }
    // Forcing chains from a candidate to itself are among the cases.
    EXPECT_GT(reaching, 0);
}

// A propagation's marks are of 16 bits and start again once spent: a run after that still
// finds every node, none taken for found by an earlier run's mark.
TEST_F(FirstChainBoard, PropagationsFindTheSameOnceTheirMarksStartAgain) {
    std::vector<int> starts;
    for (int cell = 0; cell < layout.cells && starts.size() < 2; ++cell) {
        if (board.candidates[cell] != 0) {
            starts.push_back(
                rating::scale::chains::NodeOf(cell, LowNumber(board.candidates[cell]), true));
        }
    }
    ASSERT_EQ(starts.size(), 2U);
    const auto rules = rating::scale::chains::kForcingKinds[1].rules;
    rating::scale::chains::Implications implications(position, rules);
    std::vector<std::vector<int>> found;
    for (const int start : starts) {
        rating::scale::chains::Implications fresh(position, rules);
        fresh.Run(start, false);
        found.push_back(fresh.Found());
        ASSERT_GT(found.back().size(), 1U);
    }
    // Nodes the first start finds and the second does not keep the first run's mark while the
    // second start runs until the marks are spent; the first start's run then takes that mark.
    ASSERT_TRUE(std::any_of(found[0].begin(), found[0].end(), [&](int node) {
        return std::find(found[1].begin(), found[1].end(), node) == found[1].end();
    }));
    const int spent = 65535;
    for (int run = 1; run <= spent + 2; ++run) {
        const int which = run == 1 || run > spent ? 0 : 1;
        implications.Run(starts[which], false);
        ASSERT_EQ(implications.Found(), found[which]) << "run " << run;
    }
}

// A nested search's cache packs each board and its steps; what it gives back is what it was
// given, to the last parent, and a board it was not given is not found.
TEST(NestedCache, GivesBackTheStepsAndCostKeptForEachBoard) {
    using rating::scale::chains::NestedCache;
    using rating::scale::chains::RuleStep;
    Layout layout;
    ASSERT_TRUE(BuildLayout(layout, 9, 3, 3));
    const Cells cells = CellsOfLine(kChainCases[0].puzzle);
    Board board;
    ASSERT_TRUE(rating::LoadBoard(board, layout, cells.data()));
    std::vector<NumberSet> left(board.candidates.begin(), board.candidates.begin() + layout.cells);
    std::vector<NumberSet> other = left;
    const auto open = std::find_if(other.begin(), other.end(),
                                   [](NumberSet numbers) { return CountBits(numbers) >= 2; });
    ASSERT_NE(open, other.end());
    *open = ClearLowBit(*open);
    // Complexities past 16 bits, a step of no chain within, two steps of one chain within.
    const std::vector<RuleStep> steps = {
        {.cell = 3, .number = 7, .parents = {10, 12, 501}, .nested = 70000, .chain = 0},
        {.cell = 3, .number = 8, .parents = {10, 12, 501}, .nested = 70000, .chain = 0},
        {.cell = 80, .number = 9, .parents = {}, .nested = 0, .chain = -1},
        {.cell = 5, .number = 1, .parents = {2591}, .nested = 12, .chain = 1},
    };
    const long cost = 5000000000L;
    NestedCache below(board, layout.cells);
    NestedCache cache(board, layout.cells, &below);
    below.Keep(left, steps, cost);
    cache.Keep(other, {}, 3);
    const auto same = [](const std::vector<RuleStep>& a, const std::vector<RuleStep>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.cell == y.cell && x.number == y.number && x.parents == y.parents &&
                   x.nested == y.nested && x.chain == y.chain;
        });
    };
    std::vector<RuleStep> given(1);  // replaced, not appended to
    ASSERT_TRUE(below.Find(left, given));
    EXPECT_TRUE(same(given, steps));
    EXPECT_FALSE(below.Find(other, given));
    ASSERT_TRUE(cache.Find(other, given));
    EXPECT_TRUE(given.empty());
    EXPECT_FALSE(cache.Find(left, given));
    const rating::scale::chains::KnownForcing known = cache.Below(left);
    ASSERT_NE(known.steps, nullptr);
    EXPECT_EQ(known.cost, cost);
    std::vector<RuleStep> appended;
    rating::scale::chains::AppendKeptSteps(known.steps, appended);
    EXPECT_TRUE(same(appended, steps));
    EXPECT_EQ(cache.Below(other).steps, nullptr);
}

class ChainsOnShape : public testing::TestWithParam<GridShape> {};

// Random puzzles, taken step by step: each step keeps the grid the puzzle was cut from, which is
// a solution of it whether or not it is the only one.
TEST_P(ChainsOnShape, EveryStepKeepsTheSolution) {
    const GridShape shape = GetParam();
    Layout layout;
    ASSERT_TRUE(BuildLayout(layout, shape.size, shape.x, shape.y));
    std::mt19937 random(20270102U + static_cast<unsigned>(shape.size * 10 + shape.x));
    const int puzzles = shape.size <= 9 ? 40 : (shape.size == 12 ? 3 : 1);
    int steps = 0;
    for (int round = 0; round < puzzles; ++round) {
        const Cells solution = RandomSolvedGrid(shape, random);
        Cells cells = solution;
        EmptyCells(cells, shape.size, shape.size <= 9 ? 0.75 : 0.6, false, random);
        Board board;
        ASSERT_TRUE(rating::LoadBoard(board, layout, cells.data()));
        SolveByChains(board, layout, solution, steps);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
    // Blocks of one row or one column repeat what the lines ask, and chains are rarely needed.
    if (shape.x > 1 && shape.y > 1) {
        EXPECT_GT(steps, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ChainsOnShape, testing::ValuesIn(kGridShapes),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
