// The normal probability, Q-Q and P-P plots through their dialogs: the tables against SciPy,
// the worked formulas, names and series texts, how the data are read (label line, grouping,
// empty cells), another target sheet, and the refusals that leave the sheet untouched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/typed_entry.h"
#include "dist_fixture.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"

namespace distributions_plots_test {

using dist_testing::DistTest;
using platform::formula::Value;
namespace ch = platform::chart;

// The sample of reference_values.py and SciPy's answers: norm.ppf(i/(n+1)), norm.ppf((i-0.5)/n),
// norm.cdf(x, mean, sd with ddof 1), rankdata(x, method="min")/n.
const std::vector<double> kSample = {10.2, 9.8, 10.5, 9.9, 10.1, 10.0, 9.7};
const double kSorted[] = {9.7, 9.8, 9.9, 10.0, 10.1, 10.2, 10.5};
const double kProbZ[] = {-1.1503493803760079, -0.6744897501960817, -0.31863936396437514, 0.0,
                         0.31863936396437514, 0.6744897501960817, 1.1503493803760079};
const double kQQZ[] = {-1.465233792685523, -0.7916386077433746, -0.36610635680056963, 0.0,
                       0.3661063568005698, 0.7916386077433746, 1.465233792685523};
const double kPPNormal[] = {0.7380004618826415, 0.19777631696546355, 0.9601372497291097, 0.3163625343382352,
                            0.6046867366880865, 0.4577122921493595, 0.1109887320505562};
const double kPPObserved[] = {0.8571428571428571, 0.2857142857142857, 1.0, 0.42857142857142855,
                              0.7142857142857143, 0.5714285714285714, 0.14285714285714285};

class PlotsTest : public DistTest {
 protected:
  void SetUp() override { column("A1", "Width", kSample); }
  ch::ChartObject& chart(const std::string& name, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->chartObjects().Item(name);
  }
};

TEST_F(PlotsTest, ProbabilityPlotTableAndChart) {
  runDialog("frmDistProbNormChart", {}, "A1:A8");
  ASSERT_EQ(messages().size(), 0u) << lastMessage();
  EXPECT_EQ(shown(0, 0, "C1"), "Calculation Table for Normal Probabilities Chart");
  EXPECT_EQ(shown(2, 2, "C1"), "Proportion");
  EXPECT_EQ(data->range("D2").formula(), "=COUNT(Data!$A$2:$A$8)");
  EXPECT_EQ(data->range("E4").formula(), "=C4/($D$2+1)");
  EXPECT_EQ(data->range("F4").formula(), "=NORMSINV(E4)");
  EXPECT_EQ(data->range("E10").formula(), "=C10/($D$2+1)");
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(num(3 + k, 0, "C1"), k + 1);
    EXPECT_EQ(num(3 + k, 1, "C1"), kSorted[k]);
    EXPECT_NEAR(num(3 + k, 3, "C1"), kProbZ[k], 1e-12) << k;
  }
  EXPECT_TRUE(data->range("C11").value().isEmpty());
  EXPECT_EQ(data->range("C1").columnWidth(), 7);
  ch::ChartObject& object = chart("TavoxStat_NormChart");
  EXPECT_EQ(object.Width(), 450);
  EXPECT_EQ(object.Height(), 280);
  EXPECT_DOUBLE_EQ(object.Left(), data->range("G1").left());
  ch::Chart& cht = object.Chart();
  EXPECT_EQ(cht.ChartType(), ch::xlXYScatter);
  ASSERT_EQ(cht.SeriesCollection().Count(), 1);
  EXPECT_EQ(cht.SeriesCollection(1).XValues().formula(), "='Data'!R4C6:R10C6");
  EXPECT_EQ(cht.SeriesCollection(1).Values().formula(), "='Data'!R4C4:R10C4");
  EXPECT_EQ(cht.ChartTitle().Text(), "Normal Distribution Probability Plot");
  EXPECT_FALSE(cht.HasLegend());
  EXPECT_EQ(cht.Axes(ch::xlCategory).CrossesAt(), -3);
  EXPECT_EQ(cht.SeriesCollection(1).Trendlines().Count(), 0);
}

