/*
 * Drives the dot scale dialog through its controls and checks what it leaves on the sheet. The
 * fixture puts ten readings under a heading in column A, and a helper opens the dialog on them,
 * sets boxes and presses OK. The tests then read the table written from C1, the chart and the
 * recorded messages. Answers to questions have to be queued before OK is pressed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analyses/descriptive/frmDescStatDotScale.h"
#include "core/range_checks.h"
#include "desc_fixture.h"
#include "host/dialogs.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/sheet/constants.h"

namespace descriptive_dot_scale_test {

using desc_testing::DescTest;
using Dorn_DescStat::frmDescStatDotScale;
using platform::forms::TextBox;

class DotScaleTest : public DescTest {
 protected:
  // Unsorted and with ties (5 four times, 3 twice), so both the sorting and the stacking of equal
  // values are exercised.
  void SetUp() override { column("A1", "x", {5, 3, 7, 5, 5, 9, 1, 5, 8, 3}); }
  // Entries are applied in the order given, after the dialog opens and before OK. The form is
  // returned so that a test can ask whether it is still loaded.
  std::unique_ptr<frmDescStatDotScale> run(const std::vector<std::pair<std::string, std::string>>& entries) {
    auto form = open<frmDescStatDotScale>("A1:A11");
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }
};

TEST_F(DotScaleTest, OpensOnTheSelection) {
  auto form = open<frmDescStatDotScale>("A1:A11");
  EXPECT_EQ(form->caption(), "Dot Scale Diagram");
  EXPECT_EQ(form->get<TextBox>("txtDataRange").text(), "$A$1:$A$11");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$C$1");
  form->control("chkLabel").setFocus();
  form->get<TextBox>("txtDataRange").setText("");
  form->userClick("cmdOK");
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Data range is error!");
  EXPECT_TRUE(TavoxStat::HasDialogFactory("frmDescStatDotScale"));
}

// Statistics from R: x <- c(5,3,7,5,5,9,1,5,8,3); mean(x); median(x);
// quantile(x, c(.25,.75), type=7); sd(x); mean(x) -+ qt(.975,9)*sd(x)/sqrt(10)
TEST_F(DotScaleTest, SortedDataStackedHeightsAndStatistics) {
  run({{"chkIncludeFormula", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const double sorted[] = {1, 3, 3, 5, 5, 5, 5, 7, 8, 9};
  const double height[] = {1, 1.025, 1, 1.075, 1.05, 1.025, 1, 1, 1, 1};
  // The ten readings occupy rows 4 to 13, hence the offset of 4.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(number("C" + std::to_string(i + 4)), sorted[i]);
    EXPECT_NEAR(number("D" + std::to_string(i + 4)), height[i], 1e-12) << i;
  }
  // The equal values of the sorted column run from the first match to the last.
  EXPECT_EQ(data->range("D4").formula(), "=(MATCH(C4,$C$4:$C$13,1)-1)*0.025+1");
  // For C5 = 3 the last match is 3 and the first is 2, giving 1.025; row 5 is itself position 2,
  // so nothing is taken off. Row 6 is position 3, loses 0.025 and ends at 1. The first of a run of
  // ties is thus the highest.
  EXPECT_EQ(data->range("D5").formula(),
            "=(MATCH(C5,$C$4:$C$13,1)-MATCH(C5,$C$4:$C$13,0))*0.025+1-((ROW(C5)-ROW($C$4)+1-MATCH(C5,$C$4:$C$13,0))*0.025)");
  EXPECT_EQ(data->range("E6").formula(), "=$E$5");
  EXPECT_EQ(data->range("E22").formula(), "=$E$5-$E$17*2");
  // The quartiles interpolate: 0.25 * 9 = 2.25 steps into the sorted data gives 3 + 0.25 * 2 =
  // 3.5.
  const std::pair<const char*, double> stats[] = {
      {"E5", 5.1}, {"E8", 5}, {"E11", 3.5}, {"E14", 6.5}, {"E17", 2.42441287279576},
      {"E19", 5.1 - 2.42441287279576}, {"E26", 5.1 + 3 * 2.42441287279576},
      {"E28", 3.36567950852138}, {"E31", 6.83432049147862}, {"E32", 6.83432049147862}, {"F32", 1.05},
  };
  for (auto [cell, expected] : stats) EXPECT_NEAR(number(cell), expected, 1e-12) << cell;
  EXPECT_EQ(data->range("C1").text(), "Calculation Table");

  auto& object = data->chartObjects().Item("TavoxStat_DotScaleChart");
  EXPECT_EQ(object.Width(), 450);
  EXPECT_EQ(object.Height(), 280);
  EXPECT_DOUBLE_EQ(object.Left(), data->range("G1").left());
  auto& cht = object.Chart();
  EXPECT_EQ(cht.ChartType(), -4169);
  ASSERT_EQ(cht.SeriesCollection().Count(), 10);
  EXPECT_EQ(cht.SeriesCollection(1).Name(), "=\"Data\"");
  EXPECT_EQ(cht.SeriesCollection(1).XValues().formula(), "='Data'!R4C3:R13C3");
  EXPECT_EQ(cht.SeriesCollection(1).Values().formula(), "='Data'!R4C4:R13C4");
  // E31 and E32 both hold the upper confidence limit, so x stays constant along this series.
  EXPECT_EQ(cht.SeriesCollection(10).XValues().formula(), "='Data'!R31C5:R32C5");
  EXPECT_EQ(cht.SeriesCollection(3).Border().ColorIndex(), 10);
  EXPECT_EQ(cht.SeriesCollection(3).Border().Weight(), 4);
}

TEST_F(DotScaleTest, FrozenWithoutFormulasAndRefusedOverData) {
  run({{"chkIncludeFormula", "0"}});
  EXPECT_FALSE(data->range("E5").hasFormula());
  EXPECT_NEAR(number("E5"), 5.1, 1e-12);
  // The first run has filled the target, so the second one must ask; the refusal has to leave the
  // dialog open.
  ui.addAnswer("No");
  auto form = run({});
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
}

// A text among the readings is refused naming its cell before anything is written, not
// shown as an error of the run: the dialog stays open, with calculation automatic again.
TEST_F(DotScaleTest, ATextAmongTheReadingsIsRefusedByItsCell) {
  // Replaces the fifth reading, since A1 holds the heading.
  data->range("A6").setValue(platform::formula::Value("4,9"));
  auto form = run({});
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(ui.records().back().title, "^_^");
  EXPECT_EQ(messages().back(), "Cell $A$6 is not a number!");
  EXPECT_TRUE(form->isLoaded());
  // The block starts at the target cell C1, so even the table's title would be counted.
  EXPECT_EQ(Dorn_Func::WorksheetCountA(data->range("C1:H40")), 0);
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
}

}  // namespace descriptive_dot_scale_test
