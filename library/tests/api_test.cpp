// The C API in process: its answers on known puzzles, its errors and messages, and calls from
// several threads at once. The consumer test holds every answer to sudoku-batch's on the shared
// fixtures; these hold the API's own promises.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sudoku/sudoku.h>

namespace {

using ShapePtr = std::unique_ptr<sudoku_shape, decltype(&sudoku_shape_free)>;

// EXPECT_EQ records a failure and goes on. sudoku_shape_create sets its result to null before it
// checks the size, so a refused shape comes back as an empty pointer, and the deleter runs only
// for a shape that was made.
ShapePtr Shape(int size, int blockWidth, int blockHeight) {
    sudoku_shape* shape = nullptr;
    EXPECT_EQ(sudoku_shape_create(size, blockWidth, blockHeight, &shape), SUDOKU_OK)
        << sudoku_error_message();
    return {shape, &sudoku_shape_free};
}

using Grid = std::array<int, 256>;

// The array has room for a 16 x 16 grid, so one type serves the smaller sizes too; after a 9 x 9
// line the cells from 81 on stay 0. Callers pass Read(...).data() straight into a call, which
// works because the temporary lives until the full expression ends.
Grid Read(const sudoku_shape* shape, const std::string& line) {
    Grid grid{};
    EXPECT_EQ(sudoku_read_line(shape, line.data(), line.size(), grid.data(), grid.size()),
              SUDOKU_OK)
        << sudoku_error_message();
    return grid;
}

// The buffer of 257 holds 256 cells and the NUL, as much as a 16 x 16 line needs. The conversion
// to std::string stops at the NUL, so a 9 x 9 grid gives 81 characters.
std::string Write(const sudoku_shape* shape, const Grid& grid) {
    std::array<char, 257> text{};
    EXPECT_EQ(sudoku_write_line(shape, grid.data(), text.data(), text.size()), SUDOKU_OK)
        << sudoku_error_message();
    return text.data();
}

// Four puzzles of examples/collection.lines and sudoku-batch's answers to them, in the README.
const std::string kEasy =
    "083400090070001000010620000000089500801000000039000020040700008000016003005300000";
// Only 17 givens, yet one completion.
const std::string kHard =
    "000000000000000001000002030000003020001040000005000060030000004070080009620007000";
// Counted up to 10 it gives 10, so it has at least ten completions. It serves where the choice
// among them, or the refusal of more than one, matters.
const std::string kSeveral =
    "800000000095000000076000000000426798000571243000893165000000916000030487000010532";
// kEasy with an 8 in its empty first cell: row 1 then holds 8 in columns 1 and 2, so nothing
// completes it although each cell value is in range.
const std::string kConflicting =
    "883400090070001000010620000000089500801000000039000020040700008000016003005300000";

// Folds status, flag and grid into one string to compare. `solved` starts at -1, so a call that
// leaves it unwritten gives "?" and cannot pass for "none".
std::string Solved(const sudoku_shape* shape, const std::string& line) {
    Grid solution{};
    int solved = -1;
    EXPECT_EQ(sudoku_solve(shape, Read(shape, line).data(), solution.data(), &solved), SUDOKU_OK);
    return solved == 1 ? Write(shape, solution) : solved == 0 ? "none" : "?";
}

// Gives the verdict's word for a puzzle that is not rated, else the hardest technique's word and
// the six step counts in the order of the technique codes. The verdict is tested first because the
// other fields mean something only with SUDOKU_UNIQUE.
std::string Rated(const sudoku_shape* shape, const std::string& line) {
    sudoku_rating rating{};
    EXPECT_EQ(sudoku_rate(shape, Read(shape, line).data(), &rating), SUDOKU_OK);
    if (rating.verdict != SUDOKU_UNIQUE) {
        return rating.verdict == SUDOKU_NONE ? "none" : "multiple";
    }
    std::string text = sudoku_technique_word(rating.hardest);
    for (const int steps : rating.steps) {
        text += ' ' + std::to_string(steps);
    }
    return text;
}

// In range for any shape and with many completions: it gets past the cell checks, and it is the
// board on which pencil marks alone describe a puzzle.
const Grid kEmpty{};
// Cell 80 is the last of a 9 x 9 grid and 10 is one above its size, so the check has to reach the
// end of the grid to find it.
const Grid kTooHigh = [] {
    Grid grid{};
    grid[80] = 10;
    return grid;
}();

// A 6 x 6 puzzle of 6x6-x3y2-unique (../shared/puzzles), blocks 3 wide, and its pencil marks
// as a player starts: each given alone, every number in every empty cell.
const std::string kSix = "005000640000000050053100020000001204";

// The number n is bit n - 1. At size 6 an empty cell gets (1 << 6) - 1 = 0x3f and a given 5 gets 1
// << 4 = 0x10. Subtracting '0' needs a line of plain digits, so "." and letters cannot be used
// here. Entries past the end of the line stay 0.
std::array<std::uint32_t, 256> OwnMarks(const std::string& puzzle, int size) {
    std::array<std::uint32_t, 256> marks{};
    for (std::size_t cell = 0; cell < puzzle.size(); ++cell) {
        const int given = puzzle[cell] - '0';
        marks[cell] = given == 0 ? (1U << static_cast<unsigned>(size)) - 1 : 1U << (given - 1);
    }
    return marks;
}

using ExplanationPtr = std::unique_ptr<sudoku_explanation, decltype(&sudoku_explanation_free)>;

// Splits the int without rounding: 26 gives "2.6" and 200 gives "20.0".
std::string Tenths(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Cells count from 0 and names from 1: cell 30 at size 6 has 30 / 6 + 1 = 6 and 30 % 6 + 1 = 1, so
// it is r6c1. The size has to be that of the shape, for at size 9 the same cell is r4c4.
std::string CellName(int cell, int size) {
    return "r" + std::to_string(cell / size + 1) + "c" + std::to_string(cell % size + 1);
}

// The steps as sudoku-batch --explain writes them, one a line.
std::string StepLines(const sudoku_explanation* explanation, int size) {
    // With a count of 0 the text stays empty, which Hinted takes as a solved grid.
    std::size_t count = 0;
    EXPECT_EQ(sudoku_explanation_count(explanation, &count), SUDOKU_OK);
    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
        sudoku_step step{};
        EXPECT_EQ(sudoku_explanation_step(explanation, index, &step), SUDOKU_OK);
        text += Tenths(step.rating) + " " + step.name + ":";
        for (std::size_t i = 0; i < step.cell_count; ++i) {
            text += (i == 0 ? " " : ",") + CellName(step.cells[i], size);
        }
        for (std::size_t i = 0; i < step.number_count; ++i) {
            text += (i == 0 ? " on " : ",") + std::to_string(step.numbers[i]);
        }
        text += " =>";
        // Shared by both loops below: it turns into ", " after the first item written, whichever
        // list that came from, so a step with eliminations alone still starts them with one space.
        // Declared inside the loop over the steps, it starts afresh for each.
        std::string separator = " ";
        for (std::size_t i = 0; i < step.placement_count; ++i, separator = ", ") {
            text += separator + CellName(step.placements[i].cell, size) + "=" +
                    std::to_string(step.placements[i].number);
        }
        for (std::size_t i = 0; i < step.elimination_count; ++i, separator = ", ") {
            text += separator + CellName(step.eliminations[i].cell, size) + "<>" +
                    std::to_string(step.eliminations[i].number);
        }
        text += "\n";
    }
    return text;
}

// The steps of sudoku_explain and the rating, as sudoku-batch --explain writes them; or the
// status text.
std::string Explained(const sudoku_shape* shape, const std::string& line) {
    // Steps carry bare cell indexes, so the row length for CellName has to come from the shape.
    int size = 0;
    sudoku_shape_get(shape, &size, nullptr, nullptr);
    sudoku_explanation* made = nullptr;
    sudoku_scale scale{};
    const int status = sudoku_explain(shape, Read(shape, line).data(), &scale, &made);
    // Takes ownership before the status is looked at, so both returns below free what was made;
    // unique_ptr does not call the deleter when `made` is null.
    const ExplanationPtr explanation(made, &sudoku_explanation_free);
    if (status != SUDOKU_OK) {
        // A failed call has to leave null, so that a caller who stops at the status leaks nothing.
        EXPECT_EQ(made, nullptr);
        return sudoku_status_text(status);
    }
    // The rating goes on a line of its own after the steps. For a filled grid there are no steps
    // and this line is the whole text.
    return StepLines(explanation.get(), size) + Tenths(scale.er) + "/" + Tenths(scale.ep) + "/" +
           Tenths(scale.ed) + "\n";
}

// The hint from the grid, or from pencil marks when given, as sudoku-batch --hint writes it.
std::string Hinted(const sudoku_shape* shape, const Grid& grid,
                   const std::uint32_t* candidates = nullptr) {
    int size = 0;
    sudoku_shape_get(shape, &size, nullptr, nullptr);
    sudoku_explanation* made = nullptr;
    const int status = sudoku_hint(shape, grid.data(), candidates, &made);
    const ExplanationPtr hint(made, &sudoku_explanation_free);
    if (status != SUDOKU_OK) {
        EXPECT_EQ(made, nullptr);
        return sudoku_status_text(status);
    }
    const std::string lines = StepLines(hint.get(), size);
    // Success without a step means that nothing is left to place; the word keeps this apart from
    // the error texts returned above.
    return lines.empty() ? "solved" : lines;
}

TEST(Api, ExplainsRatesAndHintsAsSudokuBatch) {
    const ShapePtr six = Shape(6, 3, 2);
    const std::string explained = Explained(six.get(), kSix);
    // Row 6 has r6c1, r6c2 and r6c5 empty; column 2 has its 5 in r4c2 and column 5 has it in r3c5,
    // so r6c1 takes it. Column 3 holds 1 and 3, so in the top left block these go to r1c1 and
    // r1c2, and r2c3 is 2. The pair then clears 1 and 3 from the rest of row 1; r1c4 is not listed
    // for 1 because r4c4 already holds it.
    const std::string first =
        "1.5 Hidden Single: r6c1 on 5 => r6c1=5\n"
        "2.0 Direct Hidden Pair: r1c1,r1c2 on 1,3 => r2c3=2\n"
        "2.6 Pointing: r1c1,r1c2 on 1 => r1c5<>1, r1c6<>1\n"
        "2.6 Pointing: r1c1,r1c2 on 3 => r1c4<>3, r1c5<>3, r1c6<>3\n";
    // Only the first four steps and, next, the last step with the rating are pinned; the steps
    // between them are left open.
    EXPECT_EQ(explained.substr(0, first.size()), first);
    EXPECT_TRUE(explained.ends_with("1.0 Last Value: r5c6 on 1 => r5c6=1\n2.6/1.5/1.5\n"))
        << explained;
    sudoku_scale scale{};
    ASSERT_EQ(sudoku_rate_scale(six.get(), Read(six.get(), kSix).data(), &scale), SUDOKU_OK);
    // Packs three ratings into one comparison: 26 * 10000 + 15 * 100 + 15 = 261515, that is
    // 2.6/1.5/1.5.
    EXPECT_EQ(scale.er * 10000 + scale.ep * 100 + scale.ed, 261515);

    // From the grid, from the player's own marks, with r6c1 left only its 5, and with the
    // solution's 5 taken from it.
    const Grid grid = Read(six.get(), kSix);
    std::array<std::uint32_t, 256> marks = OwnMarks(kSix, 6);
    EXPECT_EQ(Hinted(six.get(), grid), "1.5 Hidden Single: r6c1 on 5 => r6c1=5\n");
    // The board is empty here, so the givens reach the call only as marks with a single bit; the
    // hint has to be the same as from the grid itself.
    EXPECT_EQ(Hinted(six.get(), kEmpty, marks.data()), "1.5 Hidden Single: r6c1 on 5 => r6c1=5\n");
    // Index 30 is r6c1 and bit 4 is the number 5. With the result of the first step already in the
    // marks, the hint moves on to the second step of the explanation.
    marks[30] = 1U << 4;
    EXPECT_EQ(Hinted(six.get(), kEmpty, marks.data()),
              "2.0 Direct Hidden Pair: r1c1,r1c2 on 1,3 => r2c3=2\n");
    // 0x3f without bit 4 is 0x2f, so r6c1 keeps 1, 2, 3, 4 and 6. The only solution has 5 there,
    // so none fits any more.
    marks[30] = 0x3f & ~(1U << 4);
    EXPECT_EQ(Hinted(six.get(), kEmpty, marks.data()),
              "a puzzle or pencil marks that no solution fits");
    // The grid's own numbers stand whatever the marks of their cells say.
    marks = OwnMarks(kSix, 6);
    // Cell 2 is r1c3, a given 5. An empty cell with no candidate would be SUDOKU_ERROR_CANDIDATES,
    // but `grid` fills this one, so its entry is not read.
    marks[2] = 0;
    EXPECT_EQ(Hinted(six.get(), grid, marks.data()), "1.5 Hidden Single: r6c1 on 5 => r6c1=5\n");

    const ShapePtr nine = Shape(9, 3, 3);
    Grid solution{};
    int solved = 0;
    ASSERT_EQ(sudoku_solve(nine.get(), Read(nine.get(), kEasy).data(), solution.data(), &solved),
              SUDOKU_OK);
    // A filled grid is no error: the hint succeeds with zero steps, and explaining the same grid
    // gives zero steps and zero ratings.
    EXPECT_EQ(Hinted(nine.get(), solution), "solved");
    EXPECT_EQ(Explained(nine.get(), Write(nine.get(), solution)), "0.0/0.0/0.0\n");
    EXPECT_EQ(Explained(nine.get(), kSeveral),
              "a puzzle or pencil marks that several solutions fit");
    EXPECT_EQ(Explained(nine.get(), kConflicting),
              "a puzzle or pencil marks that no solution fits");
}

// The codes are the names' own: the same name the same code in every version, different names
// different codes.
TEST(Api, TechniqueCodesFollowTheNames) {
    // The literals pin the codes themselves. Computing them in another way would still pass the
    // comparisons further down, but would break codes that callers have stored.
    EXPECT_EQ(sudoku_technique_code("Hidden Single"), 178572675U);
    EXPECT_EQ(sudoku_technique_code(""), 2166136261U);
    EXPECT_EQ(sudoku_technique_code(nullptr), 0U);
    std::map<std::string, std::uint32_t> codes;
    const ShapePtr nine = Shape(9, 3, 3);
    const ShapePtr six = Shape(6, 3, 2);
    // One of 9x9-magictour-top1465 (../shared/puzzles) takes some twenty techniques.
    for (const auto& [shape, line] : std::vector<std::pair<const sudoku_shape*, std::string>>{
             {six.get(), kSix},
             {nine.get(), kHard},
             {nine.get(),
              "500603000020000980000000100010090000000300006700000004000080250400700000"
              "000000000"}}) {
        sudoku_explanation* made = nullptr;
        // ASSERT ends the test here on failure, since the loop below needs an explanation. The
        // null scale shows that the rating can be left out.
        ASSERT_EQ(sudoku_explain(shape, Read(shape, line).data(), nullptr, &made), SUDOKU_OK);
        const ExplanationPtr explanation(made, &sudoku_explanation_free);
        std::size_t count = 0;
        ASSERT_EQ(sudoku_explanation_count(made, &count), SUDOKU_OK);
        for (std::size_t index = 0; index < count; ++index) {
            sudoku_step step{};
            ASSERT_EQ(sudoku_explanation_step(made, index, &step), SUDOKU_OK);
            // The step's code has to be the one computed from its name. A name met again, in this
            // puzzle or the next, then stores the same value in the map.
            EXPECT_EQ(step.technique, sudoku_technique_code(step.name)) << step.name;
            codes[step.name] = step.technique;
        }
    }
    // The same pairs turned round, from code to name: emplace refuses a code that is already
    // there, which means two names share it, and the failure text prints both.
    std::map<std::uint32_t, std::string> names;
    for (const auto& [name, code] : codes) {
        EXPECT_TRUE(names.emplace(code, name).second) << name << " and " << names[code];
    }
    // Keeps the test from passing on too little: with only a few names collected, finding no
    // shared code would show hardly anything.
    EXPECT_GE(codes.size(), 10U);
}

TEST(Api, AnswersAsSudokuBatch) {
    const ShapePtr shape = Shape(9, 3, 3);
    EXPECT_EQ(Solved(shape.get(), kEasy),
              "683475192572891346914623785267189534851234679439567821346752918728916453195348267");
    // Many grids complete this puzzle, so the text pins the smallest. Row 1 has only its 8 given,
    // and 1 2 3 4 5 6 7 9 in rising order is the least that can follow it.
    EXPECT_EQ(Solved(shape.get(), kSeveral),
              "812345679395167824476289351153426798689571243724893165238754916561932487947618532");
    EXPECT_EQ(Solved(shape.get(), kConflicting), "none");

    // Matched by index with `verdicts` and `lines`. The limit is 10, so the third count means ten
    // or more and goes with SUDOKU_MULTIPLE.
    const std::array<long, 4> counts = {1, 1, 10, 0};
    const std::array<int, 4> verdicts = {SUDOKU_UNIQUE, SUDOKU_UNIQUE, SUDOKU_MULTIPLE,
                                         SUDOKU_NONE};
    const std::array<std::string, 4> lines = {kEasy, kHard, kSeveral, kConflicting};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // -1 is neither a count nor a verdict, so an answer left unwritten fails the comparisons
        // below.
        long count = -1;
        int verdict = -1;
        EXPECT_EQ(sudoku_count(shape.get(), Read(shape.get(), lines[i]).data(), 10, &count),
                  SUDOKU_OK);
        EXPECT_EQ(sudoku_check(shape.get(), Read(shape.get(), lines[i]).data(), &verdict),
                  SUDOKU_OK);
        EXPECT_EQ(count, counts[i]) << lines[i];
        EXPECT_EQ(verdict, verdicts[i]) << lines[i];
    }
    // 48 singles and 8 hidden singles make 56 steps, one for each cell that kEasy leaves empty: 81
    // less its 25 givens.
    EXPECT_EQ(Rated(shape.get(), kEasy), "hidden-singles 48 8 0 0 0 0");
    EXPECT_EQ(Rated(shape.get(), kSeveral), "multiple");
    EXPECT_EQ(Rated(shape.get(), kConflicting), "none");
}