TEST_F(PlotsTest, QQPlotPositionsAndTrendline) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  runDialog("frmDistProbNormQQChart", {}, "A1:A8");
  ASSERT_EQ(messages().size(), 0u) << lastMessage();
  EXPECT_EQ(shown(0, 0, "C1"), "正态分布分位数-分位数图计算表");
  EXPECT_EQ(data->range("E4").formula(), "=(C4-0.5)/$D$2");
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(num(3 + k, 3, "C1"), kQQZ[k], 1e-12) << k;
  EXPECT_EQ(data->range("C1").columnWidth(), 9);
  ch::Chart& cht = chart("TavoxStat_NormQQChart").Chart();
  EXPECT_EQ(cht.ChartTitle().Text(), "正态分布分位数-分位数图");
  ASSERT_EQ(cht.SeriesCollection(1).Trendlines().Count(), 1);
  EXPECT_EQ(cht.SeriesCollection(1).Trendlines(1).Type(), ch::xlLinear);
  EXPECT_EQ(cht.Axes(ch::xlCategory).CrossesAt(), -3);
}

// The P-P table reads the copied values alone: a number standing below the report in the
// copy's column is neither counted nor ranked.
TEST_F(PlotsTest, PPPlotAgreesWithScipyOverItsOwnCopy) {
  data->range("F20").setValue(Value(100.0));
  runDialog("frmDistProbNormPPChart", {}, "A1:A8");
  ASSERT_EQ(messages().size(), 0u) << lastMessage();
  EXPECT_EQ(shown(0, 3, "C1"), "Calculation Table for Normal Distribution P-P Plot");
  const std::pair<const char*, const char*> formulas[] = {
      {"D3", "=COUNT(F3:F9)"},
      {"D4", R"(=IF(ISERROR(AVERAGE(F3:F9)),"",AVERAGE(F3:F9)))"},
      {"D5", R"(=IF(ISERROR(STDEV(F3:F9)),"",STDEV(F3:F9)))"},
      {"G3", "=NORMDIST(F3,$D$4,$D$5,TRUE)"},
      {"H3", "=RANK(F3,$F$3:$F$9,1)/$D$3"},
      {"H9", "=RANK(F9,$F$3:$F$9,1)/$D$3"},
  };
  for (auto [cell, text] : formulas) EXPECT_EQ(data->range(cell).formula(), text) << cell;
  EXPECT_EQ(num(2, 1, "C1"), 7);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(num(2 + k, 3, "C1"), kSample[k]);
    EXPECT_NEAR(num(2 + k, 4, "C1"), kPPNormal[k], 1e-12) << k;
    EXPECT_NEAR(num(2 + k, 5, "C1"), kPPObserved[k], 1e-12) << k;
  }
  EXPECT_EQ(refersTo("XAxes"), "=OFFSET($H$3,,,$D$3)");
  EXPECT_EQ(refersTo("YValue"), "=OFFSET($G$3,,,$D$3)");
  EXPECT_EQ(data->range("E1").columnWidth(), 1);
  EXPECT_NEAR(*data->range("F1").columnWidth(), 7.5, 0.1);
  ch::ChartObject& object = chart("TavoxStat_NormPPChart");
  EXPECT_DOUBLE_EQ(object.Left(), data->range("I1").left());
  ch::Chart& cht = object.Chart();
  EXPECT_EQ(cht.SeriesCollection(1).XValues().formula(), "='Data'!XAxes");
  EXPECT_EQ(cht.SeriesCollection(1).Values().formula(), "='Data'!YValue");
  EXPECT_EQ(cht.SeriesCollection(1).Name(), "=\"Obser. Cum. Prob.\"");
  EXPECT_EQ(cht.SeriesCollection(1).Trendlines().Count(), 1);
  for (int axis : {ch::xlCategory, ch::xlValue}) {
    EXPECT_EQ(cht.Axes(axis).MinimumScale(), 0);
    EXPECT_EQ(cht.Axes(axis).MaximumScale(), 1);
  }
  EXPECT_EQ(cht.ChartTitle().Font().Size(), 10);
}

