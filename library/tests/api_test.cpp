// The C API in process: its answers on known puzzles, its errors and messages, and calls from
// several threads at once.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sudoku/sudoku.h>

namespace {

using ShapePtr = std::unique_ptr<sudoku_shape, decltype(&sudoku_shape_free)>;

ShapePtr Shape(int size, int blockWidth, int blockHeight) {
    sudoku_shape* shape = nullptr;
    EXPECT_EQ(sudoku_shape_create(size, blockWidth, blockHeight, &shape), SUDOKU_OK)
        << sudoku_error_message();
    return {shape, &sudoku_shape_free};
}

using Grid = std::array<int, 256>;

Grid Read(const sudoku_shape* shape, const std::string& line) {
    Grid grid{};
    EXPECT_EQ(sudoku_read_line(shape, line.data(), line.size(), grid.data(), grid.size()),
              SUDOKU_OK)
        << sudoku_error_message();
    return grid;
}

std::string Write(const sudoku_shape* shape, const Grid& grid) {
    std::array<char, 257> text{};
    EXPECT_EQ(sudoku_write_line(shape, grid.data(), text.data(), text.size()), SUDOKU_OK)
        << sudoku_error_message();
    return text.data();
}

// Four puzzles of examples/collection.lines and sudoku-batch's answers to them, in the README.
const std::string kEasy =
    "083400090070001000010620000000089500801000000039000020040700008000016003005300000";
const std::string kHard =
    "000000000000000001000002030000003020001040000005000060030000004070080009620007000";
const std::string kSeveral =
    "800000000095000000076000000000426798000571243000893165000000916000030487000010532";
const std::string kConflicting =
    "883400090070001000010620000000089500801000000039000020040700008000016003005300000";

std::string Solved(const sudoku_shape* shape, const std::string& line) {
    Grid solution{};
    int solved = -1;
    EXPECT_EQ(sudoku_solve(shape, Read(shape, line).data(), solution.data(), &solved), SUDOKU_OK);
    return solved == 1 ? Write(shape, solution) : solved == 0 ? "none" : "?";
}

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

TEST(Api, AnswersAsSudokuBatch) {
    const ShapePtr shape = Shape(9, 3, 3);
    EXPECT_EQ(Solved(shape.get(), kEasy),
              "683475192572891346914623785267189534851234679439567821346752918728916453195348267");
    EXPECT_EQ(Solved(shape.get(), kSeveral),
              "812345679395167824476289351153426798689571243724893165238754916561932487947618532");
    EXPECT_EQ(Solved(shape.get(), kConflicting), "none");

    const std::array<long, 4> counts = {1, 1, 10, 0};
    const std::array<int, 4> verdicts = {SUDOKU_UNIQUE, SUDOKU_UNIQUE, SUDOKU_MULTIPLE,
                                         SUDOKU_NONE};
    const std::array<std::string, 4> lines = {kEasy, kHard, kSeveral, kConflicting};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        long count = -1;
        int verdict = -1;
        EXPECT_EQ(sudoku_count(shape.get(), Read(shape.get(), lines[i]).data(), 10, &count),
                  SUDOKU_OK);
        EXPECT_EQ(sudoku_check(shape.get(), Read(shape.get(), lines[i]).data(), &verdict),
                  SUDOKU_OK);
        EXPECT_EQ(count, counts[i]) << lines[i];
        EXPECT_EQ(verdict, verdicts[i]) << lines[i];
    }
    EXPECT_EQ(Rated(shape.get(), kEasy), "hidden-singles 48 8 0 0 0 0");
    EXPECT_EQ(Rated(shape.get(), kSeveral), "multiple");
    EXPECT_EQ(Rated(shape.get(), kConflicting), "none");
}

TEST(Api, SolvesInPlaceAndKeepsTheGridWithoutASolution) {
    const ShapePtr shape = Shape(9, 3, 3);
    Grid grid = Read(shape.get(), kEasy);
    int solved = 0;
    ASSERT_EQ(sudoku_solve(shape.get(), grid.data(), grid.data(), &solved), SUDOKU_OK);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(Solved(shape.get(), Write(shape.get(), grid)), Write(shape.get(), grid));

    const Grid conflicting = Read(shape.get(), kConflicting);
    Grid out{};
    ASSERT_EQ(sudoku_solve(shape.get(), conflicting.data(), out.data(), &solved), SUDOKU_OK);
    EXPECT_EQ(solved, 0);
    EXPECT_EQ(Write(shape.get(), out), kConflicting);
}

// Lines as collections hold them read back as written: empty cells as '0', 16 as 'G'.
TEST(Api, ReadsAndWritesTheOneLineForm) {
    const ShapePtr six = Shape(6, 2, 3);
    EXPECT_EQ(Write(six.get(), Read(six.get(), "..5..3..6.....0052600004.5....0040.0 rated\r\n")),
              "005003006000000052600004050000004000");
    const ShapePtr sixteen = Shape(16, 4, 4);
    const std::string line(255, '0');
    EXPECT_EQ(Write(sixteen.get(), Read(sixteen.get(), "g" + line)), "G" + line);
    int size = 0;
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
    EXPECT_EQ(sudoku_shape_get(six.get(), &size, &width, nullptr), SUDOKU_OK);
    EXPECT_EQ(sudoku_shape_get(six.get(), nullptr, nullptr, &height), SUDOKU_OK);
    EXPECT_EQ(size * 100 + width * 10 + height, 623);
}