TEST(Api, SolvesInPlaceAndKeepsTheGridWithoutASolution) {
    const ShapePtr shape = Shape(9, 3, 3);
    Grid grid = Read(shape.get(), kEasy);
    int solved = 0;
    // The same array is puzzle and solution, which the header allows; an implementation that wrote
    // to one while still reading the other would fail here.
    ASSERT_EQ(sudoku_solve(shape.get(), grid.data(), grid.data(), &solved), SUDOKU_OK);
    EXPECT_EQ(solved, 1);
    // The only completion of a full valid grid is itself. Clashing numbers would give "none" and a
    // cell left empty would be filled, so the two sides agree only if the solve in place finished
    // properly.
    EXPECT_EQ(Solved(shape.get(), Write(shape.get(), grid)), Write(shape.get(), grid));

    const Grid conflicting = Read(shape.get(), kConflicting);
    // Starts as zeros, so finding kConflicting in it at the end shows that the puzzle was copied
    // there and not that `out` was left alone.
    Grid out{};
    ASSERT_EQ(sudoku_solve(shape.get(), conflicting.data(), out.data(), &solved), SUDOKU_OK);
    EXPECT_EQ(solved, 0);
    EXPECT_EQ(Write(shape.get(), out), kConflicting);
}

// Lines as collections hold them read back as written: empty cells as '0', 16 as 'G'.
TEST(Api, ReadsAndWritesTheOneLineForm) {
    const ShapePtr six = Shape(6, 2, 3);
    // The 36 cell characters mix "." and "0". The space after them ends the cells, so "rated" and
    // the line ending are ignored.
    EXPECT_EQ(Write(six.get(), Read(six.get(), "..5..3..6.....0052600004.5....0040.0 rated\r\n")),
              "005003006000000052600004050000004000");
    const ShapePtr sixteen = Shape(16, 4, 4);
    // 255 zeros and one letter make the 256 cells of a 16 x 16 grid. A small "g" reads as 16 and
    // is written as "G", so the case is not kept.
    const std::string line(255, '0');
    EXPECT_EQ(Write(sixteen.get(), Read(sixteen.get(), "g" + line)), "G" + line);
    int size = 0;
    // The lengths 36, 81, 144 and 256 are the squares of the sizes. The comma ends the cells of
    // the second line, so ",solution" adds nothing to its 81.
    for (const auto& [text, expected] :
         std::vector<std::pair<std::string, int>>{{std::string(36, '0'), 6},
                                                  {kEasy + ",solution", 9},
                                                  {std::string(144, '.') + "\n", 12},
                                                  {std::string(256, '0'), 16}}) {
        EXPECT_EQ(sudoku_line_size(text.data(), text.size(), &size), SUDOKU_OK) << text;
        EXPECT_EQ(size, expected) << text;
    }
    int width = 0;
    int height = 0;
    // Between them the two calls leave out each pointer once; the second has to leave `size` and
    // `width` as the first wrote them.
    EXPECT_EQ(sudoku_shape_get(six.get(), &size, &width, nullptr), SUDOKU_OK);
    EXPECT_EQ(sudoku_shape_get(six.get(), nullptr, nullptr, &height), SUDOKU_OK);
    // 6 * 100 + 2 * 10 + 3 = 623, while width and height swapped would give 632. A shape with
    // square blocks could not show this.
    EXPECT_EQ(size * 100 + width * 10 + height, 623);
}