// Equal values share their smallest rank; one number alone still has its plotting position in
// the probability plot.
TEST_F(PlotsTest, PPTiesAndASingleNumber) {
  column("K1", "t", {1, 2, 2, 4});
  runDialog("frmDistProbNormPPChart", {}, "K1:K5");
  const double observed[] = {0.25, 0.5, 0.5, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(num(2 + k, 5, "M1"), observed[k]);
  data->range("W1:W2").clear();
  column("W1", "one", {3});
  ui.addAnswer("Yes");  // the P-P plot's chart goes
  runDialog("frmDistProbNormChart", {}, "W1:W2");
  EXPECT_EQ(lastMessage(), "The charts of another report on the sheet \"Data\" will be deleted. Continue?");
  EXPECT_EQ(num(3, 2, "Y1"), 0.5);
  EXPECT_EQ(num(3, 3, "Y1"), 0);
}

// Grouped by row with the label box ticked, the first column is the label line; empty cells
// are skipped and the values read row by row (the P-P copy keeps that order).
TEST_F(PlotsTest, RowsWithLabelsAndEmptyCells) {
  data->range("A1:A8").clear();
  const char* rows[5][3] = {{"a", "5", "2"}, {"b", "", "7"}, {"c", "1", ""}, {"d", "4", "3"}, {"e", "", "6"}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) Dorn_Func::SetTypedEntry(data->range("A1").offset(r, c), rows[r][c]);
  runDialog("frmDistProbNormPPChart", {{"opbGrpByRow", "True"}}, "A1:C5");
  ASSERT_EQ(messages().size(), 0u) << lastMessage();
  const double order[] = {5, 2, 7, 1, 4, 3, 6};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(num(2 + k, 3, "E1"), order[k]);
  EXPECT_EQ(num(2, 1, "E1"), 7);
  ui.addAnswer("Yes");  // the P-P plot's chart goes
  runDialog("frmDistProbNormChart", {{"opbGrpByRow", "True"}, {"txtTargetRange", "$M$1"}}, "A1:C5");
  for (int k = 0; k < 7; ++k) EXPECT_EQ(num(3 + k, 1, "M1"), k + 1);
  EXPECT_TRUE(data->range("M11").value().isEmpty());
  EXPECT_EQ(data->range("N2").formula(), "=COUNT(Data!$B$1:$C$5)");
}

// A target on another sheet: the report, its names and its chart are on the target's sheet;
// the count names the data sheet.
TEST_F(PlotsTest, TargetOnAnotherSheet) {
  platform::sheet::Worksheet& other = book->worksheets().item(2);
  other.setName("Out");
  runDialog("frmDistProbNormPPChart", {{"txtTargetRange", "Out!$B$2"}}, "A1:A8");
  ASSERT_EQ(messages().size(), 0u) << lastMessage();
  EXPECT_EQ(other.range("C4").formula(), "=COUNT(E4:E10)");
  EXPECT_EQ(refersTo("XAxes", &other), "=OFFSET($G$4,,,$C$4)");
  EXPECT_EQ(refersTo("XAxes"), "");
  EXPECT_EQ(chart("TavoxStat_NormPPChart", &other).Chart().SeriesCollection(1).XValues().formula(), "='Out'!XAxes");
  EXPECT_EQ(data->chartObjects().Count(), 0);
  ui.addAnswer("Yes");
  runDialog("frmDistProbNormQQChart", {{"txtTargetRange", "Out!$L$2"}}, "A1:A8");
  EXPECT_EQ(lastMessage(), "The charts of another report on the sheet \"Out\" will be deleted. Continue?");
  EXPECT_EQ(other.range("M3").formula(), "=COUNT(Data!$A$2:$A$8)");
  EXPECT_EQ(chart("TavoxStat_NormQQChart", &other).Chart().SeriesCollection(1).Values().formula(), "='Out'!R5C13:R11C13");
  EXPECT_EQ(other.chartObjects().Count(), 1);  // the P-P chart went before the Q-Q chart
}

struct Refusal {
  const char* dialog;
  const char* target;
  std::vector<std::string> answers;
  const char* message;
};

// Each refusal writes nothing: text in the data, a block over the data, No to covering cells.
TEST_F(PlotsTest, RefusalsWriteNothing) {
  data->range("H1").setValue(Value(std::string("keep")));
  const Refusal refusals[] = {
      {"frmDistProbNormChart", "$A$5", {}, "Overlap for data range and output range!"},
      {"frmDistProbNormPPChart", "$F$1", {}, "Target range have data, are you sure to cover them?"},
      {"frmDistProbNormQQChart", "$E$1", {"No"}, "Target range have data, are you sure to cover them?"},
  };
  const std::int64_t before = filled();
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.dialog);
    for (const std::string& a : r.answers) ui.addAnswer(a);
    auto form = runDialog(r.dialog, {{"txtTargetRange", r.target}}, "A1:A8");
    EXPECT_EQ(lastMessage(), r.message);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(filled(), before);
  }
  data->range("A4").setValue(Value(std::string("n/a")));
  auto form = runDialog("frmDistProbNormQQChart", {}, "A1:A8");
  EXPECT_EQ(lastMessage(), "Cell $A$4 is not a number!");
  EXPECT_EQ(filled(), before);
  runDialog("frmDistProbNormPPChart", {}, "J1:J9");
  EXPECT_EQ(lastMessage(), "The data range holds no number!");
  EXPECT_EQ(filled(), before);
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

