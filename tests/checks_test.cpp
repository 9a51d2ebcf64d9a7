/*
 * Tests the grid checks on 6 x 6 grids, first over whole grids and then one row, column or block
 * at a time. The checks are passed only the grid and its size, so the block shape is shared state
 * that each test sets before calling them. Most grids are a solved one with a single cell changed,
 * which makes it clear which units have to fail.
 */
#include "grid/checks.h"

#include <gtest/gtest.h>

#include <ostream>

#include "test_grids.h"

namespace {

// The solved 6 x 6 grid used throughout, with 3-wide, 2-tall blocks.
const char* const kSolvedSix = "123456/456123/231564/564231/312645/645312";

// The two results are separate because a grid can be full and still break the rules; in that case
// `filled` is true and `valid` false.
struct CheckCase {
    const char* name;
    const char* rows;
    int x;
    int y;
    bool filled;
    bool valid;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeGridCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(WholeGridCheck, FillTestAndFullCheck) {
    const CheckCase& c = GetParam();
    SetBlockShape(c.x, c.y);
    const Cells cells = GridFromRows(c.rows);
    EXPECT_EQ(CheckFilled(cells.data(), 6), c.filled);
    EXPECT_EQ(CheckPuzzle(cells.data(), 6), c.valid);
}

// The last case reuses the rows of OnlyBlocksBroken with the other block shape. Its first block
// read 3 wide and 2 tall is 142/253, with 2 twice; read 2 wide and 3 tall it is 14/25/36, with
// each number once.
INSTANTIATE_TEST_SUITE_P(
    Grids, WholeGridCheck,
    testing::Values(CheckCase{"Solved", kSolvedSix, 3, 2, true, true},
                    CheckCase{"OneEmptyCell", "123456/456123/201564/564231/312645/645312", 3, 2,
                              false, false},
                    CheckCase{"NegativeCountsAsEmpty", "123456/456123/2.1564/564231/312645/645312",
                              3, 2, false, false},
                    CheckCase{"ValueAboveSizeIsFilledButInvalid",
                              "923456/456123/231564/564231/312645/645312", 3, 2, true, false},
                    // Rows and columns are complete, blocks are not.
                    CheckCase{"OnlyBlocksBroken", "142536/253614/361425/415263/526341/634152", 3, 2,
                              true, false},
                    CheckCase{"SameGridWithItsOwnBlocks",
                              "042536/203614/361425/415263/526341/634152", 2, 3, false, false},
                    CheckCase{"TallBlocksSolved", "142536/253614/361425/415263/526341/634152", 2, 3,
                              true, true}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(UnitChecks, EverySingleUnitOfASolvedGridPasses) {
    SetBlockShape(3, 2);
    const Cells cells = GridFromRows(kSolvedSix);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(CheckRow(cells.data(), 6, i)) << i;
        EXPECT_TRUE(CheckCol(cells.data(), 6, i)) << i;
    }
    // Blocks 3 wide and 2 tall stand two across and three down in a 6 x 6 grid, and the block
    // column is passed before the block row.
    for (int by = 0; by < 3; ++by) {
        for (int bx = 0; bx < 2; ++bx) {
            EXPECT_TRUE(CheckBlock(cells.data(), 6, bx, by)) << bx << "," << by;
        }
    }
}

TEST(UnitChecks, ANumberTwiceFailsTheUnitsThatHoldIt) {
    SetBlockShape(3, 2);
    // Cell (0, 0) holds 2 instead of 1: row 0, column 0 and block (0, 0) each lack a 1.
    const Cells cells = GridFromRows("223456/456123/231564/564231/312645/645312");
    EXPECT_FALSE(CheckRow(cells.data(), 6, 0));
    EXPECT_FALSE(CheckCol(cells.data(), 6, 0));
    EXPECT_FALSE(CheckBlock(cells.data(), 6, 0, 0));
    // Units without the changed cell must still pass. Block (1, 0) shares row 0 with it but holds
    // 456/123.
    EXPECT_TRUE(CheckRow(cells.data(), 6, 1));
    EXPECT_TRUE(CheckCol(cells.data(), 6, 1));
    EXPECT_TRUE(CheckBlock(cells.data(), 6, 1, 0));
}

TEST(UnitChecks, BlockCheckReadsTheBlockNotTheRow) {
    SetBlockShape(3, 2);
    // Block (1, 2) is rows 4-5, columns 3-5; a value above size there fails only that block.
    Cells cells = GridFromRows(kSolvedSix);
    // Index 35 is row 5, column 5, where the solved grid has a 2.
    cells[5 * 6 + 5] = 7;
    EXPECT_FALSE(CheckBlock(cells.data(), 6, 1, 2));
    // Block (0, 2) shares row 5 with the changed cell and block (1, 1) shares column 5, so a check
    // that strayed beyond its block would fail here.
    EXPECT_TRUE(CheckBlock(cells.data(), 6, 0, 2));
    EXPECT_TRUE(CheckBlock(cells.data(), 6, 1, 1));
}

}  // namespace