// One row of the table of wrong calls; `what` only labels a failure. `call` is a plain function
// pointer, so the lambdas can capture nothing: they get the 9 x 9 shape as their argument and make
// the rest themselves or use the constants above.
struct BadCall {
    const char* what;
    int (*call)(const sudoku_shape* nine);
    int status;
    const char* message;
};

// The status of sudoku_explain and of sudoku_hint, whose answer is freed.
int ExplainStatus(const sudoku_shape* shape, const Grid& grid) {
    sudoku_explanation* made = nullptr;
    const int status = sudoku_explain(shape, grid.data(), nullptr, &made);
    // This comes between the call and the look at sudoku_error_message() in the table test, so
    // freeing has to leave the thread's message as it is. After an error `made` is null, which the
    // function ignores.
    sudoku_explanation_free(made);
    return status;
}

int HintStatus(const sudoku_shape* shape, const Grid& grid,
               const std::uint32_t* candidates = nullptr) {
    sudoku_explanation* made = nullptr;
    const int status = sudoku_hint(shape, grid.data(), candidates, &made);
    sudoku_explanation_free(made);
    return status;
}

// Line 1 of 16x16-forum-c16test4-noG (../shared/puzzles): rated beyond the scale.
const std::string kBeyond =
    "0A7290BC00000301600B30000D00A020000000050300C800109000860040000000000000B00920"
    "08D00000E0000200000000030050000B700403000D000710009B1000A20000000740600000100"
    "000005000000000F800340027090104000065000C0000002A000600006500C70000A000000423"
    "0100859000000800000640B2";

