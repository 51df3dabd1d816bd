/*
 * Checks the geometry of charts stacked below a corner cell. ChartAt takes left and top from the
 * cell and derives the width from the height, and ColumnSlot moves that rectangle down by whole
 * heights without changing its size.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/report_chart.h"
#include "core_fixture.h"
#include "platform/sheet/worksheet.h"

namespace core_chart_place_test {

using namespace Dorn_Func;

class ChartPlacement : public core_testing::CoreTest {};

TEST_F(ChartPlacement, ChartsOfTheHouseProportionStandInAColumn) {
  const Range corner = book->worksheets().item(1).range("C4");
  struct Case {
    double height;
    bool whole;
    double wantHeight, wantWidth;
  };
  // 270.3 / 0.618 = 437.38; 270 / 0.618 = 436.89 rounds to 437; 247.5 / 0.618 = 400.49.
  const Case cases[] = {
      {270.3, false, 270.3, 270.3 / 0.618},
      {270.3, true, 270, 437},
      {270.5, true, 270, 437},  // a half goes to the even neighbour
      {247.5, false, 247.5, 247.5 / 0.618},
  };
  for (const Case& c : cases) {
    const ChartPlace first = ChartAt(corner, c.height, c.whole);
    EXPECT_EQ(first.left, corner.left());
    EXPECT_EQ(first.top, corner.top());
    EXPECT_EQ(first.height, c.wantHeight);
    EXPECT_EQ(first.width, c.wantWidth);
    // Slots count from zero, so index 2 is the third: at a height of 270 its top lies 540 below
    // the first.
    const ChartPlace third = ColumnSlot(first, 2);
    EXPECT_EQ(third.top, first.top + 2 * first.height);
    EXPECT_EQ(third.left, first.left);
    EXPECT_EQ(third.width, first.width);
    EXPECT_EQ(third.height, first.height);
  }
  // Checked at compile time, so ChartWidth has to stay constexpr for this to build.
  static_assert(ChartWidth(61.8) == 61.8 / 0.618);
}

}  // namespace core_chart_place_test
