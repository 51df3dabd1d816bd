// The Poisson rate reports as the dialogs write them: the data read on their own sheet from a
// report on another, the label line of both samples, the refusals, the exact limits at no
// occurrences, the mean tests of samples observed for different lengths, the Graphs blocks
// with their fallback ends and the charts, a Chinese run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/hypothesis/poisson/frmHypoEstiOnePoisson.h"
#include "analyses/hypothesis/poisson/frmHypoEstiTwoPoisson.h"
#include "analyses/hypothesis/hypothesis_fixture.h"
#include "core/report_style.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/forms/controls.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/validation_check.h"
#include "platform/sheet/workbook.h"

namespace poisson_poisson_report_test {

using Dorn_HypoEsti::frmHypoEstiOnePoisson;
using Dorn_HypoEsti::frmHypoEstiTwoPoisson;
using platform::formula::Value;
namespace ch = platform::chart;
namespace sh = platform::sheet;

class PoissonReport : public tests_testing::HypoTest {
 protected:
  // Sample X: ten units, 25 occurrences; sample Y: eight units, 12 occurrences.
  PoissonReport() {
    column("A1", "X", {3, 2, 4, 1, 3, 2, 5, 3, 2, 0});
    column("B1", "Y", {1, 2, 1, 3, 2, 1, 1, 1});
  }
  std::vector<std::string> fresh() {
    std::vector<std::string> all = messages();
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return out;
  }
  std::vector<std::string> chartNames(sh::Worksheet& sheet) {
    std::vector<std::string> names;
    for (long i = 1; i <= sheet.chartObjects().Count(); ++i) names.push_back(sheet.chartObjects().Item(i).Name());
    return names;
  }
  double num(sh::Worksheet& s, const std::string& anchor, int r, int c) { return number(s.range(anchor).offset(r, c)); }
  Value value(sh::Worksheet& s, const std::string& anchor, int r, int c) { return s.range(anchor).offset(r, c).value(); }