// The hint on the board where the explanation of a 16 x 16 puzzle beyond the scale stops: its
// placements made, and its eliminations taken from what the numbers leave each empty cell, as a
// player would have pencilled them. One solution fits them, and no technique finds a step.
int HintWhereTheExplanationStops(const std::string& line) {
    constexpr int kSize = 16;
    constexpr int kBlock = 4;
    const ShapePtr sixteen = Shape(kSize, kBlock, kBlock);
    Grid grid = Read(sixteen.get(), line);
    sudoku_explanation* made = nullptr;
    sudoku_scale scale{};
    EXPECT_EQ(sudoku_explain(sixteen.get(), grid.data(), &scale, &made), SUDOKU_OK);
    const ExplanationPtr explanation(made, &sudoku_explanation_free);
    // The rest depends on this: had the techniques reached the solution, replaying the steps would
    // fill the grid and the hint would have nothing to look for.
    EXPECT_EQ(scale.er, SUDOKU_BEYOND_SCALE);
    // Kept apart from the pencil marks, because those can be worked out only when all the
    // placements are in the grid.
    std::array<std::uint32_t, 256> eliminated{};
    std::size_t count = 0;
    EXPECT_EQ(sudoku_explanation_count(explanation.get(), &count), SUDOKU_OK);
    for (std::size_t index = 0; index < count; ++index) {
        sudoku_step step{};
        EXPECT_EQ(sudoku_explanation_step(explanation.get(), index, &step), SUDOKU_OK);
        for (std::size_t i = 0; i < step.placement_count; ++i) {
            // `at` throws on an index outside the array, so a bad cell in a step fails the test
            // and does not write past the end.
            grid.at(step.placements[i].cell) = step.placements[i].number;
        }
        for (std::size_t i = 0; i < step.elimination_count; ++i) {
            eliminated.at(step.eliminations[i].cell) |= 1U << (step.eliminations[i].number - 1);
        }
    }
    std::array<std::uint32_t, 256> pencilled{};
    for (int cell = 0; cell < kSize * kSize; ++cell) {
        const int row = cell / kSize;
        const int column = cell % kSize;
        std::uint32_t seen = 0;
        for (int other = 0; other < kSize * kSize; ++other) {
            const int otherRow = other / kSize;
            const int otherColumn = other % kSize;
            // Integer division finds the block: row 5 and column 6 give block 1, 1, which spans
            // rows and columns 4 .. 7. A cell counts as its own peer, which changes nothing for an
            // empty one, and the marks of filled cells are not read.
            const bool peer =
                otherRow == row || otherColumn == column ||
                (otherRow / kBlock == row / kBlock && otherColumn / kBlock == column / kBlock);
            if (peer && grid.at(other) != 0) {
                seen |= 1U << (grid.at(other) - 1);
            }
        }
        // All 16 bits, 0xffff, less the numbers of the peers and the eliminations. Without the
        // last term the candidates that the steps removed would come back, and this would not be
        // the board where the techniques stopped.
        pencilled.at(cell) = ((1U << kSize) - 1) & ~seen & ~eliminated.at(cell);
    }
    return HintStatus(sixteen.get(), grid, pencilled.data());
}

