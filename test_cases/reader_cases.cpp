/*
 * Builds tables of raw file contents for the puzzle reader, mostly by cutting, joining or
 * replacing bytes in the solved grids of SolvedGridFile. A rejected case pairs its bytes with the
 * complete message, line feed included, and an equivalent case pairs them with a second file that
 * must read the same. Each table is built on the first call of its accessor and then kept in a
 * static, so the returned references stay valid while the program runs.
 */
#include "reader_cases.h"

#include "test_grids.h"

namespace {

constexpr const char* kUnsupportedZero = "Error: unsupported size(0) 6,9,12,16 square required\n";
constexpr const char* kMissingBlocks = "Error: missing block size parameters\n";
constexpr const char* kInvalidNumber = "Error reading: invalid number -1\n";

std::string NineFile() {
    return SolvedGridFile(3, 3);
}
// A size of 6 does not tell whether blocks are 3 x 2 or 2 x 3, so the file needs a marker line;
// without it the reader is expected to give kMissingBlocks.
std::string SixFile() {
    return "x3y2\n" + SolvedGridFile(3, 2);
}

// Removes the last character whatever it is, so `text` must not be empty. LoneCrLineEnds uses it
// to drop a final CR: the file then ends in a cell and reaches the size check, while the same file
// with its CR kept gives a read error.
std::string WithoutLastLf(std::string text) {
    text.pop_back();
    return text;
}

// The search resumes behind the inserted text. Otherwise replacing "\n" by "\r\n" would find the
// line feed it has just inserted and never end. `from` must not be empty, since an empty string
// matches at every position.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    std::string::size_type at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// Digits, line feeds and other bytes stay as they are. The 12 x 12 grid it is used on has values
// up to 12, so A, B and C are the letters that change.
std::string LowerCase(std::string text) {
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'F') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return text;
}

