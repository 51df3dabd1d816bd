#include <gtest/gtest.h>

#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_range_address_test {

using testing::WorkbookTest;

using RangeAddressTest = WorkbookTest;

TEST_F(RangeAddressTest, AddressForms) {
  book.worksheets().item(2).setName("My Data");
  Worksheet& quoted = book.worksheets().item(2);
  struct Case {
    Worksheet* ws;
    const char* range;
    bool rowAbs, colAbs;
    std::int32_t style;
    bool external;
    const char* expected;
  } cases[] = {
      {&sheet, "B3", true, true, xlA1, false, "$B$3"},
      {&sheet, "B3", false, false, xlA1, false, "B3"},
      {&sheet, "B3", true, false, xlA1, false, "B$3"},
      {&sheet, "B3", false, true, xlA1, false, "$B3"},
      {&sheet, "AB7", true, false, xlA1, false, "AB$7"},
      {&sheet, "A1:C10", true, true, xlA1, false, "$A$1:$C$10"},
      {&sheet, "A1:C10", true, true, xlR1C1, false, "R1C1:R10C3"},
      {&sheet, "A1:C10", true, true, xlA1, true, "[Book1]Sheet1!$A$1:$C$10"},
      {&sheet, "A:A", true, true, xlA1, false, "$A:$A"},
      {&sheet, "3:5", true, true, xlA1, false, "$3:$5"},
      {&sheet, "A1,C3:D4", true, true, xlA1, false, "$A$1,$C$3:$D$4"},
      {&sheet, "XFD1048576", true, true, xlA1, false, "$XFD$1048576"},
      {&quoted, "A1:B2", true, true, xlA1, true, "'[Book1]My Data'!$A$1:$B$2"},
      {&quoted, "A1", true, true, xlR1C1, true, "'[Book1]My Data'!R1C1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.ws->range(c.range).address(c.rowAbs, c.colAbs, c.style, c.external), c.expected)
        << c.range;
  // Relative R1C1 counts from RelativeTo.
  AddressStyle rel;
  rel.rowAbsolute = rel.columnAbsolute = false;
  rel.referenceStyle = xlR1C1;
  rel.relativeTo = formula::CellRef{sheet.id(), 0, 0};
  EXPECT_EQ(at("C3").address(rel), "R[2]C[2]");
}

TEST_F(RangeAddressTest, RangeTextResolution) {
  EXPECT_EQ(app.range("Sheet2!B2").worksheet().name(), "Sheet2");
  EXPECT_EQ(app.range("a1:b10").address(), "$A$1:$B$10");
  EXPECT_EQ(app.range("A1:B10 B5:D8").address(), "$B$5:$B$8");  // the space intersects
  EXPECT_EQ(app.range("[Book1]Sheet3!C1").worksheet().name(), "Sheet3");
  EXPECT_EQ(app.range("'[Book1.xlsx]Sheet3'!C1").worksheet().name(), "Sheet3");  // not yet saved
  for (const char* bad : {"", "A0", "NoSheet!A1", "A1:B10 C1:D5", "Hello", "=A1", "1A"})
    EXPECT_THROW(app.range(bad), HostError) << bad;
  EXPECT_THROW(sheet.range("Sheet2!A1"), HostError);  // another sheet's range from this sheet
}

TEST_F(RangeAddressTest, OffsetResizeRowsColumnsCells) {
  Range r = at("B2:D5");
  EXPECT_EQ(r.offset(1, 0).resize(3, 3).address(), "$B$3:$D$5");
  EXPECT_EQ(r.rows().count(), 4);
  EXPECT_EQ(r.columns().count(), 3);
  EXPECT_EQ(r.count(), 12);
  EXPECT_EQ(r.row(), 2);
  EXPECT_EQ(r.column(), 2);
  EXPECT_EQ(r.cells(2, 3).address(), "$D$3");
  EXPECT_EQ(r.cells(6, 1).address(), "$B$7");  // Cells may reach outside the range
  EXPECT_EQ(r.item(4).address(), "$B$3");
  EXPECT_EQ(r.rows(2).address(), "$B$3:$D$3");
  EXPECT_EQ(r.columns().item(3).address(), "$D$2:$D$5");
  EXPECT_EQ(r.entireRow().address(), "$2:$5");
  EXPECT_EQ(r.entireColumn().address(), "$B:$D");
  EXPECT_EQ(r.resize(1, 1).address(false, false), "B2");
  EXPECT_THROW(r.offset(-2, 0), HostError);
  EXPECT_THROW(r.resize(0, 1), HostError);
  EXPECT_THROW(at("A1048576").offset(1, 0), HostError);
  Range multi = at("A1:A2,C1:C3");
  EXPECT_EQ(multi.areaCount(), 2u);
  EXPECT_EQ(multi.count(), 5);
  EXPECT_EQ(multi.areas(2).address(), "$C$1:$C$3");
}

TEST_F(RangeAddressTest, IntersectAndUnion) {
  auto i = app.intersect(at("A1:B10"), at("B5:D8"));
  ASSERT_TRUE(i);
  EXPECT_EQ(i->address(), "$B$5:$B$8");
  EXPECT_FALSE(app.intersect(at("A1:A10"), at("B1:D5")));
  EXPECT_THROW(app.intersect(at("A1"), book.worksheets().item(2).range("A1")), HostError);
  Range u = app.unionOf(at("A1:A3"), at("C1"));
  EXPECT_EQ(u.address(), "$A$1:$A$3,$C$1");
  EXPECT_EQ(u.count(), 4);
}

TEST_F(RangeAddressTest, CurrentRegionAndEnd) {
  // A block B2:D5 with a hole at C3, a diagonal neighbour at E6 and a far cell at B9.
  for (const char* a : {"B2", "C2", "D2", "B3", "D3", "B4", "C4", "D4", "B5", "C5", "D5", "E6", "B9"})
    put(a, 1.0);
  EXPECT_EQ(at("C3").currentRegion().address(), "$B$2:$E$6");
  EXPECT_EQ(at("B9").currentRegion().address(), "$B$9");
  EXPECT_EQ(at("H20").currentRegion().address(), "$H$20");
  struct Case {
    const char* from;
    std::int32_t dir;
    const char* to;
  } cases[] = {
      {"B2", xlDown, "$B$5"},   {"B5", xlDown, "$B$9"},       {"B9", xlDown, "$B$1048576"},
      {"B9", xlUp, "$B$5"},     {"B5", xlUp, "$B$2"},         {"B2", xlUp, "$B$1"},
      {"B2", xlToRight, "$D$2"}, {"D2", xlToRight, "$XFD$2"}, {"A2", xlToRight, "$B$2"},
      {"D2", xlToLeft, "$B$2"}, {"B2", xlToLeft, "$A$2"},     {"A1", xlUp, "$A$1"},
      {"C1", xlDown, "$C$2"},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.from).end(c.dir).address(), c.to) << c.from;
}

TEST_F(RangeAddressTest, SpecialCells) {
  put("A1", 1.0);
  put("A2", "text");
  put("B1", formula::Value::boolean(true));
  formula("B2", "=A1*2");
  formula("C3", "=A2&\"!\"");
  EXPECT_EQ(at("A1").specialCells(xlCellTypeLastCell).address(), "$C$3");
  EXPECT_EQ(at("A1").specialCells(xlCellTypeConstants).address(), "$A$1:$A$2,$B$1");
  EXPECT_EQ(at("A1").specialCells(xlCellTypeConstants, xlNumbers).address(), "$A$1");
  EXPECT_EQ(at("A1").specialCells(xlCellTypeConstants, xlTextValues).address(), "$A$2");
  EXPECT_EQ(at("A1").specialCells(xlCellTypeFormulas).address(), "$B$2,$C$3");
  EXPECT_EQ(at("A1").specialCells(xlCellTypeFormulas, xlTextValues).address(), "$C$3");
  EXPECT_EQ(at("A1").specialCells(xlCellTypeBlanks).address(), "$C$1:$C$2,$A$3:$B$3");
  EXPECT_THROW(at("A1:A2").specialCells(xlCellTypeFormulas), HostError);  // "No cells were found."
}

}  // namespace sheet_range_address_test
}  // namespace platform::sheet