 private:
  std::size_t seen_ = 0;
};

// A report at A1 of another sheet than the data still counts and sums the data's cells; the
// charts go to the data's sheet, from the 39th row below the anchor.
TEST_F(PoissonReport, OneSampleOnAnotherSheetReadsTheDataAndChartsOnTheDataSheet) {
  sh::Worksheet& other = book->worksheets().add();
  other.setName("Report");
  data->activate();
  auto form = run<frmHypoEstiOnePoisson>(
      "A1:A11", {{"txtU0", "1"}, {"txtLength", "2"}, {"txtTargetRange", "Report!A1"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(fresh().empty());
  EXPECT_FALSE(form->isLoaded());
  EXPECT_EQ(other.range("B11").formula(), "=COUNT(Data!$A$2:$A$11)");
  EXPECT_EQ(other.range("B12").formula(), "=SUM(Data!$A$2:$A$11)");
  EXPECT_EQ(num(other, "A1", 10, 1), 10);
  EXPECT_EQ(num(other, "A1", 11, 1), 25);
  EXPECT_EQ(num(other, "A1", 13, 1), 1.25);
  EXPECT_EQ(other.range("B13").validation().type(), sh::xlValidateWholeNumber);
  EXPECT_EQ(other.range("B5").validation().op(), sh::xlGreater);
  EXPECT_EQ(other.range("C1").columnWidth(), 1.0);
  EXPECT_EQ(value(other, "A1", 0, 3), Value("Graphs"));
  EXPECT_EQ(value(other, "A1", 3, 3), Value("95% Poisson Rate Confidence Interval"));
  EXPECT_EQ(num(other, "A1", 12, 4), 2);  // the hypothesised mean, rate times length
  EXPECT_EQ(other.chartObjects().Count(), 0);
  ASSERT_EQ(chartNames(*data), (std::vector<std::string>{"TavoxStat_CIChartRate", "TavoxStat_CIChartMean"}));
  const double height = 22 * other.range("A1").height();
  for (long i = 1; i <= 2; ++i) {
    ch::ChartObject& o = data->chartObjects().Item(i);
    EXPECT_DOUBLE_EQ(o.Left(), other.range("A40").left());
    EXPECT_DOUBLE_EQ(o.Top(), other.range("A40").top() + (i - 1) * height);
    EXPECT_DOUBLE_EQ(o.Height(), height);
    EXPECT_DOUBLE_EQ(o.Width(), height / 0.618);
  }
  ch::Chart& rate = data->chartObjects().Item(1).Chart();
  EXPECT_EQ(rate.ChartTitle().Text(), "='Report'!R4C4");
  ASSERT_EQ(rate.SeriesCollection().Count(), 4);
  EXPECT_EQ(rate.SeriesCollection(1).Name(), "='Report'!R5C4");
  EXPECT_EQ(rate.SeriesCollection(1).XValues().formula(), "='Report'!R6C4,'Report'!R14C2,'Report'!R7C4");
  EXPECT_EQ(rate.SeriesCollection(1).Values().formula(), "={0.5,0.5,0.5}");
  EXPECT_EQ(rate.SeriesCollection(2).XValues().formula(), "='Report'!R5C2");
  EXPECT_EQ(rate.SeriesCollection(2).MarkerForegroundColorIndex(), 5);
  EXPECT_EQ(rate.SeriesCollection(3).XValues().formula(), "='Report'!R6C5,'Report'!R14C2,'Report'!R7C5");
  EXPECT_EQ(rate.SeriesCollection(3).Border().ColorIndex(), 3);
  EXPECT_EQ(rate.SeriesCollection(4).MarkerForegroundColorIndex(), 3);
  EXPECT_TRUE(rate.SeriesCollection(4).DataLabels().ShowSeriesName());
  EXPECT_EQ(rate.Axes(ch::xlValue).MaximumScale(), 1.2);
  ch::Chart& mean = data->chartObjects().Item(2).Chart();
  EXPECT_EQ(mean.SeriesCollection(2).XValues().formula(), "='Report'!R13C5");

  // One-sided: an open lower side is drawn from 0, an open upper side to twice the estimate.
  other.range("B4").setValue(Value("3. Less than (Lower-tailed)"));
  EXPECT_EQ(num(other, "A1", 5, 3), 0);
  EXPECT_EQ(num(other, "A1", 10, 4), 0);
  other.range("B4").setValue(Value("2. Greater than (Upper-tailed)"));
  EXPECT_EQ(num(other, "A1", 6, 3), 2.5);
  EXPECT_EQ(num(other, "A1", 11, 4), 5);
}

// No occurrences: the exact lower limits are 0, the upper ones from the chi-square law.
TEST_F(PoissonReport, NoOccurrencesAndTypedStatistics) {
  run<frmHypoEstiOnePoisson>("A1", {{"opbSmpKnown", "True"}, {"txtN", "10"}, {"txtTotalDefects", "0"},
                                    {"txtU0", "0.2"}, {"txtTargetRange", "E1"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(fresh().empty());
  EXPECT_EQ(num(*data, "E1", 21, 1), 0);
  EXPECT_EQ(num(*data, "E1", 29, 1), 0);
  EXPECT_NEAR(num(*data, "E1", 30, 1), 0.36888794541139353, 1e-12);
  // Typed values are numbers in input cells; no Graphs block, no chart.
  EXPECT_TRUE(value(*data, "E1", 10, 1).isNumber());
  EXPECT_EQ(data->range("F11").interior().colorIndex(), Dorn_Func::InputCellColorIndex);
  EXPECT_EQ(data->range("F12").validation().formula1(), "0");
  EXPECT_TRUE(value(*data, "E1", 0, 3).isEmpty());
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

// Typed sample sizes and totals take whole numbers above 0 when changed later; the period
// lengths whole numbers from 1. Both reports, one table of cells.
TEST_F(PoissonReport, TypedStatisticsCellsTakeWholeNumbersAboveZero) {
  run<frmHypoEstiOnePoisson>("A1", {{"opbSmpKnown", "True"}, {"txtN", "10"}, {"txtTotalDefects", "4"},
                                    {"txtU0", "0.2"}, {"txtTargetRange", "E1"}, {"chkIncludeFormula", "1"}});
  run<frmHypoEstiTwoPoisson>("A1", {{"opbSmpKnown", "True"}, {"txtN1", "10"}, {"txtN2", "8"},
                                    {"txtTotalDefects1", "4"}, {"txtTotalDefects2", "3"}, {"txtTargetRange", "L1"},
                                    {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(fresh().empty());
  struct Case {
    const char* cell;
    int op;
    const char* bound;
  };
  const Case cases[] = {
      {"F11", sh::xlGreater, "0"},      {"F12", sh::xlGreater, "0"},      {"F13", sh::xlGreaterEqual, "1"},
      {"M12", sh::xlGreater, "0"},      {"N12", sh::xlGreater, "0"},      {"M13", sh::xlGreater, "0"},
      {"N13", sh::xlGreater, "0"},      {"M14", sh::xlGreaterEqual, "1"}, {"N14", sh::xlGreaterEqual, "1"},
  };
  for (const Case& c : cases) {
    const sh::Range cell = data->range(c.cell);
    const sh::CellRule rule = sh::ruleOf(*data, cell.row() - 1, cell.column() - 1);
    ASSERT_NE(rule.rule, nullptr) << c.cell;
    EXPECT_EQ(rule.rule->type, sh::xlValidateWholeNumber) << c.cell;
    EXPECT_EQ(cell.validation().op(), c.op) << c.cell;
    EXPECT_EQ(cell.validation().formula1(), c.bound) << c.cell;
    const platform::formula::CellRef at{data->id(), cell.row() - 1, cell.column() - 1};
    EXPECT_FALSE(sh::meetsRule(app, rule, at, Value(0.0))) << c.cell;
    EXPECT_FALSE(sh::meetsRule(app, rule, at, Value(2.5))) << c.cell;
    EXPECT_FALSE(sh::meetsRule(app, rule, at, Value("abc"))) << c.cell;
    EXPECT_TRUE(sh::meetsRule(app, rule, at, Value(3.0))) << c.cell;
  }
}

TEST_F(PoissonReport, DialogsRefuseLengthsAndCountsThatAreNotWhole) {
  struct Refusal {
    std::vector<std::pair<std::string, std::string>> entries;
    const char* message;
  };
  const Refusal refusals[] = {
      {{{"txtLength", "2.5"}}, "The length of observation must be a whole number of at least 1!"},
      {{{"txtLength", "0.4"}}, "The length of observation must be a whole number of at least 1!"},
      {{{"opbSmpKnown", "True"}, {"txtN", "10"}, {"txtTotalDefects", "12abc"}}, "You must input number!"},
      {{{"opbSmpKnown", "True"}, {"txtN", "12abc"}, {"txtTotalDefects", "3"}},
       "The sample size must be a whole number of at least 1!"},
      {{{"opbSmpKnown", "True"}, {"txtN", "10"}, {"txtTotalDefects", "2.5"}},
       "The total occurrences must be a whole number of at least 0!"},
      {{{"opbSmpKnown", "True"}, {"txtN", "10"}}, "The total occurrences must be a whole number of at least 0!"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.message);
    std::vector<std::pair<std::string, std::string>> entries = {{"txtU0", "1"}, {"txtTargetRange", "E1"}};
    entries.insert(entries.end(), r.entries.begin(), r.entries.end());
    auto form = run<frmHypoEstiOnePoisson>("A1:A11", entries);
    const std::vector<std::string> shown = fresh();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), r.message);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_TRUE(data->range("E1").value().isEmpty());
    EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
  }
  // The hypothesised rate left empty.
  auto form = run<frmHypoEstiOnePoisson>("A1:A11", {{"txtTargetRange", "E1"}});
  EXPECT_EQ(fresh(), std::vector<std::string>{"You must input hypothesized poisson rate!"});

  // The second sample inside the block is refused as the first is; No to the cover question
  // writes nothing.
  auto two = run<frmHypoEstiTwoPoisson>("A1:B11", {{"txtTargetRange", "A5"}});
  EXPECT_EQ(fresh(), std::vector<std::string>{"Overlap for data range and output range!"});
  column("H1", "Z", {1, 2, 3});
  two = run<frmHypoEstiTwoPoisson>("A1:B11", {{"txtDataRange2", "$H$1:$H$4"}, {"txtTargetRange", "D1"}});
  ASSERT_EQ(fresh(), std::vector<std::string>{"Overlap for data range and output range!"});
  data->range("H1:H4").clearContents();
  data->range("F30").setValue(Value("keep"));
  ui.addAnswer("No");
  two = run<frmHypoEstiTwoPoisson>("A1:B11", {{"txtTargetRange", "D1"}});
  EXPECT_EQ(fresh(), std::vector<std::string>{"Target range have data, are you sure to cover them?"});
  EXPECT_TRUE(two->isLoaded());
  EXPECT_TRUE(data->range("D1").value().isEmpty());
  EXPECT_EQ(data->range("F30").value(), Value("keep"));
  EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
}

TEST_F(PoissonReport, TwoSamplesLabelsMeanTestsAndCharts) {
  data->range("B1").setValue(Value(7.0));  // a numeric label of sample Y is a label all the same
  auto form = run<frmHypoEstiTwoPoisson>("A1:B11", {{"txtLength1", "2"}, {"txtLength2", "2"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(fresh().empty());
  EXPECT_FALSE(form->isLoaded());
  const std::string A = "D1";
  EXPECT_EQ(data->range("F12").formula(), "=COUNT(Data!$B$2:$B$11)");
  EXPECT_EQ(num(*data, A, 11, 2), 8);
  EXPECT_EQ(num(*data, A, 12, 2), 12);
  EXPECT_NEAR(num(*data, A, 23, 1), -0.14819716021702822, 1e-12);
  EXPECT_EQ(value(*data, A, 22, 0), Value("95% Poisson Rate Confidence Interval"));
  EXPECT_EQ(value(*data, A, 37, 0), Value("95% Mean of Occurrence Confidence Interval"));
  EXPECT_TRUE(data->range(A).offset(22, 0).font().italic());
  EXPECT_EQ(data->range("G1").columnWidth(), 1.0);
  // Lengths 2 and 3 with a difference of 0.2: the mean tests have no difference to test.
  data->range(A).offset(13, 2).setValue(Value(3.0));
  data->range(A).offset(4, 1).setValue(Value(0.2));
  for (int r : {43, 44, 45, 47, 48, 49}) EXPECT_EQ(value(*data, A, r, 1), Value("")) << r;
  EXPECT_TRUE(value(*data, A, 28, 1).isNumber());
  // Equal lengths: the means differ by the length times the rate difference.
  data->range(A).offset(13, 2).setValue(Value(2.0));
  EXPECT_NEAR(num(*data, A, 43, 1), 0.90711473522214525, 1e-12);
  EXPECT_EQ(value(*data, A, 47, 1), Value(""));  // the pooled tests only at 0
  // The Graphs block and its fallback ends.
  EXPECT_EQ(value(*data, A, 0, 4), Value("Graphs"));
  data->range(A).offset(4, 1).setValue(Value(0.0));
  data->range(A).offset(3, 1).setValue(Value("2. Greater than (Upper-tailed)"));
  EXPECT_NEAR(num(*data, A, 5, 4), 1.0, 1e-12);  // 2 max(|0|, |0.5|)
  EXPECT_NEAR(num(*data, A, 9, 4), 2.0, 1e-12);  // 2 |1|
  data->range(A).offset(3, 1).setValue(Value("3. Less than (Lower-tailed)"));
  EXPECT_NEAR(num(*data, A, 4, 4), -0.5, 1e-12);
  EXPECT_NEAR(num(*data, A, 8, 4), -1.0, 1e-12);
  // The charts from the 51st row below the anchor: the rate with H0, the mean without.
  ASSERT_EQ(chartNames(*data), (std::vector<std::string>{"TavoxStat_CIChartRate", "TavoxStat_CIChartMean"}));
  ch::ChartObject& rateObject = data->chartObjects().Item(1);
  EXPECT_DOUBLE_EQ(rateObject.Top(), data->range("D52").top());
  EXPECT_DOUBLE_EQ(rateObject.Left(), data->range("D52").left());
  ch::Chart& rate = rateObject.Chart();
  ASSERT_EQ(rate.SeriesCollection().Count(), 2);
  EXPECT_EQ(rate.SeriesCollection(1).Name(), "='Data'!R4C8");
  EXPECT_EQ(rate.SeriesCollection(1).XValues().formula(), "='Data'!R5C8,'Data'!R19C5,'Data'!R6C8");
  EXPECT_EQ(rate.SeriesCollection(2).XValues().formula(), "='Data'!R5C5");
  EXPECT_EQ(rate.Axes(ch::xlValue).MaximumScale(), 1);
  ch::Chart& mean = data->chartObjects().Item(2).Chart();
  ASSERT_EQ(mean.SeriesCollection().Count(), 1);
  EXPECT_EQ(mean.ChartTitle().Text(), "='Data'!R8C8");
  EXPECT_EQ(mean.SeriesCollection(1).XValues().formula(), "='Data'!R9C8,'Data'!R20C5,'Data'!R10C8");

  // Unticked, the earlier charts go and none come; the block stays.
  ui.addAnswer("Yes");
  run<frmHypoEstiTwoPoisson>("A1:B11", {{"chkCIChart", "0"}});
  EXPECT_EQ(data->chartObjects().Count(), 0);
  EXPECT_EQ(value(*data, A, 0, 4), Value("Graphs"));
}

TEST_F(PoissonReport, ChineseRun) {
  Dorn_Func::UILanguage = 2052;
  run<frmHypoEstiOnePoisson>("A1:A11", {{"txtU0", "1"}, {"lstTail", "2、大于（上尾）"}, {"chkIncludeFormula", "0"}});
  ASSERT_TRUE(fresh().empty());
  EXPECT_EQ(value(*data, "C1", 0, 0), Value("单样本Poisson率"));
  EXPECT_EQ(value(*data, "C1", 16, 0), Value("95%Poisson率置信区间"));
  EXPECT_EQ(value(*data, "C1", 19, 1), Value(""));
  EXPECT_EQ(value(*data, "C1", 37, 1), Value("拒绝零假设"));
  EXPECT_EQ(value(*data, "C1", 2, 3), Value("置信区间图"));
  EXPECT_FALSE(data->range("C1").offset(37, 1).hasFormula());
  EXPECT_EQ(data->chartObjects().Count(), 2);
  auto form = open<frmHypoEstiTwoPoisson>("A1:B11");
  EXPECT_EQ(form->caption(), "双样本Poisson率");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtDataRange2").text(), "$B$1:$B$11");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtTargetRange").text(), "$D$1");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtLength2").text(), "1");
}

}  // namespace poisson_poisson_report_test
