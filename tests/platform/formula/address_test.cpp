/*
 * Checks the translation between reference text and zero-based grid areas in both directions, in
 * A1 and R1C1 notation. Column letters come first, then parsing of text into areas, formatting of
 * areas back to text, and last the sheet prefix with its quoting. Parsing and formatting look up
 * sheets and workbooks through a FakeContext, and each test builds its own, so the tests can run
 * in any order. The tables hold literal expected values, so parser and formatter are checked
 * independently, not against each other.
 */
#include "platform/formula/address.h"

#include <gtest/gtest.h>

#include "platform/formula/fake_context.h"

namespace platform::formula {
namespace formula_address_test {

using testing::FakeContext;

// Letters count in base 26 without a zero digit, so the places shift by one: ZZ is 26*26 + 26 =
// 702, less one for the zero-based index gives 701, and AAA follows at 702.
TEST(ColumnLetters, ConvertBothWays) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"},
      {16383, "XFD"}};
  for (auto [col, letters] : cases) {
    EXPECT_EQ(columnLetters(col), letters);
    EXPECT_EQ(columnFromLetters(letters), col);
  }
  // Reading ignores case, though writing gives capitals. Column 16383 is the last one, so XFE, one
  // step past it, must give nullopt and not a number outside the grid.
  EXPECT_EQ(columnFromLetters("xfd"), 16383);
  EXPECT_EQ(columnFromLetters("XFE"), std::nullopt);
  EXPECT_EQ(columnFromLetters("AAAA"), std::nullopt);
  EXPECT_EQ(columnFromLetters(""), std::nullopt);
  EXPECT_EQ(columnFromLetters("A1"), std::nullopt);
}

// One input and the area it must give. Bounds are zero-based, inclusive and ordered from the top
// left, whichever corner the text names first: "b3:a1" expects rows 0 to 2 and columns 0 to 1.
struct AddressCase {
  const char* text;
  Dialect dialect;
  SheetId sheet;
  std::int32_t row1, col1, row2, col2;
};

TEST(ParseAddress, ReadsA1AndR1C1Forms) {
  FakeContext ctx;
  const SheetId s1 = FakeContext::kSheet1;
  const CellRef origin{s1, 4, 2};  // C5: relative R1C1 parts count from here
  // A whole column or row is expected as a full span of the grid, not as a special kind of area.
  // The dialect decides what a text means: C3 is one cell in A1 but the entire third column in
  // R1C1. From the origin at row 4, column 2, "R[-1]C[2]" lands on row 3, column 4.
  const AddressCase cases[] = {
      {"A1", Dialect::A1, s1, 0, 0, 0, 0},
      {"$B$3", Dialect::A1, s1, 2, 1, 2, 1},
      {"b3:a1", Dialect::A1, s1, 0, 0, 2, 1},
      {"A:A", Dialect::A1, s1, 0, 0, kMaxRows - 1, 0},
      {"$B:$D", Dialect::A1, s1, 0, 1, kMaxRows - 1, 3},
      {"1:1", Dialect::A1, s1, 0, 0, 0, kMaxCols - 1},
      {"$3:$5", Dialect::A1, s1, 2, 0, 4, kMaxCols - 1},
      {"XFD1048576", Dialect::A1, s1, kMaxRows - 1, kMaxCols - 1, kMaxRows - 1, kMaxCols - 1},
      {"Sheet2!A1", Dialect::A1, FakeContext::kSheet2, 0, 0, 0, 0},
      {"'My Sheet'!A1:B2", Dialect::A1, FakeContext::kMySheet, 0, 0, 1, 1},
      {"'[Book1.xlsx]My Sheet'!$A$2:$B$30", Dialect::A1, FakeContext::kMySheet, 1, 0, 29, 1},
      {"[Book2.xlsx]Data!C3", Dialect::A1, FakeContext::kData, 2, 2, 2, 2},
      {"R1C1", Dialect::R1C1, s1, 0, 0, 0, 0},
      {"R[-1]C[2]", Dialect::R1C1, s1, 3, 4, 3, 4},
      {"RC", Dialect::R1C1, s1, 4, 2, 4, 2},
      {"R2", Dialect::R1C1, s1, 1, 0, 1, kMaxCols - 1},
      {"R", Dialect::R1C1, s1, 4, 0, 4, kMaxCols - 1},
      {"C3", Dialect::R1C1, s1, 0, 2, kMaxRows - 1, 2},
      {"C[-2]:C", Dialect::R1C1, s1, 0, 0, kMaxRows - 1, 2},
      {"R1C1:R2C3", Dialect::R1C1, s1, 0, 0, 1, 2},
      {"[Book2.xlsx]Data!R14C2", Dialect::R1C1, FakeContext::kData, 13, 1, 13, 1},
  };
  for (const auto& c : cases) {
    auto r = parseAddress(c.text, ctx, origin, c.dialect);
    // The two ASSERTs end the test on a failure, because the lines after them dereference the
    // result and index its first area.
    ASSERT_TRUE(r) << c.text;
    ASSERT_EQ(r->areas.size(), 1u) << c.text;
    EXPECT_EQ(r->areas[0], (Area{c.sheet, c.row1, c.col1, c.row2, c.col2})) << c.text;
  }
}

