/*
 * Checks conditional formats that are added and removed by area and looked up by cell, styled
 * through the condition that add or item returns, and refused for bad arguments or a fourth
 * condition on a cell.
 */
#include <gtest/gtest.h>

#include "platform/sheet/conditional_format.h"

namespace platform::sheet {
namespace sheet_format_conditions_test {

Area area(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
  return Area{0, r1, c1, r2, c2};
}

// The regression reports' highlight: delete, add "equal to the maximum cell", style the font.
TEST(FormatConditions, DeleteAddAndStyle) {
  ConditionalFormatStore s;
  Area coefficients = area(5, 3, 9, 3);
  s.remove({coefficients});
  FormatCondition& c = s.add({coefficients}, xlCellValue, xlEqual, "=$D$11");
  c.setFontBold(true);
  c.setFontItalic(true);
  c.setFontColor(16711680);
  EXPECT_EQ(s.count(7, 3), 1u);
  EXPECT_EQ(s.count(10, 3), 0u);
  // A cell's conditions are numbered from 1, so number 2 is refused below.
  FormatCondition& again = s.item(5, 3, 1);
  EXPECT_EQ(again.op, xlEqual);
  EXPECT_EQ(again.formula1, "=$D$11");
  EXPECT_EQ(again.format.bold, true);
  EXPECT_EQ(again.format.fontColor->colorIndex(), 5);
  EXPECT_FALSE(again.format.interiorColor.has_value());
  EXPECT_THROW(s.item(5, 3, 2), FormatError);

  s.item(5, 3, 1).setFontColorIndex(3);
  // The colour set through D6 is read through D10, as both cells share one condition; index 3
  // reads as red, 255.
  EXPECT_EQ(s.item(9, 3, 1).format.fontColor->value, 255);

  // A second run deletes and adds again: still one condition per cell.
  s.remove({coefficients});
  s.add({coefficients}, xlExpression, std::nullopt, "=ABS(D6)=$D$11");
  EXPECT_EQ(s.count(6, 3), 1u);
  EXPECT_EQ(s.item(6, 3, 1).type, xlExpression);
  EXPECT_EQ(s.all().size(), 1u);
}

TEST(FormatConditions, RefusalsAndTheLimitOfThree) {
  ConditionalFormatStore s;
  EXPECT_THROW(s.add({area(0, 0, 0, 0)}, 3, xlEqual, "=1"), FormatError);
  EXPECT_THROW(s.add({area(0, 0, 0, 0)}, xlCellValue, xlEqual), FormatError);
  // xlBetween needs two formulas.
  EXPECT_THROW(s.add({area(0, 0, 0, 0)}, xlCellValue, xlBetween, "=1"), FormatError);
  EXPECT_THROW(s.add({area(0, 0, 0, 0)}, xlCellValue, 9, "=1"), FormatError);

  s.add({area(0, 0, 9, 0)}, xlCellValue, xlGreater, "=1");
  s.add({area(5, 0, 5, 5)}, xlCellValue, xlLess, "=0");
  s.add({area(0, 0, 5, 0)}, xlCellValue, xlBetween, "=0", "=1");
  EXPECT_EQ(s.count(5, 0), 3u);
  // A7 has room, but A6 already has three conditions, so the add is refused. The count of two for
  // A7 below shows that nothing of it stayed there.
  EXPECT_THROW(s.add({area(5, 0, 6, 0)}, xlCellValue, xlEqual, "=2"), FormatError);
  s.add({area(6, 0, 7, 0)}, xlCellValue, xlEqual, "=2");  // only two conditions there
  EXPECT_EQ(s.count(6, 0), 2u);

  s.remove({area(0, 0, 9, 0)});
  EXPECT_EQ(s.count(5, 0), 0u);
  // Removing from A1:A10 takes A6 out of the condition on A6:F6 but leaves it on the other cells.
  EXPECT_EQ(s.count(5, 3), 1u);
}

}  // namespace sheet_format_conditions_test
}  // namespace platform::sheet