// The P-P plot's normal curve needs the sample's spread: a constant column or a single number
// is refused by its count of distinct numbers, before anything is written, in both languages.
TEST_F(PlotsTest, PPRefusesDataWithoutSpread) {
  data->range("A1:A8").clear();
  column("A1", "same", {4.2, 4.2, 4.2, 4.2});
  column("C1", "one", {4.2});
  const std::int64_t before = filled();
  runDialog("frmDistProbNormPPChart", {{"txtTargetRange", "$E$1"}}, "A1:A5");
  EXPECT_EQ(lastMessage(), "The data range holds 1 distinct number; the analysis needs at least 2!");
  runDialog("frmDistProbNormPPChart", {{"txtTargetRange", "$E$1"}}, "C1:C2");
  EXPECT_EQ(lastMessage(), "The data range holds 1 number; the analysis needs at least 2!");
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  runDialog("frmDistProbNormPPChart", {{"txtTargetRange", "$E$1"}}, "A1:A5");
  EXPECT_EQ(lastMessage(), "数据范围中只有1个不同的数值，至少需要2个！");
  EXPECT_EQ(filled(), before);
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

// "Include formula" cleared: the count and the quantiles are numbers; the chart still reads
// the cells.
TEST_F(PlotsTest, FrozenPlot) {
  runDialog("frmDistProbNormChart", {{"chkIncludeFormula", "0"}}, "A1:A8");
  EXPECT_FALSE(data->range("D2").hasFormula());
  EXPECT_FALSE(data->range("F4").hasFormula());
  EXPECT_NEAR(num(3, 3, "C1"), kProbZ[0], 1e-12);
  EXPECT_EQ(chart("TavoxStat_NormChart").Chart().SeriesCollection(1).XValues().formula(), "='Data'!R4C6:R10C6");
}

}  // namespace distributions_plots_test