// The messages pin down when the reader decides. The size is known only once a first row has met
// its LF, so 9 or even 300 cells without one end as size 0. In a row too many, an invalid
// character is named before the row count: "G" gives the invalid number, "1" gives too many lines.
std::vector<RejectedCase> MakeRejectedCases() {
    // Some literals are split on purpose. A \x escape takes in all hex digits that follow, so
    // "\x1a" must end before "456789", and "\0" before "56789" would become an octal escape.
    // Strings with a NUL inside need their length given, or they would end at the NUL: "123", NUL,
    // "56789" and LF make 10 bytes, and "x", NUL, "y2" and LF make 5.
    std::vector<RejectedCase> cases{
        RejectedCase{"EmptyFile", "", kUnsupportedZero},
        RejectedCase{"OnlyBlankLinesAndMarkers", "\n\nx3\ny2\n\n", kUnsupportedZero},
        RejectedCase{"OneRowWithoutLf", "123456789", kUnsupportedZero},
        RejectedCase{"LoneCrLineEnds", WithoutLastLf(Replace(NineFile(), "\n", "\r")),
                     kUnsupportedZero},
        RejectedCase{"LoneCrLineEndsEndingInCr", Replace(NineFile(), "\n", "\r"),
                     "Error reading: read returns 0 (buf=\r)\n"},
        RejectedCase{"CrAfterTheLastLf", NineFile() + "\r",
                     "Error reading: read returns 0 (buf=\r)\n"},
        RejectedCase{"SubInsideARow",
                     "123\x1a"
                     "456789\n",
                     "Error reading: read returns 0 (buf=\x1a)\n"},
        RejectedCase{"SubAfterTheLastLf", NineFile() + "\x1a",
                     "Error reading: read returns 0 (buf=\x1a)\n"},
        RejectedCase{"SubAsMarkerDigit", "x\x1a" + NineFile(),
                     "Error reading block size X parameter\n"},
        RejectedCase{"XMarkerLastCharacter", NineFile() + "x",
                     "Error reading block size X parameter\n"},
        RejectedCase{"YMarkerFollowedOnlyByCr", NineFile() + "Y\r\r",
                     "Error reading block size Y parameter\n"},
        RejectedCase{"FirstRowOfSeventeen", "12345678912345678\n",
                     "Error reading: size too large 17 (max 16*16)\n"},
        RejectedCase{"FirstRowLongerThanTheGrid", std::string(300, '1') + "\n",
                     "Error reading: size too large 300 (max 16*16)\n"},
        RejectedCase{"FirstRowLongerThanTheGridWithoutLf", std::string(300, '1'), kUnsupportedZero},
        RejectedCase{"ShortSecondRow", "123456789\n12345678\n",
                     "Error reading: line size mismatch 8 != 9\n"},
        RejectedCase{"BlankLineAfterFirstRow", "123456789\n\n",
                     "Error reading: line size mismatch 0 != 9\n"},
        RejectedCase{"EndsWithTwoLfs", NineFile() + "\n",
                     "Error reading: line size mismatch 0 != 9\n"},
        RejectedCase{"MarkerLineAfterTheLastRow", NineFile() + "x3y3\n",
                     "Error reading: line size mismatch 0 != 9\n"},
        // The x takes the LF as its digit, so the second and third rows join.
        RejectedCase{"MarkerBeforeLfJoinsRows", "y2\n123456\n456123x\n234561\n",
                     "Error reading: line size mismatch 12 != 6\n"},
        RejectedCase{"TenthRowCell", NineFile() + "1", "Error reading: too many lines\n"},
        RejectedCase{"TenthRowInvalidCharacter", NineFile() + "G", kInvalidNumber},
        RejectedCase{"TenthRowBlank", NineFile() + "\n",
                     "Error reading: line size mismatch 0 != 9\n"},
        RejectedCase{"LetterG", "12345678G\n", kInvalidNumber},
        RejectedCase{"LowerCaseG", "12345678g\n", kInvalidNumber},
        RejectedCase{"Space", "1234 56789\n", kInvalidNumber},
        RejectedCase{"Tab", "1234\t56789\n", kInvalidNumber},
        RejectedCase{"Dot", "1234.6789\n", kInvalidNumber},
        RejectedCase{"ByteOrderMark", "\xEF\xBB\xBF" + NineFile(), kInvalidNumber},
        RejectedCase{"NulByte",
                     std::string("123\0"
                                 "56789\n",
                                 10),
                     kInvalidNumber},
        RejectedCase{"NulAtTheStart", std::string(1, '\0') + NineFile(), kInvalidNumber},
        RejectedCase{"Utf16ByteOrderMark", "\xFF\xFE" + NineFile(), kInvalidNumber},
        // A marker takes any byte as its digit: NUL and 0xFF give -1, so the blocks are missing.
        RejectedCase{"NulAsMarkerDigit", std::string("x\0y2\n", 5) + SolvedGridFile(3, 2),
                     kMissingBlocks},
        RejectedCase{"HighByteAsMarkerDigit", "x\xFFy2\n" + SolvedGridFile(3, 2), kMissingBlocks},
        RejectedCase{"EightByEight",
                     "12345678\n23456781\n34567812\n45678123\n56781234\n"
                     "67812345\n78123456\n81234567\n",
                     "Error: unsupported size(8) 6,9,12,16 square required\n"},
        RejectedCase{"SixWithoutX", "y2\n" + SolvedGridFile(3, 2), kMissingBlocks},
        RejectedCase{"SixWithoutY", "x3\n" + SolvedGridFile(3, 2), kMissingBlocks},
        RejectedCase{"SixWithZeroDigit", "x0y2\n" + SolvedGridFile(3, 2), kMissingBlocks},
        // A marker takes whatever follows as its digit, so neither z nor the tab is a cell.
        RejectedCase{"SixWithLetterAsDigit", "xzy2\n" + SolvedGridFile(3, 2), kMissingBlocks},
        RejectedCase{"SixWithTabAsDigit", "x\ty2\n" + SolvedGridFile(3, 2), kMissingBlocks},
        // A first line holding only "x" takes the LF as digit and joins the first row.
        RejectedCase{"LoneXJoinsTheFirstRow", "y2x\n" + SolvedGridFile(3, 2), kMissingBlocks},
        RejectedCase{"TwelveWithoutMarkers", SolvedGridFile(4, 3), kMissingBlocks},
        RejectedCase{"SixWithBlocksThatDoNotTile", "x2y2\n" + SolvedGridFile(3, 2),
                     "Error: block size x2 y2 does not fit size 6\n"},
        RejectedCase{"TwelveWithBlocksThatDoNotTile", "x6y6\n" + SolvedGridFile(4, 3),
                     "Error: block size x6 y6 does not fit size 12\n"}};
    // No byte from 128 up stands for anything, whatever its position in a row.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        static const char* const kHex = "0123456789ABCDEF";
        // The two hex digits keep the case names distinct: byte 0xA7 gives kHex[10] and kHex[7],
        // hence "HighByteA7".
        const std::string hex{kHex[byte / 16], kHex[byte % 16]};
        // The byte stands fifth in a row of nine otherwise valid cells, so the row length is right
        // and only this byte can cause the message.
        cases.push_back({"HighByte" + hex,
                         "1234" + std::string(1, static_cast<char>(byte)) + "6789\n",
                         kInvalidNumber});
    }
    return cases;
}

}  // namespace