// The hint on pencil marks that a fuzzer made: a 12 x 12 board with 2 in its first cell, whose
// other cells repeat 16 sets of candidates in turn. No solution fits them, but they crowd
// numbers into too few cells in ways that take the count more than it may spend to refute.
int HintOfHardMarks() {
    // Each set is non-empty and fits in 12 bits, so the marks pass the checks for a missing
    // candidate and for one above the size, and the call gets as far as counting solutions.
    constexpr std::array<std::uint32_t, 16> kTurn = {0x130, 0x898, 0x44c, 0xa26, 0xd13, 0x689,
                                                     0xb44, 0xda2, 0x6d1, 0x368, 0x9b4, 0xcda,
                                                     0x66d, 0x336, 0x99b, 0x4cd};
    const ShapePtr twelve = Shape(12, 3, 4);
    Grid grid{};
    grid[0] = 2;
    std::array<std::uint32_t, 256> marks{};
    for (std::size_t cell = 0; cell < 144; ++cell) {
        // A row has 12 cells and the turn has 16 sets, so rows start at sets 0, 12, 8 and 4, and
        // the pattern repeats after four rows.
        marks.at(cell) = kTurn.at(cell % kTurn.size());
    }
    // The grid holds a number in this cell, so the entry does not bear on the answer.
    marks[0] = 0x492;
    return HintStatus(twelve.get(), grid, marks.data());
}

// The hint of the easy puzzle: one step.
ExplanationPtr EasyHint(const sudoku_shape* nine) {
    // The caller owns the hint. The table below uses it as a temporary, EasyHint(nine).get(),
    // which lives until the call it is passed to has returned.
    sudoku_explanation* made = nullptr;
    EXPECT_EQ(sudoku_hint(nine, Read(nine, kEasy).data(), nullptr, &made), SUDOKU_OK);
    return {made, &sudoku_explanation_free};
}

// Hands back the status where Read expects success, so that faulty lines can be tried; the grid is
// thrown away.
int ReadLine(const sudoku_shape* shape, const std::string& line) {
    Grid grid{};
    return sudoku_read_line(shape, line.data(), line.size(), grid.data(), grid.size());
}

