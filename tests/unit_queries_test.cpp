// The unit queries on small hand-made grids of every size and block shape, with the answers
// written out: which numbers a row, column or block lacks, whether it holds a number, and
// which numbers an empty cell may take. Rows not written out are empty (0).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/unit_queries.h"
#include "test_grids.h"

namespace {

enum class Query { kRow, kCol, kBlock, kCell };

// One query; `expected` holds entry k of the flags as the k-th character.
struct FlagsCase {
    const char* name;
    int size;
    int x;  // block width
    int y;  // block height
    const char* rows;
    Query query;
    int a;  // row, column, block column or cell index
    int b;  // block row
    const char* expected;
};

void PrintTo(const FlagsCase& c, std::ostream* os) {
    *os << c.name;
}

Flags Ask(const Cells& cells, const FlagsCase& c) {
    switch (c.query) {
        case Query::kRow:
            return GetRowNumbers(cells.data(), c.size, c.a);
        case Query::kCol:
            return GetColNumbers(cells.data(), c.size, c.a);
        case Query::kBlock:
            return GetBlockNumbers(cells.data(), c.size, c.a, c.b);
        case Query::kCell:
            return GetValidNumbers(cells.data(), c.size, c.a);
    }
    return {};
}

std::string Written(const Flags& flags, int size) {
    std::string text;
    for (int k = 0; k < size; ++k) {
        text += static_cast<char>('0' + flags.at(k));
    }
    return text;
}

// 16 has no cell character, so the 16 x 16 grids hold it in their last cell of row 0.
Cells GridOf(const char* rows, int size) {
    Cells cells = GridFromRows(rows);
    if (size == 16) {
        cells[15] = 16;
    }
    return cells;
}

class UnitQueryFlags : public testing::TestWithParam<FlagsCase> {};

TEST_P(UnitQueryFlags, AnswerAsWrittenOut) {
    const FlagsCase& c = GetParam();
    SetBlockShape(c.x, c.y);
    const Cells cells = GridOf(c.rows, c.size);
    const Flags flags = Ask(cells, c);
    EXPECT_EQ(Written(flags, c.size), c.expected);
    for (int k = c.size; k < kMaxSize; ++k) {
        EXPECT_EQ(flags.at(k), 0) << "entry " << k << " is beyond the size";
    }
}

// The first 6 x 6 grid of the grid tests: row 2 lacks 1 and 3, cells 13, 14 and 25 are empty.
const char* const kSix = "123456/456123/200564/564231/302645/645312";
// 6 x 6 grids whose numbers sit in different blocks for each block shape.
const char* const kSixTall = "120000/000300/000050/600000/000000/000004";
const char* const kSixColumns = "100000/020000/000000/000000/000000/300000";
const char* const kSixRows = "100020/000000/000000/000000/000000/000003";
// 10 above the size in (0, 0); 1 twice in row 8; a 5 in block (1, 1).
const char* const kNine =
    "A00000009/000000000/000000000/000050000/000000000/000000000/"
    "000000000/000000000/100000001";
// 3 in (0, 9), 12 in (3, 8), 7 in (4, 0), 11 in (5, 11); cell 57 is (4, 9).
const char* const kTwelve =
    "000000000300/000000000000/000000000000/00000000C000/"
    "700000000000/00000000000B";
// 15 in (0, 0), 16 in (0, 15), 2 in (1, 3), 14 in (2, 12); cell 31 is (1, 15).
const char* const kSixteen = "F000000000000000/0002000000000000/000000000000E000";

INSTANTIATE_TEST_SUITE_P(
    EveryShape, UnitQueryFlags,
    testing::Values(
        // 6 x 6, blocks 3 wide and 2 tall.
        FlagsCase{"Six3x2Row", 6, 3, 2, kSix, Query::kRow, 2, 0, "101000"},
        FlagsCase{"Six3x2FullRow", 6, 3, 2, kSix, Query::kRow, 0, 0, "000000"},
        FlagsCase{"Six3x2Column", 6, 3, 2, kSix, Query::kCol, 1, 0, "101000"},
        FlagsCase{"Six3x2Block", 6, 3, 2, kSix, Query::kBlock, 0, 1, "101000"},
        FlagsCase{"Six3x2FullBlock", 6, 3, 2, kSix, Query::kBlock, 1, 2, "000000"},
        FlagsCase{"Six3x2TwoCandidates", 6, 3, 2, kSix, Query::kCell, 13, 0, "101000"},
        FlagsCase{"Six3x2OneCandidate", 6, 3, 2, kSix, Query::kCell, 14, 0, "100000"},
        FlagsCase{"Six3x2LowerBlock", 6, 3, 2, kSix, Query::kCell, 25, 0, "100000"},
        FlagsCase{"Six3x2FilledCell", 6, 3, 2, kSix, Query::kCell, 0, 0, "000000"},
        FlagsCase{"Six3x2NegativeIsEmpty", 6, 3, 2, "12345./", Query::kCell, 5, 0, "000001"},
        FlagsCase{"Six3x2NoCandidate", 6, 3, 2, "123450/000006", Query::kCell, 5, 0, "000000"},
        FlagsCase{"Six3x2AboveSizeIgnored", 6, 3, 2, "900000", Query::kRow, 0, 0, "111111"},
        FlagsCase{"Six3x2EmptyRow", 6, 3, 2, "123456", Query::kRow, 1, 0, "111111"},
        // 6 x 6, blocks 2 wide and 3 tall: three block columns, two block rows.
        FlagsCase{"Six2x3TopLeft", 6, 2, 3, kSixTall, Query::kBlock, 0, 0, "001111"},
        FlagsCase{"Six2x3TopMiddle", 6, 2, 3, kSixTall, Query::kBlock, 1, 0, "110111"},
        FlagsCase{"Six2x3TopRight", 6, 2, 3, kSixTall, Query::kBlock, 2, 0, "111101"},
        FlagsCase{"Six2x3BottomLeft", 6, 2, 3, kSixTall, Query::kBlock, 0, 1, "111110"},
        FlagsCase{"Six2x3BottomRight", 6, 2, 3, kSixTall, Query::kBlock, 2, 1, "111011"},
        FlagsCase{"Six2x3Cell", 6, 2, 3, kSixTall, Query::kCell, 15, 0, "110101"},
        // 6 x 6, blocks 1 wide and 6 tall: every block is a column.
        FlagsCase{"Six1x6FirstBlock", 6, 1, 6, kSixColumns, Query::kBlock, 0, 0, "010111"},
        FlagsCase{"Six1x6SecondBlock", 6, 1, 6, kSixColumns, Query::kBlock, 1, 0, "101111"},
        FlagsCase{"Six1x6Cell", 6, 1, 6, kSixColumns, Query::kCell, 6, 0, "000111"},
        // 6 x 6, blocks 6 wide and 1 tall: every block is a row.
        FlagsCase{"Six6x1FirstBlock", 6, 6, 1, kSixRows, Query::kBlock, 0, 0, "001111"},
        FlagsCase{"Six6x1LastBlock", 6, 6, 1, kSixRows, Query::kBlock, 0, 5, "110111"},
        FlagsCase{"Six6x1Cell", 6, 6, 1, kSixRows, Query::kCell, 30, 0, "010111"},
        // 9 x 9, blocks 3 x 3.
        FlagsCase{"NineAboveSizeIgnored", 9, 3, 3, kNine, Query::kRow, 0, 0, "111111110"},
        FlagsCase{"NineRepeatedNumber", 9, 3, 3, kNine, Query::kRow, 8, 0, "011111111"},
        FlagsCase{"NineColumn", 9, 3, 3, kNine, Query::kCol, 0, 0, "011111111"},
        FlagsCase{"NineBlock", 9, 3, 3, kNine, Query::kBlock, 1, 1, "111101111"},
        FlagsCase{"NineCell", 9, 3, 3, kNine, Query::kCell, 76, 0, "011101111"},
        // 12 x 12, the same grid under each of the four block shapes.
        FlagsCase{"Twelve4x3Block", 12, 4, 3, kTwelve, Query::kBlock, 2, 1, "111111111100"},
        FlagsCase{"Twelve4x3Cell", 12, 4, 3, kTwelve, Query::kCell, 57, 0, "110111011100"},
        FlagsCase{"Twelve3x4Block", 12, 3, 4, kTwelve, Query::kBlock, 2, 0, "111111111110"},
        FlagsCase{"Twelve3x4Cell", 12, 3, 4, kTwelve, Query::kCell, 57, 0, "110111011101"},
        FlagsCase{"Twelve2x6Block", 12, 2, 6, kTwelve, Query::kBlock, 4, 0, "110111111110"},
        FlagsCase{"Twelve2x6Cell", 12, 2, 6, kTwelve, Query::kCell, 57, 0, "110111011110"},
        FlagsCase{"Twelve6x2Block", 12, 6, 2, kTwelve, Query::kBlock, 0, 2, "111111011111"},
        FlagsCase{"Twelve6x2Cell", 12, 6, 2, kTwelve, Query::kCell, 57, 0, "110111011101"},
        // 16 x 16, blocks 4 x 4.
        FlagsCase{"SixteenRow", 16, 4, 4, kSixteen, Query::kRow, 0, 0, "1111111111111100"},
        FlagsCase{"SixteenFirstBlock", 16, 4, 4, kSixteen, Query::kBlock, 0, 0, "1011111111111101"},
        FlagsCase{"SixteenLastBlockOfBand", 16, 4, 4, kSixteen, Query::kBlock, 3, 0,
                  "1111111111111010"},
        FlagsCase{"SixteenCell", 16, 4, 4, kSixteen, Query::kCell, 31, 0, "1011111111111010"}),
    [](const testing::TestParamInfo<FlagsCase>& info) { return info.param.name; });

// One membership query.
struct MembershipCase {
    const char* name;
    int size;
    int x;
    int y;
    const char* rows;
    Query query;  // kRow, kCol or kBlock
    int a;        // row, column or block column
    int b;        // block row
    int number;
    bool expected;
};

void PrintTo(const MembershipCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitQueryMembership : public testing::TestWithParam<MembershipCase> {};

TEST_P(UnitQueryMembership, AnswerAsWrittenOut) {
    const MembershipCase& c = GetParam();
    SetBlockShape(c.x, c.y);
    const Cells cells = GridOf(c.rows, c.size);
    bool found = false;
    switch (c.query) {
        case Query::kRow:
            found = IsNumInRow(cells.data(), c.size, c.a, c.number);
            break;
        case Query::kCol:
            found = IsNumInCol(cells.data(), c.size, c.a, c.number);
            break;
        default:
            found = IsNumInBlock(cells.data(), c.size, c.a, c.b, c.number);
            break;
    }
    EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryShape, UnitQueryMembership,
    testing::Values(
        MembershipCase{"Six3x2RowLacks", 6, 3, 2, kSix, Query::kRow, 2, 0, 1, false},
        MembershipCase{"Six3x2RowHolds", 6, 3, 2, kSix, Query::kRow, 2, 0, 2, true},
        MembershipCase{"Six3x2ColumnHoldsZero", 6, 3, 2, kSix, Query::kCol, 1, 0, 0, true},
        MembershipCase{"Six3x2FullRowHoldsNoZero", 6, 3, 2, kSix, Query::kRow, 0, 0, 0, false},
        MembershipCase{"Six3x2BlockLacks", 6, 3, 2, kSix, Query::kBlock, 0, 1, 3, false},
        MembershipCase{"Six3x2BlockHolds", 6, 3, 2, kSix, Query::kBlock, 0, 1, 4, true},
        MembershipCase{"Six3x2AboveSizeHeld", 6, 3, 2, "900000", Query::kRow, 0, 0, 9, true},
        MembershipCase{"Six3x2NegativeHeld", 6, 3, 2, "12345.", Query::kBlock, 1, 0, -1, true},
        MembershipCase{"Six2x3BlockHolds", 6, 2, 3, kSixTall, Query::kBlock, 2, 1, 4, true},
        MembershipCase{"Six2x3NeighbourLacks", 6, 2, 3, kSixTall, Query::kBlock, 1, 1, 4, false},
        MembershipCase{"Six1x6BlockIsColumn", 6, 1, 6, kSixColumns, Query::kBlock, 0, 0, 3, true},
        MembershipCase{"Six1x6OtherColumn", 6, 1, 6, kSixColumns, Query::kBlock, 2, 0, 3, false},
        MembershipCase{"Six6x1BlockIsRow", 6, 6, 1, kSixRows, Query::kBlock, 0, 5, 3, true},
        MembershipCase{"Six6x1OtherRow", 6, 6, 1, kSixRows, Query::kBlock, 0, 4, 3, false},
        MembershipCase{"NineAboveSizeHeld", 9, 3, 3, kNine, Query::kRow, 0, 0, 10, true},
        MembershipCase{"NineLastColumn", 9, 3, 3, kNine, Query::kCol, 8, 0, 1, true},
        MembershipCase{"NineCornerBlock", 9, 3, 3, kNine, Query::kBlock, 2, 0, 9, true},
        MembershipCase{"NineCentreLacks", 9, 3, 3, kNine, Query::kBlock, 1, 1, 9, false},
        MembershipCase{"Twelve4x3Holds", 12, 4, 3, kTwelve, Query::kBlock, 2, 1, 12, true},
        MembershipCase{"Twelve4x3BlockAbove", 12, 4, 3, kTwelve, Query::kBlock, 2, 0, 12, false},
        MembershipCase{"Twelve3x4Holds", 12, 3, 4, kTwelve, Query::kBlock, 2, 0, 12, true},
        MembershipCase{"Twelve2x6Holds", 12, 2, 6, kTwelve, Query::kBlock, 5, 0, 11, true},
        MembershipCase{"Twelve6x2Lacks", 12, 6, 2, kTwelve, Query::kBlock, 1, 1, 11, false},
        MembershipCase{"SixteenRowHoldsSixteen", 16, 4, 4, kSixteen, Query::kRow, 0, 0, 16, true},
        MembershipCase{"SixteenColumn", 16, 4, 4, kSixteen, Query::kCol, 15, 0, 16, true},
        MembershipCase{"SixteenBlockLacks", 16, 4, 4, kSixteen, Query::kBlock, 2, 0, 16, false}),
    [](const testing::TestParamInfo<MembershipCase>& info) { return info.param.name; });

}  // namespace