const std::vector<RejectedCase>& RejectedCases() {
    static const std::vector<RejectedCase> cases = MakeRejectedCases();
    return cases;
}

const std::vector<RejectedCase>& LargeRejectedCases() {
    // Cells past the room for 256 are counted, not stored: the message gives the real length.
    static const std::string kLongRow(100'000, '1');
    // The table reads kLongRow while it is being built, so that string has to be defined first. In
    // the last case every cell is followed by a CR: the row has 200,000 bytes before its LF, yet
    // the expected count stays 100,000 because a CR is no cell.
    static const std::vector<RejectedCase> cases{
        {"FirstRowOf100000Cells", kLongRow + "\n",
         "Error reading: size too large 100000 (max 16*16)\n"},
        {"FirstRowOf100000CellsThenRows", kLongRow + "\n" + NineFile(),
         "Error reading: size too large 100000 (max 16*16)\n"},
        {"FirstRowOf100000CellsWithoutLf", kLongRow, kUnsupportedZero},
        {"FirstRowOf100000CellsAndCrs", Replace(kLongRow, "1", "1\r") + "\n",
         "Error reading: size too large 100000 (max 16*16)\n"}};
    return cases;
}

// The cuts rely on the first row of a solved grid counting up from 1. substr(7) drops "123456" and
// its LF from the 6 x 6 file, so that the row can be written again with markers in it, and
// substr(2) drops the "12" that is put back before the CR. In LaterMarkerWins x goes from 2 to 4
// and y from 4 to 3, the latter only after the last row, so markers must count up to the end of
// the file.
const std::vector<EquivalentCase>& EquivalentCases() {
    static const std::vector<EquivalentCase> cases{
        EquivalentCase{"CrLfLineEnds", Replace(NineFile(), "\n", "\r\n"), NineFile()},
        EquivalentCase{"CrInsideARow", "12\r" + NineFile().substr(2), NineFile()},
        EquivalentCase{"LastRowWithoutLf", WithoutLastLf(NineFile()), NineFile()},
        EquivalentCase{"BlankLinesBeforeTheFirstRow", "\n\r\n\n" + NineFile(), NineFile()},
        EquivalentCase{"MarkersInsideARow", "123x3456y2\n" + SolvedGridFile(3, 2).substr(7),
                       SixFile()},
        EquivalentCase{"MarkersBeforeTheLf", "123456x3y2\n" + SolvedGridFile(3, 2).substr(7),
                       SixFile()},
        EquivalentCase{"MarkersAfterTheLastLf", SolvedGridFile(3, 2) + "x3y2", SixFile()},
        EquivalentCase{"LaterMarkerWins", "x2y4\nx4\n" + SolvedGridFile(4, 3) + "y3",
                       "x4y3\n" + SolvedGridFile(4, 3)},
        EquivalentCase{"LowerCaseLetters", "x3y4\n" + LowerCase(SolvedGridFile(3, 4)),
                       "x3y4\n" + SolvedGridFile(3, 4)}};
    return cases;
}
