// The generator: every puzzle it makes has one solution, is minimal, keeps the symmetry asked
// for, has the rating asked for, and is the same for the same seed and index.
#include <gtest/gtest.h>

#include <string>

#include "brute_force_count.h"
#include "random_grids.h"
#include "strategies/generation/generator.h"
#include "strategies/search/count_completions.h"
#include "test_grids.h"

namespace {

using generation::Request;
using generation::Symmetry;

// Calls the generator directly and checks each puzzle with counters and raters that are separate
// from it. RequestFor turns a shape and a symmetry into a request, a Generator is built from that,
// and Make fills a Made for a seed and an index. ExpectProperAndMinimal is the shared check of the
// result, including one left by a Make that gave up. The rating tests go further and set the
// rating wanted, the number of tries or a callback that stops the search.
Request RequestFor(const GridShape& shape, Symmetry symmetry = Symmetry::kNone) {
    Request request;
    request.size = shape.size;
    request.blockX = shape.x;
    request.blockY = shape.y;
    request.symmetry = symmetry;
    return request;
}

Cells CellsOf(const generation::Made& made) {
    // Zeroed first, as the puzzle of a smaller shape may not fill all the cells.
    Cells cells{};
    std::copy(made.puzzle.begin(), made.puzzle.end(), cells.begin());
    return cells;
}

// Counting stops at the limit, so with a limit of 2 the answer 2 means two or more.
long Count(const Cells& cells, const Request& request, long limit) {
    return search::CountCompletions(cells.data(), request.size, request.blockX, request.blockY,
                                    limit);
}

// One solution, the one made with it, holding the givens; and emptying the given cells of any
// orbit of the symmetry leaves several.
void ExpectProperAndMinimal(const generation::Made& made, const Request& request) {
    const int cells = request.size * request.size;
    Cells puzzle = CellsOf(made);
    // A fatal failure leaves only this helper; the test that called it goes on with its next
    // puzzle.
    ASSERT_EQ(Count(puzzle, request, 2), 1) << RowsOf(puzzle, request.size);
    Cells solution{};
    std::copy(made.solution.begin(), made.solution.end(), solution.begin());
    // A full grid has nothing left to fill in, so it counts as one completion only if it breaks no
    // rule.
    EXPECT_EQ(Count(solution, request, 2), 1) << "not a valid full grid";
    for (int cell = 0; cell < cells; ++cell) {
        if (puzzle[cell] != 0) {
            EXPECT_EQ(puzzle[cell], solution[cell]) << cell;
        }
        // The image is the cell that must be given or empty together with this one. Only that is
        // compared, not the digits, which may differ.
        const int image = generation::MirrorCell(request.symmetry, request.size, cell);
        EXPECT_EQ(puzzle[cell] != 0, puzzle[image] != 0) << "cell " << cell << " and " << image;
    }
    for (int cell = 0; cell < cells; ++cell) {
        const int image = generation::MirrorCell(request.symmetry, request.size, cell);
        // Skips empty cells, and pairs already tried from their lower cell: if 3 and 77 are images
        // of each other, the pair is emptied at 3 and passed over at 77. A cell that is its own
        // image is tried alone.
        if (puzzle[cell] == 0 || image < cell) {
            continue;
        }
        // A fresh copy for each pair, so that each removal is tried on the whole puzzle and not on
        // top of earlier ones.
        Cells fewer = puzzle;
        fewer[cell] = 0;
        fewer[image] = 0;
        // Exactly 2 is right although there may be more solutions, because the count stops there.
        // A 1 would mean that these givens were not needed.
        EXPECT_EQ(Count(fewer, request, 2), 2) << "given " << cell << " can go";
    }
}

class GeneratedPuzzle : public testing::TestWithParam<GridShape> {};

TEST_P(GeneratedPuzzle, IsProperAndMinimal) {
    const Request request = RequestFor(GetParam());
    const generation::Generator generator(request);
    const int puzzles = request.size == 16 ? 1 : 4;
    for (int index = 0; index < puzzles; ++index) {
        generation::Made made;
        ASSERT_TRUE(generator.Make(7, index, made));
        ExpectProperAndMinimal(made, request);
    }
}

TEST_P(GeneratedPuzzle, IsTheSameForTheSameSeedAndIndexOnly) {
    const Request request = RequestFor(GetParam());
    const generation::Generator generator(request);
    generation::Made first;
    generation::Made again;
    generation::Made next;
    generation::Made otherSeed;
    // Index 4 is made between the two calls for index 3, so anything the generator carried over
    // from one call to the next would make first and again differ.
    ASSERT_TRUE(generator.Make(11, 3, first));
    ASSERT_TRUE(generator.Make(11, 4, next));
    ASSERT_TRUE(generator.Make(11, 3, again));
    ASSERT_TRUE(generator.Make(12, 3, otherSeed));
    EXPECT_EQ(first.puzzle, again.puzzle);
    EXPECT_NE(first.puzzle, next.puzzle);
    EXPECT_NE(first.puzzle, otherSeed.puzzle);
}

// The shapes the programs make. A 16 x 16 puzzle takes a tenth of a second, so only one of them
// is checked for minimality.
const GridShape kMadeShapes[] = {{6, 3, 2},  {6, 2, 3},  {9, 3, 3},
                                 {12, 4, 3}, {12, 3, 4}, {16, 4, 4}};

INSTANTIATE_TEST_SUITE_P(EveryShape, GeneratedPuzzle, testing::ValuesIn(kMadeShapes),
                         [](const auto& info) { return ShapeName(info.param); });

// A plain search of its own, apart from the count, agrees that small puzzles are proper.
TEST(GeneratedPuzzle, HasOneSolutionByBruteForce) {
    for (const GridShape shape : {GridShape{6, 3, 2}, GridShape{6, 2, 3}}) {
        const Request request = RequestFor(shape);
        const generation::Generator generator(request);
        for (int index = 0; index < 10; ++index) {
            generation::Made made;
            ASSERT_TRUE(generator.Make(5, index, made));
            EXPECT_EQ(BruteForceCount(CellsOf(made), shape.size, shape.x, shape.y, 2), 1)
                << ShapeName(shape) << " " << RowsOf(CellsOf(made), shape.size);
        }
    }
}

// A symmetry with the shape it is tried on, so that blocks wider than tall and taller than wide
// both occur.
struct SymmetryCase {
    Symmetry symmetry;
    GridShape shape;
};

class SymmetricPuzzle : public testing::TestWithParam<SymmetryCase> {};

TEST_P(SymmetricPuzzle, IsSymmetricProperAndMinimalAmongSymmetricRemovals) {
    const Request request = RequestFor(GetParam().shape, GetParam().symmetry);
    const generation::Generator generator(request);
    for (int index = 0; index < 3; ++index) {
        generation::Made made;
        ASSERT_TRUE(generator.Make(3, index, made));
        ExpectProperAndMinimal(made, request);
    }
}

const SymmetryCase kSymmetries[] = {
    {Symmetry::kRotational, {9, 3, 3}}, {Symmetry::kMirror, {9, 3, 3}},
    {Symmetry::kDiagonal, {9, 3, 3}},   {Symmetry::kRotational, {6, 2, 3}},
    {Symmetry::kMirror, {12, 4, 3}},    {Symmetry::kDiagonal, {6, 3, 2}},
};

INSTANTIATE_TEST_SUITE_P(EachSymmetry, SymmetricPuzzle, testing::ValuesIn(kSymmetries),
                         [](const auto& info) {
                             // The same symmetry appears with several shapes, so both go into the
                             // name to keep it unique.
                             return std::string(generation::SymmetryWord(info.param.symmetry)) +
                                    "_" + ShapeName(info.param.shape);
                         });

TEST(RatedRequest, MakesOnlyPuzzlesOfThatRating) {
    for (const rating::Rung rung :
         {rating::Rung::kHiddenSingles, rating::Rung::kLockedCandidates, rating::Rung::kSearch}) {
        Request request = RequestFor({9, 3, 3});
        request.rating = rung;
        const generation::Generator generator(request);
        const rating::Rater rater(9, 3, 3);
        for (int index = 0; index < 3; ++index) {
            generation::Made made;
            ASSERT_TRUE(generator.Make(9, index, made));
            ExpectProperAndMinimal(made, request);
            rating::Rating again;
            // Rates the finished puzzle afresh: this checks both that the hardest step is the one
            // asked for and that the rating stored with the puzzle is the true one.
            ASSERT_TRUE(rater.Rate(made.puzzle.data(), again));
            EXPECT_EQ(again.hardest, rung);
            EXPECT_EQ(rating::RatingText(again), rating::RatingText(made.rating));
        }
    }
}

TEST(RatedRequest, GivesUpAfterItsTries) {
    // Few minimal 9 x 9 puzzles need fish (about one in 500): five tries find none here.
    Request request = RequestFor({9, 3, 3});
    request.rating = rating::Rung::kFish;
    request.tries = 5;
    const generation::Generator generator(request);
    generation::Made made;
    // After giving up, the result is still filled in: it holds a proper, minimal puzzle with its
    // own rating, just not the rating wanted. A caller must therefore go by the return value and
    // not by whether there is a puzzle.
    EXPECT_FALSE(generator.Make(1, 0, made));
    EXPECT_EQ(made.tries, 5);
    EXPECT_NE(made.rating.hardest, rating::Rung::kFish);
    ExpectProperAndMinimal(made, request);
}

// A puzzle no longer wanted stops at the next try, asked before each.
TEST(RatedRequest, StopsWhenToldBetweenTries) {
    Request request = RequestFor({9, 3, 3});
    request.rating = rating::Rung::kFish;
    const generation::Generator generator(request);
    generation::Made made;
    int asked = 0;
    // The callback says stop on its third call. Make then returns false and does not ask again, so
    // the calls and the tries counted both stand at 3.
    EXPECT_FALSE(generator.Make(1, 0, made, [&asked] { return ++asked == 3; }));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(made.tries, 3);
}

TEST(SixteenBySixteen, WithoutSixteenHasNoGiven16AndStaysProper) {
    Request request = RequestFor({16, 4, 4});
    request.withoutSixteen = true;
    const generation::Generator generator(request);
    generation::Made made;
    ASSERT_TRUE(generator.Make(2, 0, made));
    // Only the givens are without 16. The solution still contains it, as a full 16 x 16 grid must.
    for (int cell = 0; cell < 256; ++cell) {
        EXPECT_NE(made.puzzle[cell], 16);
    }
    ExpectProperAndMinimal(made, request);
}

}  // namespace
