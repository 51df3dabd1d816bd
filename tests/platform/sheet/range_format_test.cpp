// The range hands its formats, validation, comments, merges and geometry to the sheet's
// stores; these tests check the wiring, the stores test themselves.

#include <gtest/gtest.h>

#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_range_format_test {

using formula::Value;
using testing::WorkbookTest;

using RangeFormatTest = WorkbookTest;

TEST_F(RangeFormatTest, FormatsReachEveryAreaAndClearFormatsResets) {
  Range r = at("A1:B2,D4");
  r.font().setBold(true);
  r.interior().setColorIndex(34);
  r.setNumberFormat("0.00%");
  r.setHorizontalAlignment(xlRight);
  EXPECT_EQ(at("D4").font().bold(), std::optional<bool>(true));
  EXPECT_EQ(at("B2").interior().colorIndex(), std::optional<std::int32_t>(34));
  EXPECT_EQ(at("A1:B2").horizontalAlignment(), std::optional<std::int32_t>(xlRight));
  EXPECT_EQ(at("A1:C1").font().bold(), std::nullopt);  // the cells differ
  put("A1", 0.5);
  EXPECT_EQ(at("A1").text(), "50.00%");
  r.borders(xlEdgeLeft).setLineStyle(xlContinuous);
  EXPECT_EQ(at("A1").borders(xlEdgeLeft).lineStyle(), std::optional<std::int32_t>(xlContinuous));
  at("A1:B2").clearFormats();
  EXPECT_EQ(at("A1").numberFormat(), std::optional<std::string>("General"));
  EXPECT_EQ(num("A1"), 0.5);  // contents stay
  at("D4").clear();
  EXPECT_EQ(at("D4").font().bold(), std::optional<bool>(false));
}

// The local notation of a date-time format: months before the day, minutes after the hour,
// as the control charts' date cells show them.
TEST_F(RangeFormatTest, NumberFormatLocalReadsAndWritesTheLocaleNotation) {
  put("A1", 45000.5 + 7.0 / 1440);  // 2023-03-15 12:07
  at("A1").setNumberFormatLocal("yy-m-d h:m");
  EXPECT_EQ(at("A1").numberFormatLocal(), std::optional<std::string>("yy-m-d h:m"));
  EXPECT_EQ(at("A1").numberFormat(), std::optional<std::string>("yy-m-d h:m"));
  EXPECT_EQ(at("A1").text(), "23-3-15 12:7");
  put("A2", 0.0);  // no date: the serial 0 in the same format
  at("A2").setNumberFormatLocal("yy-m-d h:m");
  EXPECT_EQ(at("A2").text(), "00-1-0 0:0");
}

TEST_F(RangeFormatTest, ValidationCommentsAndMerges) {
  at("B2:B5").validation().add(xlValidateDecimal, std::nullopt, xlBetween, "0", "1");
  EXPECT_EQ(at("B3").validation().type(), xlValidateDecimal);
  EXPECT_EQ(at("B3").validation().formula2(), "1");
  at("C1").addComment("check this");
  ASSERT_NE(at("C1").comment(), nullptr);
  EXPECT_EQ(at("C1").comment()->author, "User");
  EXPECT_THROW(at("C1").addComment("again"), HostError);
  put("E1", 1.0);
  put("F1", 2.0);
  at("E1:F2").merge();
  EXPECT_EQ(at("F2").mergeArea().address(), "$E$1:$F$2");
  EXPECT_TRUE(get("F1").isEmpty());  // merging keeps the top-left value only
  EXPECT_EQ(num("E1"), 1);
  // Inserting rows moves them all.
  at("1:1").insert();
  EXPECT_EQ(at("B4").validation().type(), xlValidateDecimal);
  ASSERT_NE(at("C2").comment(), nullptr);
  EXPECT_EQ(at("E2").mergeArea().address(), "$E$2:$F$3");
}

TEST_F(RangeFormatTest, GeometryInPointsAndAutoFit) {
  EXPECT_DOUBLE_EQ(at("A1").height(), 12.75);
  EXPECT_DOUBLE_EQ(sheet.standardHeight(), 12.75);
  EXPECT_DOUBLE_EQ(at("A1").width(), 48);
  EXPECT_DOUBLE_EQ(at("C5").left(), 96);
  EXPECT_DOUBLE_EQ(at("C5").top(), 4 * 12.75);
  at("B:B").setColumnWidth(20);
  EXPECT_EQ(at("B1").columnWidth(), std::optional<double>(20));
  put("A1", "a rather long label that needs room");
  const double before = at("A1").width();
  at("A1:A3").columns().autoFit();
  EXPECT_GT(at("A1").width(), before);
  EXPECT_THROW(at("A1:A3").autoFit(), HostError);
}

}  // namespace sheet_range_format_test
}  // namespace platform::sheet