struct BadCall {
    const char* what;
    int (*call)(const sudoku_shape* nine);
    int status;
    const char* message;
};

const Grid kEmpty{};
const Grid kTooHigh = [] {
    Grid grid{};
    grid[80] = 10;
    return grid;
}();

int ReadLine(const sudoku_shape* shape, const std::string& line) {
    Grid grid{};
    return sudoku_read_line(shape, line.data(), line.size(), grid.data(), grid.size());
}

// Every argument a caller can get wrong gives its status and a message saying what is wrong.
TEST(Api, BadArgumentsGiveTheirStatusAndMessage) {
    const std::vector<BadCall> calls = {
        {"shape of size 10",
         [](const sudoku_shape*) {
             sudoku_shape* shape = nullptr;
             return sudoku_shape_create(10, 5, 2, &shape);
         },
         SUDOKU_ERROR_SHAPE, "no grids of size 10 with blocks 5x2"},
        {"9x9 with flat blocks",
         [](const sudoku_shape*) {
             sudoku_shape* shape = nullptr;
             return sudoku_shape_create(9, 9, 1, &shape);
         },
         SUDOKU_ERROR_SHAPE, "no grids of size 9 with blocks 9x1"},
        {"blocks whose product overflows",
         [](const sudoku_shape*) {
             sudoku_shape* shape = nullptr;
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
             return sudoku_read_line(nine, kEasy.data(), kEasy.size(), grid.data(), 80);
         },
         SUDOKU_ERROR_BUFFER, "a grid of 80 cells for 81"},
        {"small text",
         [](const sudoku_shape* nine) {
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
    };
    const ShapePtr nine = Shape(9, 3, 3);
    for (const BadCall& bad : calls) {
        EXPECT_EQ(bad.call(nine.get()), bad.status) << bad.what;
        EXPECT_STREQ(sudoku_error_message(), bad.message) << bad.what;
        // A call that succeeds clears the message.
        int size = 0;
        EXPECT_EQ(sudoku_line_size(kEasy.data(), kEasy.size(), &size), SUDOKU_OK);
        EXPECT_STREQ(sudoku_error_message(), "");
    }
    EXPECT_STREQ(sudoku_status_text(SUDOKU_ERROR_BUFFER), "a buffer too small for the answer");
    EXPECT_STREQ(sudoku_status_text(99), "an unknown status");
    EXPECT_EQ(sudoku_technique_word(-1), nullptr);
    EXPECT_STREQ(sudoku_technique_word(SUDOKU_LOCKED_CANDIDATES), "locked-candidates");
}

TEST(Api, VersionIsTheHeaders) {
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
    EXPECT_EQ(Solved(shape.get(), Write(shape.get(), puzzle)), Write(shape.get(), solution));
    EXPECT_EQ(Rated(shape.get(), Write(shape.get(), puzzle)).substr(0, 6),
              std::string(sudoku_technique_word(rating.hardest)).substr(0, 6));
    for (int cell = 0; cell < 144; ++cell) {
        EXPECT_EQ(puzzle[cell] == 0, puzzle[143 - cell] == 0) << cell;
    }
    Grid again{};
    ASSERT_EQ(sudoku_generate(shape.get(), 5, 2, SUDOKU_SYMMETRY_ROTATIONAL, SUDOKU_ANY_RATING,
                              again.data(), nullptr, nullptr),
              SUDOKU_OK);
    EXPECT_EQ(again, puzzle);

    const ShapePtr nine = Shape(9, 3, 3);
    ASSERT_EQ(sudoku_generate(nine.get(), 7, 0, SUDOKU_SYMMETRY_NONE, SUDOKU_SUBSETS, puzzle.data(),
                              nullptr, &rating),
              SUDOKU_OK);
    EXPECT_EQ(rating.hardest, SUDOKU_SUBSETS);
}

// Threads sharing one shape get the answers one thread gets, and each its own message.
TEST(Api, ThreadsShareAShape) {
    const ShapePtr shape = Shape(9, 3, 3);
    const std::array<std::string, 3> lines = {kEasy, kHard, kSeveral};
    std::array<std::string, 3> expected;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expected[i] = Solved(shape.get(), lines[i]) + Rated(shape.get(), lines[i]);
    }
    constexpr int kThreads = 6;
    std::array<std::string, kThreads> answers;
    std::array<std::string, kThreads> messages;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                const std::string& line = lines[(t + round) % lines.size()];
                if (Solved(shape.get(), line) + Rated(shape.get(), line) !=
                    expected[(t + round) % lines.size()]) {
                    answers[t] = "differs in round " + std::to_string(round);
                }
            }
            ReadLine(shape.get(), kEasy.substr(t));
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
