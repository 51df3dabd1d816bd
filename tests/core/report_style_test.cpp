#include "core/report_style.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace core_report_style_test {

using namespace Dorn_Func;
using namespace platform::sheet;
using platform::formula::Value;

class ReportStyle : public core_testing::CoreTest {
 protected:
  Range at(const char* address) { return book->worksheets().item(1).range(address); }
  std::optional<std::int32_t> line(const char* address, std::int32_t edge) {
    return at(address).borders(edge).lineStyle();
  }
};

TEST_F(ReportStyle, ResetGivesTheBaseStyleOfTheLanguage) {
  struct Case {
    std::int32_t lang;
    const char* font;
    double size;
  } cases[] = {{2052, "宋体", 9}, {1033, "Arial", 8}, {0, "Arial", 8}};
  for (const auto& c : cases) {
    Range block = at("B2:D5");
    block.setValue(Value(7.0));
    block.font().setBold(true);
    block.font().setColor(255);
    block.interior().setColorIndex(6);
    block.setNumberFormat("0.00");
    block.setHorizontalAlignment(xlCenter);
    DrawTableGrid(block, true, true);

    EXPECT_TRUE(ResetOutputStyle(block, c.lang));
    EXPECT_EQ(block.value(), Value());
    EXPECT_EQ(block.font().name(), c.font);
    EXPECT_EQ(block.font().size(), c.size);
    EXPECT_EQ(block.font().bold(), false);
    EXPECT_EQ(block.font().italic(), false);
    EXPECT_EQ(block.font().underline(), xlUnderlineStyleNone);
    EXPECT_EQ(block.font().colorIndex(), xlColorIndexAutomatic);
    EXPECT_EQ(block.interior().colorIndex(), xlColorIndexNone);
    EXPECT_EQ(block.numberFormat(), "General");
    EXPECT_EQ(block.horizontalAlignment(), xlGeneral);
    for (auto edge : {xlEdgeLeft, xlEdgeTop, xlInsideHorizontal, xlInsideVertical})
      EXPECT_EQ(block.borders(edge).lineStyle(), xlLineStyleNone) << edge;
  }
  EXPECT_FALSE(ResetOutputStyle(std::nullopt, 1033));
}

TEST_F(ReportStyle, TableGridFollowsItsTwoFlags) {
  struct Case {
    bool v, h;
  } cases[] = {{true, true}, {false, false}, {true, false}, {false, true}};
  for (const auto& c : cases) {
    ResetOutputStyle(at("A1:C5"), 1033);
    EXPECT_TRUE(DrawTableGrid(at("A1:C5"), c.v, c.h));
    for (auto edge : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight})
      EXPECT_EQ(line("A1:C5", edge), xlContinuous);
    EXPECT_EQ(line("A1:C5", xlInsideVertical), c.v ? xlContinuous : xlLineStyleNone);
    EXPECT_EQ(line("A1:C5", xlInsideHorizontal), c.h ? xlContinuous : xlLineStyleNone);
  }
  EXPECT_FALSE(DrawTableGrid(std::nullopt, true, true));
}

TEST_F(ReportStyle, SingleCellAndSingleLineGetOnlyWhatTheyHave) {
  EXPECT_TRUE(DrawTableGrid(at("E1"), true, true));
  for (auto edge : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) EXPECT_EQ(line("E1", edge), xlContinuous);
  EXPECT_EQ(line("E2", xlEdgeTop), xlContinuous);  // the shared edge, seen from below
  EXPECT_EQ(line("E2", xlEdgeBottom), xlLineStyleNone);
  EXPECT_TRUE(DrawTableGrid(at("G1:G4"), true, false));
  EXPECT_EQ(line("G1:G4", xlInsideHorizontal), xlLineStyleNone);
}

TEST_F(ReportStyle, HighlightFrameIsRedDoubleAndOutlineThinAutomatic) {
  DrawTableGrid(at("A1:D10"), true, true);
  EXPECT_TRUE(DrawHighlightFrame(at("A1:D10")));
  for (auto edge : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
    EXPECT_EQ(line("A1:D10", edge), xlDouble);
    EXPECT_EQ(at("A1:D10").borders(edge).color(), 255);
  }
  EXPECT_EQ(line("A1:D10", xlInsideVertical), xlContinuous);

  EXPECT_TRUE(DrawOutline(at("F1:H4")));
  for (auto edge : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
    EXPECT_EQ(line("F1:H4", edge), xlContinuous);
    EXPECT_EQ(at("F1:H4").borders(edge).weight(), xlThin);
    EXPECT_EQ(at("F1:H4").borders(edge).colorIndex(), xlColorIndexAutomatic);
  }
  EXPECT_EQ(line("F1:H4", xlInsideVertical), xlLineStyleNone);
  EXPECT_FALSE(DrawHighlightFrame(std::nullopt));
  EXPECT_FALSE(DrawOutline(std::nullopt));
}

TEST_F(ReportStyle, ResetStopsAtARefusedStep) {
  book->worksheets().item(1).protect();
  EXPECT_FALSE(ResetOutputStyle(at("A1:B2"), 1033));
}

}  // namespace core_report_style_test
