#include <gtest/gtest.h>

#include "platform/formula/reference.h"
#include "platform/sheet/geometry.h"

namespace platform::sheet {
namespace sheet_geometry_test {

using formula::kMaxCols;
using formula::kMaxRows;

Font font(const char* name, double size, bool bold = false) {
  Font f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  return f;
}

TEST(Geometry, StandardSizesAndPositions) {
  SheetGeometry g;
  EXPECT_EQ(font_metrics::maxDigitWidthPixels(Font{}), 7);  // Arial 10's digits
  EXPECT_DOUBLE_EQ(g.columnWidth(0), 8.43);
  EXPECT_DOUBLE_EQ(g.width(0, 0), 48);
  EXPECT_DOUBLE_EQ(g.rowHeight(0), 12.75);
  EXPECT_DOUBLE_EQ(g.left(2), 96);
  EXPECT_DOUBLE_EQ(g.top(999), 999 * 12.75);
  EXPECT_DOUBLE_EQ(g.top(kMaxRows - 1), (kMaxRows - 1) * 12.75);
  EXPECT_DOUBLE_EQ(g.height(3, 5), 3 * 12.75);
  EXPECT_TRUE(g.columnSpans().empty());
  EXPECT_TRUE(g.rowSpans().empty());
}

// Widths snap to whole pixels of the standard font, as the host's do.
TEST(Geometry, WidthsAndHeightsSnapToPixels) {
  struct Case {
    double set, width, points;
  } cases[] = {{1, 1, 9},       {8.43, 8.43, 48},  {10, 10, 56.25}, {10.5, 10.57, 59.25},
               {0.5, 0.5, 4.5}, {255, 255, 1342.5}};
  for (const auto& c : cases) {
    SheetGeometry g;
    g.setColumnWidth(2, 2, c.set);
    EXPECT_DOUBLE_EQ(g.columnWidth(2), c.width) << c.set;
    EXPECT_DOUBLE_EQ(g.width(2, 2), c.points) << c.set;
  }
  SheetGeometry g;
  g.setRowHeight(4, 4, 13);  // 17.33 pixels: 17
  EXPECT_DOUBLE_EQ(g.rowHeight(4), 12.75);
  g.setRowHeight(4, 4, 30);
  EXPECT_DOUBLE_EQ(g.rowHeight(4), 30);
  EXPECT_TRUE(g.rowHeightIsCustom(4));
  EXPECT_DOUBLE_EQ(g.top(5), 4 * 12.75 + 30);
}

TEST(Geometry, HiddenAndRefused) {
  SheetGeometry g;
  g.setColumnWidth(1, 1, 20);
  g.setColumnWidth(1, 1, 0);  // hides, keeping the width
  EXPECT_TRUE(g.columnHidden(1));
  EXPECT_EQ(g.columnWidth(1), 0);
  EXPECT_DOUBLE_EQ(g.left(2), 48);
  g.setColumnHidden(1, 1, false);
  EXPECT_DOUBLE_EQ(g.columnWidth(1), 20);
  g.setRowHidden(0, 9, true);
  EXPECT_EQ(g.rowHeight(3), 0);
  EXPECT_EQ(g.top(10), 0);

  try {
    g.setColumnWidth(0, 0, 256);
    ADD_FAILURE();
  } catch (const FormatError& e) {
    EXPECT_STREQ(e.what(), "Unable to set the ColumnWidth property of the Range class");
  }
  try {
    g.setRowHeight(0, 0, -1);
    ADD_FAILURE();
  } catch (const FormatError& e) {
    EXPECT_STREQ(e.what(), "Unable to set the RowHeight property of the Range class");
  }
}

TEST(Geometry, RunsKeepLargeSheetsSmall) {
  SheetGeometry g;
  g.setColumnWidth(0, kMaxCols - 1, 3);  // every column
  g.setRowHeight(0, kMaxRows - 1, 15);   // every row
  EXPECT_EQ(g.runCount(), 2u);
  EXPECT_DOUBLE_EQ(g.left(kMaxCols - 1), (kMaxCols - 1) * 26 * 0.75);  // 3 chars: 26 px
  for (int r = 0; r < 1000; r += 2) g.setRowHeight(r, r, 30);
  EXPECT_DOUBLE_EQ(g.top(1000), 500 * 30 + 500 * 15);
  EXPECT_EQ(g.rowHeight(0, 1), std::nullopt);
  EXPECT_EQ(g.rowHeight(2000, 3000), 15);
  for (int r = 0; r < 1000; r += 2) g.setRowHeight(r, r, 15);
  EXPECT_EQ(g.runCount(), 2u);
}

// Row heights of the host for text in these fonts (fitted rows): Arial 10 is the standard
// 12.75, Arial 8 and 9 give 11.25 and 12, Arial 12 gives 15.75 and 宋体 12 gives 14.25, the
// Chinese host's standard row.
TEST(Geometry, RowFitFollowsTheFont) {
  struct Case {
    const char* name;
    double size, points;
  } cases[] = {{"Arial", 10, 12.75}, {"Arial", 8, 11.25}, {"Arial", 9, 12},
               {"Arial", 12, 15.75}, {"宋体", 12, 14.25}, {"SimSun", 12, 14.25}};
  for (const auto& c : cases) {
    SheetGeometry g;
    g.setRowHeight(3, 3, 40);
    g.autoFitRows(0, 10, {{3, 0, "Mean", font(c.name, c.size)}});
    EXPECT_DOUBLE_EQ(g.rowHeight(3), c.points) << c.name << " " << c.size;
    EXPECT_FALSE(g.rowHeightIsCustom(3));
    EXPECT_DOUBLE_EQ(g.rowHeight(4), 12.75);  // no text: the standard height
  }

  SheetGeometry g;
  g.setColumnWidth(0, 0, 10);  // 75 pixels, 70 for text: one word a line
  SheetGeometry::CellText wrapped{2, 0, "Half Interval Length", font("Arial", 10)};
  wrapped.wrapText = true;
  g.autoFitRows(2, 2, {wrapped});
  EXPECT_DOUBLE_EQ(g.rowHeight(2), (3 * 15 + 2) * 0.75);  // three lines of 15 pixels
}

TEST(Geometry, ColumnFitFollowsTheText) {
  SheetGeometry g;
  g.autoFitColumns(0, 3,
                   {{0, 0, "12345678", font("Arial", 10)},  // 8 digits as drawn: 58 px
                    {5, 1, "描述统计", font("宋体", 9)},    // 4 x 12 px
                    {1, 1, "Count", font("宋体", 9)},       // 5 x 6 px, narrower
                    {0, 2, "Descriptive statistics", font("Arial", 8)},
                    {0, 5, "outside the columns", font("Arial", 8)}});
  // Arial 10's digits are 1139/2048 of its 13-pixel em: 7 pixels each where advances are whole
  // (the width unit), 57.8 for eight where they are fractional, as the desktop draws them.
  EXPECT_DOUBLE_EQ(g.columnWidth(0), 8.29);  // (58 + 5 - 5) / 7
  EXPECT_DOUBLE_EQ(g.columnWidth(1), 6.86);  // (48 + 5 - 5) / 7
  EXPECT_GT(g.columnWidth(2), 10);
  EXPECT_LT(g.columnWidth(2), 20);
  EXPECT_DOUBLE_EQ(g.columnWidth(3), 8.43);  // no text: unchanged
  EXPECT_DOUBLE_EQ(g.columnWidth(5), 8.43);

  // Bold text is wider; a long text stops at the widest column.
  EXPECT_GT(font_metrics::textWidthPixels("Descriptive statistics", font("Arial", 8, true)),
            font_metrics::textWidthPixels("Descriptive statistics", font("Arial", 8)));
  g.autoFitColumns(4, 4, {{0, 4, std::string(3000, 'W'), font("Arial", 10)}});
  EXPECT_DOUBLE_EQ(g.columnWidth(4), 255);
  // A cell's left and right border lines take room from its text.
  g.autoFitColumns(6, 6, {{0, 6, "12345678", font("Arial", 10), false, 2}});
  EXPECT_DOUBLE_EQ(g.columnWidth(6), 8.57);  // (58 + 5 + 2 - 5) / 7
}

TEST(Geometry, InsertedRowsTakeTheHeightAbove) {
  SheetGeometry g;
  g.setRowHeight(2, 2, 30);
  g.shift(true, 3, 2);
  EXPECT_DOUBLE_EQ(g.rowHeight(3), 30);
  EXPECT_DOUBLE_EQ(g.rowHeight(4), 30);
  EXPECT_DOUBLE_EQ(g.rowHeight(5), 12.75);
  g.shift(true, 2, -3);
  EXPECT_DOUBLE_EQ(g.rowHeight(2), 12.75);
  EXPECT_TRUE(g.rowSpans().empty());
  g.setColumnWidth(0, 0, 1);
  g.shift(false, 0, 1);  // at the left edge the new column takes the one after it
  EXPECT_DOUBLE_EQ(g.columnWidth(0), 1);
  EXPECT_DOUBLE_EQ(g.columnWidth(1), 1);
  ASSERT_EQ(g.columnSpans().size(), 1u);
  EXPECT_EQ(g.columnSpans()[0].last, 1);
}

}  // namespace sheet_geometry_test
}  // namespace platform::sheet