// Every argument a caller can get wrong gives its status and a message saying what is wrong.
TEST(Api, BadArgumentsGiveTheirStatusAndMessage) {
    // The messages are compared in full, so rewording one in the library means rewording it here.
    const std::vector<BadCall> calls = {
        {"shape of size 10",
         [](const sudoku_shape*) {
             sudoku_shape* shape = nullptr;
             // 5 x 2 does fill 10, so it is the size that KnownShape turns down.
             return sudoku_shape_create(10, 5, 2, &shape);
         },
         SUDOKU_ERROR_SHAPE, "no grids of size 10 with blocks 5x2"},
        {"9x9 with flat blocks",
         [](const sudoku_shape*) {
             sudoku_shape* shape = nullptr;
             // 9 x 1 fills the size too, but size 9 takes only square blocks, while 6 x 1 at size
             // 6 would pass.
             return sudoku_shape_create(9, 9, 1, &shape);
         },
         SUDOKU_ERROR_SHAPE, "no grids of size 9 with blocks 9x1"},
        {"blocks whose product overflows",
         [](const sudoku_shape*) {
             sudoku_shape* shape = nullptr;
             // 65536 * 65536 is 2 to the power 32, too much for a 32-bit int. KnownShape refuses
             // the blocks as larger than the size before it multiplies.
             return sudoku_shape_create(9, 65536, 65536, &shape);
         },
         SUDOKU_ERROR_SHAPE, "no grids of size 9 with blocks 65536x65536"},
        {"no place for the shape",
         [](const sudoku_shape*) { return sudoku_shape_create(9, 3, 3, nullptr); },
         SUDOKU_ERROR_NULL, "no place for the shape given"},
        {"no shape", [](const sudoku_shape*) { return ReadLine(nullptr, kEasy); },
         SUDOKU_ERROR_NULL, "no shape given"},
        {"short line", [](const sudoku_shape* nine) { return ReadLine(nine, kEasy.substr(1)); },
         SUDOKU_ERROR_LINE, "wrong length: 80 cell characters (a puzzle has 36, 81, 144 or 256)"},
        {"bad byte",
         [](const sudoku_shape* nine) { return ReadLine(nine, "08x" + kEasy.substr(3)); },
         SUDOKU_ERROR_LINE, "bad character 'x' in column 3"},
        {"value above the size",
         [](const sudoku_shape* nine) { return ReadLine(nine, "A" + kEasy.substr(1)); },
         SUDOKU_ERROR_LINE, "value 10 in column 1 is above the size 9"},
        {"another size",
         [](const sudoku_shape* nine) { return ReadLine(nine, std::string(36, '0')); },
         SUDOKU_ERROR_LINE, "a puzzle of size 6 where the shape's size is 9"},
        {"empty line", [](const sudoku_shape* nine) { return ReadLine(nine, ""); },
         SUDOKU_ERROR_LINE, "wrong length: 0 cell characters (a puzzle has 36, 81, 144 or 256)"},
        {"small grid",
         [](const sudoku_shape* nine) {
             Grid grid{};
             // The array has 256 cells; it is the capacity passed, 80, that is one short of what
             // the shape needs.
             return sudoku_read_line(nine, kEasy.data(), kEasy.size(), grid.data(), 80);
         },
         SUDOKU_ERROR_BUFFER, "a grid of 80 cells for 81"},
        {"small text",
         [](const sudoku_shape* nine) {
             // 81 bytes hold the cells but not the NUL after them, hence the 82 in the message.
             std::array<char, 81> text{};
             return sudoku_write_line(nine, kEmpty.data(), text.data(), text.size());
         },
         SUDOKU_ERROR_BUFFER, "room for 81 bytes where the line needs 82"},
        {"cell above the size",
         [](const sudoku_shape* nine) {
             Grid out{};
             int solved = 0;
             return sudoku_solve(nine, kTooHigh.data(), out.data(), &solved);
         },
         SUDOKU_ERROR_CELL, "cell 80 holds 10, outside 0 .. 9"},
        {"no solution place",
         [](const sudoku_shape* nine) {
             int solved = 0;
             // OnGrid reads the grid before it reports a missing place, so the grid has to be
             // valid here: with kTooHigh the status would be SUDOKU_ERROR_CELL.
             return sudoku_solve(nine, kEmpty.data(), nullptr, &solved);
         },
         SUDOKU_ERROR_NULL, "no place for the solution given"},
        {"limit 0",
         [](const sudoku_shape* nine) {
             long count = 0;
             return sudoku_count(nine, kEmpty.data(), 0, &count);
         },
         SUDOKU_ERROR_ARGUMENT, "a limit below 1"},
        {"no grid",
         [](const sudoku_shape* nine) {
             int verdict = 0;
             return sudoku_check(nine, nullptr, &verdict);
         },
         SUDOKU_ERROR_NULL, "no grid given"},
        {"no rating place",
         [](const sudoku_shape* nine) { return sudoku_rate(nine, kEmpty.data(), nullptr); },
         SUDOKU_ERROR_NULL, "no place for the rating given"},
        {"symmetry 4",
         [](const sudoku_shape* nine) {
             Grid puzzle{};
             // The last symmetry is SUDOKU_SYMMETRY_DIAGONAL, 3, so 4 is the first value past the
             // range. The next row does the same with SUDOKU_TECHNIQUES, one past SUDOKU_SEARCH.
             return sudoku_generate(nine, 1, 0, 4, SUDOKU_ANY_RATING, puzzle.data(), nullptr,
                                    nullptr);
         },
         SUDOKU_ERROR_ARGUMENT, "no symmetry 4"},
        {"technique 6",
         [](const sudoku_shape* nine) {
             Grid puzzle{};
             return sudoku_generate(nine, 1, 0, SUDOKU_SYMMETRY_NONE, SUDOKU_TECHNIQUES,
                                    puzzle.data(), nullptr, nullptr);
         },
         SUDOKU_ERROR_ARGUMENT, "no technique 6"},
        {"no line size place",
         [](const sudoku_shape*) { return sudoku_line_size(kEasy.data(), kEasy.size(), nullptr); },
         SUDOKU_ERROR_NULL, "no place for the size given"},
        {"no scale place",
         [](const sudoku_shape* nine) { return sudoku_rate_scale(nine, kEmpty.data(), nullptr); },
         SUDOKU_ERROR_NULL, "no place for the rating given"},
        {"scale of several solutions",
         [](const sudoku_shape* nine) {
             sudoku_scale scale{};
             return sudoku_rate_scale(nine, kEmpty.data(), &scale);
         },
         SUDOKU_ERROR_MULTIPLE, "the puzzle has several solutions"},
        {"scale of no solution",
         [](const sudoku_shape* nine) {
             sudoku_scale scale{};
             // Read runs first and succeeds; the rating call then sets the message, which is the
             // one the table test sees.
             return sudoku_rate_scale(nine, Read(nine, kConflicting).data(), &scale);
         },
         SUDOKU_ERROR_NO_SOLUTION, "the puzzle has no solution"},
        {"no explanation place",
         [](const sudoku_shape* nine) {
             // An empty grid has several solutions as well, so SUDOKU_ERROR_NULL shows that the
             // missing place is reported ahead of that.
             return sudoku_explain(nine, kEmpty.data(), nullptr, nullptr);
         },
         SUDOKU_ERROR_NULL, "no place for the explanation given"},
        {"explanation without a shape",
         [](const sudoku_shape*) { return ExplainStatus(nullptr, kEmpty); }, SUDOKU_ERROR_NULL,
         "no shape given"},
        {"explanation of a cell above the size",
         [](const sudoku_shape* nine) { return ExplainStatus(nine, kTooHigh); }, SUDOKU_ERROR_CELL,
         "cell 80 holds 10, outside 0 .. 9"},
        {"explanation of several solutions",
         [](const sudoku_shape* nine) { return ExplainStatus(nine, kEmpty); },
         SUDOKU_ERROR_MULTIPLE, "the puzzle has several solutions"},
        {"no hint place",
         [](const sudoku_shape* nine) {
             return sudoku_hint(nine, kEmpty.data(), nullptr, nullptr);
         },
         SUDOKU_ERROR_NULL, "no place for the hint given"},
        {"hint without a grid",
         [](const sudoku_shape* nine) {
             sudoku_explanation* hint = nullptr;
             return sudoku_hint(nine, nullptr, nullptr, &hint);
         },
         SUDOKU_ERROR_NULL, "no grid given"},
        {"hint of several solutions",
         [](const sudoku_shape* nine) { return HintStatus(nine, kEmpty); }, SUDOKU_ERROR_MULTIPLE,
         "several solutions fit the grid"},
        {"pencil marks beyond the scale",
         [](const sudoku_shape*) { return HintWhereTheExplanationStops(kBeyond); },
         SUDOKU_ERROR_NO_STEP, "no technique of the scale finds the next step"},
        {"pencil marks too hard to count", [](const sudoku_shape*) { return HintOfHardMarks(); },
         SUDOKU_ERROR_TOO_HARD, "too hard to tell whether one solution fits these pencil marks"},
        {"pencil marks without a candidate",
         [](const sudoku_shape* nine) {
             std::array<std::uint32_t, 256> marks = OwnMarks(kEasy, 9);
             // kEmpty leaves cell 0 empty, so its marks are read and 0 is an error; for a filled
             // cell the same entry would pass.
             marks[0] = 0;
             return HintStatus(nine, kEmpty, marks.data());
         },
         SUDOKU_ERROR_CANDIDATES, "cell 0 has no candidate"},
        {"pencil marks above the size",
         [](const sudoku_shape* nine) {
             std::array<std::uint32_t, 256> marks = OwnMarks(kEasy, 9);
             // Cell 0 of kEasy is empty and starts with nine bits, 511. Bit 9 stands for the
             // number 10 and adds 512, which makes the 1023 of the message.
             marks[0] |= 1U << 9;
             return HintStatus(nine, kEmpty, marks.data());
         },
         SUDOKU_ERROR_CANDIDATES, "cell 0 has candidates above 9: 1023"},
        {"pencil marks no solution fits",
         [](const sudoku_shape* nine) {
             // The two givens 8 of the conflicting puzzle, as marks of empty cells.
             return HintStatus(nine, kEmpty, OwnMarks(kConflicting, 9).data());
         },
         SUDOKU_ERROR_NO_SOLUTION, "no solution fits the grid"},
        {"no explanation to count",
         [](const sudoku_shape*) {
             std::size_t count = 0;
             return sudoku_explanation_count(nullptr, &count);
         },
         SUDOKU_ERROR_NULL, "no explanation given"},
        {"no place for the count of steps",
         [](const sudoku_shape* nine) {
             return sudoku_explanation_count(EasyHint(nine).get(), nullptr);
         },
         SUDOKU_ERROR_NULL, "no place for the count given"},
        {"no explanation to read",
         [](const sudoku_shape*) {
             sudoku_step step{};
             return sudoku_explanation_step(nullptr, 0, &step);
         },
         SUDOKU_ERROR_NULL, "no explanation given"},
        {"no place for the step",
         [](const sudoku_shape* nine) {
             return sudoku_explanation_step(EasyHint(nine).get(), 0, nullptr);
         },
         SUDOKU_ERROR_NULL, "no place for the step given"},
        {"step past the last",
         [](const sudoku_shape* nine) {
             sudoku_step step{};
             // The hint has one step, so index 0 is the only valid one and 1 is the first past the
             // end.
             return sudoku_explanation_step(EasyHint(nine).get(), 1, &step);
         },
         SUDOKU_ERROR_ARGUMENT, "no step 1 among 1"},
    };
    const ShapePtr nine = Shape(9, 3, 3);
    for (const BadCall& bad : calls) {
        EXPECT_EQ(bad.call(nine.get()), bad.status) << bad.what;
        // Read straight after the call, because the next library call that sets or clears the
        // message would replace it.
        EXPECT_STREQ(sudoku_error_message(), bad.message) << bad.what;
        // A call that succeeds clears the message.
        int size = 0;
        // This also separates the rows: a bad call that set no message would show "" and not the
        // text of the row before.
        EXPECT_EQ(sudoku_line_size(kEasy.data(), kEasy.size(), &size), SUDOKU_OK);
        EXPECT_STREQ(sudoku_error_message(), "");
    }
    EXPECT_STREQ(sudoku_status_text(SUDOKU_ERROR_BUFFER), "a buffer too small for the answer");
    // The table ends at SUDOKU_ERROR_CANDIDATES, 14, so the bounds check answers for 99 and the
    // array is not read.
    EXPECT_STREQ(sudoku_status_text(99), "an unknown status");
    EXPECT_EQ(sudoku_technique_word(-1), nullptr);
    EXPECT_STREQ(sudoku_technique_word(SUDOKU_LOCKED_CANDIDATES), "locked-candidates");
    EXPECT_STREQ(sudoku_status_text(SUDOKU_ERROR_CANDIDATES),
                 "an empty cell with no candidate, or one above the size");
    // There is no result to compare; the test is that the call returns.
    sudoku_explanation_free(nullptr);
}