TEST(ParseAddress, ReadsSeveralAreasAndRefusesNonsense) {
  FakeContext ctx;
  auto r = parseAddress("A1:B2, Sheet2!C3", ctx, CellRef{FakeContext::kSheet1, 0, 0});
  ASSERT_TRUE(r);
  ASSERT_EQ(r->areas.size(), 2u);
  EXPECT_EQ(r->areas[1].sheet, FakeContext::kSheet2);
  // Several entries sit just past a limit: XFE is one column too far and row 1048577 one row too
  // far. In the mixed lists each part is readable alone, so the refusal must come from comparing
  // the areas.
  const char* bad[] = {"", "A", "A0", "XFE1", "A1048577", "1:", "Nosuch!A1", "A1:", "A1,",
                       "'My Sheet!A1", "My Sheet!A1", "R0C1", "A1B2", "[Book1.xlsx]!A1",
                       // areas of two workbooks: no range holds them
                       "[Book2.xlsx]Data!B1,R112,C3", "A1,[Book2.xlsx]Data!B1"};
  for (const char* text : bad)
    EXPECT_FALSE(parseAddress(text, ctx, CellRef{FakeContext::kSheet1, 0, 0})) << text;
  // Two areas of the same other workbook are accepted, which shows that the refusals above concern
  // mixing workbooks, not naming a foreign one.
  auto other = parseAddress("[Book2.xlsx]Data!B1, [Book2.xlsx]Data!C3", ctx, CellRef{FakeContext::kSheet1, 0, 0});
  ASSERT_TRUE(other);
  EXPECT_EQ(other->areas.size(), 2u);
  // A relative R1C1 part that leaves the grid.
  EXPECT_FALSE(parseAddress("R[-1]C", ctx, CellRef{FakeContext::kSheet1, 0, 0}, Dialect::R1C1));
}

TEST(FormatAddress, WritesWhatRangeAddressReturns) {
  FakeContext ctx;
  const Area b3c5{FakeContext::kSheet1, 2, 1, 4, 2};
  const Area spaced{FakeContext::kMySheet, 1, 0, 29, 1};
  const Area data{FakeContext::kData, 13, 1, 13, 1};
  const CellRef rel{FakeContext::kSheet1, 0, 0};
  // The options are filled by position, so reordering the fields of AddressOptions would change
  // these cases. The first flag pins rows and the second columns: {true, false} gives "B$3:C$5".
  // The fourth adds workbook and sheet, the fifth the sheet alone, and the last value is the cell
  // that relative R1C1 offsets count from; a zero offset is written without brackets, as in "RC".
  struct Case {
    Area area;
    AddressOptions options;
    const char* text;
  } cases[] = {
      {b3c5, {}, "$B$3:$C$5"},
      {b3c5, {false, false}, "B3:C5"},
      {b3c5, {true, false}, "B$3:C$5"},
      {b3c5, {false, true}, "$B3:$C5"},
      {Area{1, 0, 0, 0, 0}, {}, "$A$1"},
      {Area{1, 0, 2, kMaxRows - 1, 3}, {}, "$C:$D"},
      {Area{1, 4, 0, 4, kMaxCols - 1}, {}, "$5:$5"},
      {b3c5, {true, true, Dialect::R1C1}, "R3C2:R5C3"},
      {b3c5, {false, false, Dialect::R1C1, false, false, rel}, "R[2]C[1]:R[4]C[2]"},
      {Area{1, 0, 0, 0, 0}, {false, false, Dialect::R1C1, false, false, rel}, "RC"},
      {Area{1, 0, 2, kMaxRows - 1, 2}, {true, true, Dialect::R1C1}, "C3"},
      {spaced, {true, true, Dialect::A1, true}, "'[Book1.xlsx]My Sheet'!$A$2:$B$30"},
      {data, {true, true, Dialect::R1C1, true}, "[Book2.xlsx]Data!R14C2"},
      {b3c5, {true, true, Dialect::A1, false, true}, "Sheet1!$B$3:$C$5"},
      {spaced, {true, true, Dialect::A1, false, true}, "'My Sheet'!$A$2:$B$30"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatAddress(c.area, ctx, c.options), c.text) << c.text;
}

TEST(SheetPrefix, QuotesWhenTheHostWould) {
  EXPECT_EQ(sheetPrefix("", "Sheet1"), "Sheet1!");
  EXPECT_EQ(sheetPrefix("", "My Sheet"), "'My Sheet'!");
  EXPECT_EQ(sheetPrefix("", "O'Brien"), "'O''Brien'!");
  EXPECT_EQ(sheetPrefix("", "2019"), "'2019'!");
  // A name that also reads as a cell reference needs quotes, or the text before the exclamation
  // mark would be ambiguous.
  EXPECT_EQ(sheetPrefix("", "A1"), "'A1'!");
  EXPECT_EQ(sheetPrefix("", "R1C1"), "'R1C1'!");
  // R, C and RC are R1C1 references of their own; S is none.
  EXPECT_EQ(sheetPrefix("", "R"), "'R'!");
  EXPECT_EQ(sheetPrefix("", "C"), "'C'!");
  EXPECT_EQ(sheetPrefix("", "RC"), "'RC'!");
  EXPECT_EQ(sheetPrefix("", "S"), "S!");
  EXPECT_EQ(sheetPrefix("", "1st"), "'1st'!");
  EXPECT_EQ(sheetPrefix("", "数据"), "数据!");
  EXPECT_EQ(sheetPrefix("Book1", "Sheet1"), "[Book1]Sheet1!");
  // One pair of quotes encloses workbook and sheet together, even when only the workbook name
  // calls for them.
  EXPECT_EQ(sheetPrefix("My Book.xlsx", "Sheet1"), "'[My Book.xlsx]Sheet1'!");
  std::string wb, sheet;
  // The scan returns the offset just past the exclamation mark, here 11, where "A1" begins, and
  // undoubles the apostrophe in the name.
  EXPECT_EQ(scanSheetPrefix("'O''Brien'!A1", 0, wb, sheet), 11u);
  EXPECT_EQ(sheet, "O'Brien");
}

}  // namespace formula_address_test
}  // namespace platform::formula