TEST(Api, VersionIsTheHeaders) {
    // The right side is a std::string, so the characters are compared and not the pointers.
    EXPECT_EQ(sudoku_version(), std::to_string(SUDOKU_VERSION_MAJOR) + "." +
                                    std::to_string(SUDOKU_VERSION_MINOR) + "." +
                                    std::to_string(SUDOKU_VERSION_PATCH));
    EXPECT_EQ(sudoku_version_number(),
              SUDOKU_VERSION_MAJOR * 10000 + SUDOKU_VERSION_MINOR * 100 + SUDOKU_VERSION_PATCH);
}

// A puzzle made is proper, rated as asked, and the same for the same seed and index.
TEST(Api, GeneratesProperPuzzlesAgain) {
    const ShapePtr shape = Shape(12, 3, 4);
    Grid puzzle{};
    Grid solution{};
    sudoku_rating rating{};
    ASSERT_EQ(sudoku_generate(shape.get(), 5, 2, SUDOKU_SYMMETRY_ROTATIONAL, SUDOKU_ANY_RATING,
                              puzzle.data(), solution.data(), &rating),
              SUDOKU_OK);
    int verdict = 0;
    ASSERT_EQ(sudoku_check(shape.get(), puzzle.data(), &verdict), SUDOKU_OK);
    EXPECT_EQ(verdict, SUDOKU_UNIQUE);
    // The verdict says there is one completion, so the solver and the generator have to name the
    // same grid.
    EXPECT_EQ(Solved(shape.get(), Write(shape.get(), puzzle)), Write(shape.get(), solution));
    EXPECT_EQ(Rated(shape.get(), Write(shape.get(), puzzle)).substr(0, 6),
              std::string(sudoku_technique_word(rating.hardest)).substr(0, 6));
    for (int cell = 0; cell < 144; ++cell) {
        // A half turn takes row r, column c to row 11 - r, column 11 - c, which is cell 143 -
        // cell: cell 0 pairs with 143. Only empty or given is compared, since the numbers of a
        // pair may differ.
        EXPECT_EQ(puzzle[cell] == 0, puzzle[143 - cell] == 0) << cell;
    }
    Grid again{};
    // Leaves out the solution and the rating, so it also shows that asking for them does not
    // change the puzzle.
    ASSERT_EQ(sudoku_generate(shape.get(), 5, 2, SUDOKU_SYMMETRY_ROTATIONAL, SUDOKU_ANY_RATING,
                              again.data(), nullptr, nullptr),
              SUDOKU_OK);
    // Compares whole arrays: the 112 entries past the 144 cells are 0 in both as long as only the
    // shape's cells are written.
    EXPECT_EQ(again, puzzle);

    const ShapePtr nine = Shape(9, 3, 3);
    ASSERT_EQ(sudoku_generate(nine.get(), 7, 0, SUDOKU_SYMMETRY_NONE, SUDOKU_SUBSETS, puzzle.data(),
                              nullptr, &rating),
              SUDOKU_OK);
    // The technique asked for is the hardest one needed, not an upper limit: an easier puzzle
    // would fail here.
    EXPECT_EQ(rating.hardest, SUDOKU_SUBSETS);
}

// Threads sharing one shape get the answers one thread gets, explanations too, and each its own
// message.
TEST(Api, ThreadsShareAShape) {
    const ShapePtr shape = Shape(9, 3, 3);
    const std::array<std::string, 3> lines = {kEasy, kHard, kSeveral};
    std::array<std::string, 3> expected;
    // The reference answers are worked out before any thread starts, through the same shape that
    // the threads then share.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expected[i] = Solved(shape.get(), lines[i]) + Rated(shape.get(), lines[i]) +
                      Explained(shape.get(), lines[i]);
    }
    constexpr int kThreads = 6;
    // Each thread writes only its own slot here and in `messages`, so no lock is needed, and this
    // thread reads the slots after the joins.
    std::array<std::string, kThreads> answers;
    std::array<std::string, kThreads> messages;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is copied because the loop goes on changing it while the threads run. The rest is
        // captured by reference, which holds since the threads are joined before these locals end.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                // Neighbouring threads start on different lines, and each moves on every round, so
                // different puzzles go through the shape at once: thread 4 in round 1 takes (4 +
                // 1) % 3 = 2, kSeveral. In 20 rounds a thread takes each line six or seven times.
                const std::string& line = lines[(t + round) % lines.size()];
                if (Solved(shape.get(), line) + Rated(shape.get(), line) +
                        Explained(shape.get(), line) !=
                    expected[(t + round) % lines.size()]) {
                    answers[t] = "differs in round " + std::to_string(round);
                }
            }
            // Drops the first `t` characters: thread 0 reads a whole line and succeeds, thread 3
            // has 78 characters left, so no two threads expect the same message.
            ReadLine(shape.get(), kEasy.substr(t));
            // Has to be read on this thread, as another would see its own message, and copied, as
            // the buffer ends with the thread.
            messages[t] = sudoku_error_message();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(answers[t], "") << t;
        EXPECT_EQ(messages[t], t == 0 ? ""
                                      : "wrong length: " + std::to_string(81 - t) +
                                            " cell characters (a puzzle has 36, 81, 144 or 256)");
    }
}

}  // namespace
