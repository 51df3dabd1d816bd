// The proportion reports as the dialogs write them: layout, rules and live cells, the Fisher
// cells that give way once a count changes, the Graphs block and the interval chart, the
// dialogs' checks and refusals, a Chinese run and the freezing to values.

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "analyses/hypothesis/proportion/Dorn_FisherExact.h"
#include "analyses/hypothesis/proportion/frmHypoEstiOneProp.h"
#include "analyses/hypothesis/proportion/frmHypoEstiTwoProp.h"
#include "analyses/hypothesis/hypothesis_fixture.h"
#include "core/report_style.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/forms/controls.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/constants.h"

namespace proportion_proportion_report_test {

using Dorn_HypoEsti::frmHypoEstiOneProp;
using Dorn_HypoEsti::frmHypoEstiTwoProp;
using platform::formula::Value;
namespace ch = platform::chart;
namespace sh = platform::sheet;

class ProportionReport : public tests_testing::HypoTest {
 protected:
  // Runs the one-proportion dialog with its report at C3 of the data sheet.
  std::unique_ptr<frmHypoEstiOneProp> one(const std::string& trials, const std::string& events,
                                          std::vector<std::pair<std::string, std::string>> more = {}) {
    std::vector<std::pair<std::string, std::string>> entries = {
        {"txtN", trials}, {"txtSuccess", events}, {"txtTargetRange", "C3"}, {"chkIncludeFormula", "1"}};
    entries.insert(entries.end(), more.begin(), more.end());
    return run<frmHypoEstiOneProp>("A1", entries);
  }
  std::unique_ptr<frmHypoEstiTwoProp> two(std::vector<std::pair<std::string, std::string>> more = {}) {
    std::vector<std::pair<std::string, std::string>> entries = {
        {"txtN1", "40"}, {"txtSuccess1", "10"}, {"txtN2", "50"}, {"txtSuccess2", "20"},
        {"txtTargetRange", "C3"}, {"chkIncludeFormula", "1"}};
    entries.insert(entries.end(), more.begin(), more.end());
    return run<frmHypoEstiTwoProp>("A1", entries);
  }
  // The report's cell (row, column) from the anchor C3.
  sh::Range at(int r, int c) { return data->range("C3").offset(r, c); }
  double num(int r, int c) { return number(at(r, c)); }
  Value value(int r, int c) { return at(r, c).value(); }
  // The messages shown since the last call.
  std::vector<std::string> fresh() {
    std::vector<std::string> all = messages();
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return out;
  }

 private:
  std::size_t seen_ = 0;
};

TEST_F(ProportionReport, OneProportionLayoutRulesAndGraphsBlock) {
  auto form = one("20", "10");
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_FALSE(form->isLoaded());
  EXPECT_EQ(value(0, 0), Value("One Proportion Test"));
  EXPECT_TRUE(at(0, 0).font().bold());
  EXPECT_EQ(value(3, 1), Value("1. Not equal (Two-tailed)"));
  EXPECT_EQ(value(4, 0), Value("Hypothesized Proportion"));
  EXPECT_EQ(value(5, 1), Value("＝0.5"));
  EXPECT_EQ(value(6, 1), Value("≠0.5"));
  EXPECT_EQ(at(7, 1).numberFormat(), std::optional<std::string>("0.00%"));
  // The counts are numbers in input cells whose rules refer to each other.
  for (int r : {10, 11}) {
    EXPECT_TRUE(value(r, 1).isNumber());
    EXPECT_EQ(at(r, 1).interior().colorIndex(), Dorn_Func::InputCellColorIndex);
    EXPECT_EQ(at(r, 1).validation().type(), sh::xlValidateWholeNumber);
  }
  EXPECT_EQ(at(10, 1).validation().op(), sh::xlGreaterEqual);
  EXPECT_EQ(at(10, 1).validation().formula1(), "=$D$14");
  EXPECT_EQ(at(11, 1).validation().formula1(), "=$D$13");
  EXPECT_EQ(at(4, 1).validation().type(), sh::xlValidateDecimal);
  EXPECT_EQ(at(4, 1).validation().formula2(), "1");
  // 10 of 20 at 0.5, two-tailed: Z 0, both p values 1.
  EXPECT_EQ(num(15, 1), 0);
  EXPECT_EQ(num(27, 1), 1);
  EXPECT_EQ(num(27, 2), 1);
  EXPECT_EQ(value(28, 2), Value("Accept the null hypothesis"));
  EXPECT_TRUE(at(27, 2).font().bold());
  EXPECT_EQ(at(28, 0).interior().color(), 65535);
  EXPECT_EQ(at(0, 3).columnWidth(), 1.0);
  // The Graphs block: title, caption and the four limits.
  EXPECT_EQ(value(0, 4), Value("Graphs"));
  EXPECT_EQ(value(2, 4), Value("Confidence Interval Chart"));
  EXPECT_EQ(value(3, 4), Value("95% Confidence Interval"));
  EXPECT_EQ(num(4, 4), num(21, 1));
  EXPECT_EQ(num(4, 5), num(21, 2));
  EXPECT_EQ(num(5, 4), num(22, 1));
  EXPECT_EQ(num(5, 5), num(22, 2));
  EXPECT_EQ(at(5, 5).borders().item(sh::xlEdgeRight).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
  EXPECT_EQ(app.selection().address(), "$C$3");
}

// The live report: another test type opens a side (the chart's cells show 0 or 1 there),
// another hypothesised proportion drops the two-sided exact p value, another count follows.
TEST_F(ProportionReport, OneProportionFollowsItsInputCells) {
  one("40", "26");
  at(3, 1).setValue(Value("2. Greater than (Upper-tailed)"));
  EXPECT_EQ(value(6, 1), Value("＞0.5"));
  EXPECT_EQ(value(22, 1), Value(""));
  EXPECT_EQ(value(22, 2), Value(""));
  EXPECT_EQ(num(5, 4), 1);
  EXPECT_EQ(num(5, 5), 1);
  EXPECT_EQ(num(27, 2), num(17, 1));  // the upper tail at the observed count
  at(3, 1).setValue(Value("3. Less than (Lower-tailed)"));
  EXPECT_EQ(value(21, 2), Value(""));
  EXPECT_EQ(num(4, 4), 0);
  EXPECT_EQ(num(27, 2), num(16, 1));
  at(3, 1).setValue(Value("1. Not equal (Two-tailed)"));
  at(4, 1).setValue(Value(0.3));
  EXPECT_EQ(value(27, 2), Value(""));
  EXPECT_EQ(value(28, 2), Value(""));
  EXPECT_TRUE(value(27, 1).isNumber());
  // No events: the exact lower limit is 0, the upper one still from the F distribution.
  at(11, 1).setValue(Value(0.0));
  EXPECT_EQ(num(21, 2), 0);
  EXPECT_GT(num(22, 2), 0);
  EXPECT_EQ(value(26, 1), Value("Inapplicability"));
  at(7, 1).setValue(Value(0.9));
  EXPECT_EQ(value(19, 0), Value("90% Confidence Interval"));
}

TEST_F(ProportionReport, IntervalChartBoundToTheGraphsBlock) {
  data->range("C3").entireRow().setRowHeight(20);
  one("20", "10");
  const double height = 22 * data->range("C3").height();
  ch::ChartObjects& objects = data->chartObjects();
  ASSERT_EQ(objects.Count(), 1);
  ch::ChartObject& object = objects.Item(1);
  EXPECT_EQ(object.Name(), "TavoxStat_StDevCIChart");
  // One row below the report, 22 anchor rows high.
  EXPECT_DOUBLE_EQ(object.Left(), data->range("C33").left());
  EXPECT_DOUBLE_EQ(object.Top(), data->range("C33").top());
  EXPECT_GE(height, 22 * 20);
  EXPECT_DOUBLE_EQ(object.Height(), height);
  EXPECT_DOUBLE_EQ(object.Width(), height / 0.618);
  EXPECT_EQ(object.Placement(), ch::xlFreeFloating);
  ch::Chart& c = object.Chart();
  EXPECT_EQ(c.ChartType(), ch::xlXYScatter);
  EXPECT_EQ(c.ChartTitle().Text(), "='Data'!R5C7");
  ASSERT_EQ(c.SeriesCollection().Count(), 4);
  EXPECT_EQ(c.SeriesCollection(1).Name(), "='Data'!R23C4");
  EXPECT_EQ(c.SeriesCollection(1).Values().formula(), "={1,1,1}");
  EXPECT_EQ(c.SeriesCollection(1).XValues().formula(), "='Data'!R7C7,'Data'!R15C4,'Data'!R8C7");
  EXPECT_EQ(c.SeriesCollection(1).Border().ColorIndex(), 5);
  EXPECT_EQ(c.SeriesCollection(3).Name(), "='Data'!R23C5");
  EXPECT_EQ(c.SeriesCollection(3).Values().formula(), "={2,2,2}");
  EXPECT_EQ(c.SeriesCollection(3).XValues().formula(), "='Data'!R7C8,'Data'!R15C4,'Data'!R8C8");
  EXPECT_EQ(c.SeriesCollection(3).Border().ColorIndex(), 7);
  for (long k : {2L, 4L}) {
    ch::Series& h0 = c.SeriesCollection(k);
    EXPECT_EQ(h0.Name(), "=\"H0\"");
    EXPECT_EQ(h0.XValues().formula(), "='Data'!R7C4");
    EXPECT_EQ(h0.Values().formula(), k == 2 ? "={1}" : "={2}");
    EXPECT_EQ(h0.MarkerStyle(), ch::xlMarkerStyleCircle);
    EXPECT_TRUE(h0.HasDataLabels());
    EXPECT_TRUE(h0.DataLabels().ShowSeriesName());
    EXPECT_FALSE(h0.DataLabels().ShowValue());
  }
  EXPECT_EQ(c.Axes(ch::xlValue).MaximumScale(), 3);
  EXPECT_EQ(c.Axes(ch::xlValue).TickLabelPosition(), ch::xlTickLabelPositionNone);
  EXPECT_EQ(c.Axes(ch::xlCategory).MinimumScale(), 0);
  EXPECT_EQ(c.Axes(ch::xlCategory).MaximumScale(), 1);

  // Saved and opened again, the chart keeps its three-cell X values.
  const std::string file = (folder / "saved.xlsx").string();
  platform::io::saveXlsx(*book, file);
  sh::Application other;
  sh::Workbook& back = platform::io::openWorkbook(other, file);
  ch::Chart& again = back.worksheets().item("Data").chartObjects().Item(1).Chart();
  EXPECT_EQ(again.SeriesCollection(1).XValues().formula(), "=(Data!$G$7,Data!$D$15,Data!$G$8)");
  EXPECT_EQ(again.SeriesCollection(2).Values().formula(), "={1}");

  // Unticked: the block is still written, the sheet's earlier chart goes and none comes.
  ui.addAnswer("Yes");
  one("30", "12", {{"chkCIChart", "0"}});
  EXPECT_EQ(data->chartObjects().Count(), 0);
  EXPECT_NEAR(num(4, 5), number(at(21, 2)), 0);
}

TEST_F(ProportionReport, TwoProportionsFisherCellsGiveWayToChangedCounts) {
  two();
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(value(0, 0), Value("Two Proportions Test"));
  EXPECT_NEAR(num(13, 1), 0.25, 1e-15);
  EXPECT_NEAR(num(16, 1), -0.15, 1e-15);
  EXPECT_NEAR(num(17, 1), 1.0 / 3, 1e-15);
  EXPECT_NEAR(num(18, 1), -1.5, 1e-12);
  EXPECT_NEAR(num(27, 1), 0.1336, 5e-5);
  EXPECT_EQ(value(20, 0), Value("95% CI of Proportions Difference"));
  EXPECT_EQ(value(25, 1), Value("Normal Approximation Test "));
  EXPECT_EQ(at(4, 1).validation().formula1(), "-1");
  // The Fisher value of the chosen test type, as computed for the table 30 30 / 10 20.
  // To the 15 digits the host keeps of a number in a formula.
  const auto fisher = [](const char* tail) { return std::get<double>(Dorn_HypoEsti::FisherExactP(30, 30, 10, 20, tail)); };
  EXPECT_NEAR(num(27, 2), fisher("2"), 1e-15);
  at(3, 1).setValue(Value("2. Greater than (Upper-tailed)"));
  EXPECT_NEAR(num(27, 2), fisher("l"), 1e-15);
  EXPECT_EQ(value(22, 1), Value(""));
  EXPECT_EQ(num(5, 4), 1);
  at(3, 1).setValue(Value("3. Less than (Lower-tailed)"));
  EXPECT_NEAR(num(27, 2), fisher("r"), 1e-15);
  EXPECT_EQ(num(4, 4), -1);
  // A changed count: every cell follows, and the Fisher cells show the empty text until the
  // counts are those the values were computed from again.
  const double normalP = num(27, 1);
  at(12, 2).setValue(Value(25.0));
  EXPECT_NE(num(27, 1), normalP);
  EXPECT_EQ(value(27, 2), Value(""));
  EXPECT_EQ(value(28, 2), Value(""));
  at(12, 2).setValue(Value(20.0));
  EXPECT_NEAR(num(27, 2), fisher("r"), 1e-15);
  at(4, 1).setValue(Value(0.1));
  EXPECT_EQ(value(27, 2), Value(""));
  // The chart: the interval of the difference named by the caption, H0 at the difference.
  ch::Chart& c = data->chartObjects().Item(1).Chart();
  ASSERT_EQ(c.SeriesCollection().Count(), 2);
  EXPECT_EQ(c.SeriesCollection(1).Name(), "='Data'!R6C7");
  EXPECT_EQ(c.SeriesCollection(1).XValues().formula(), "='Data'!R7C7,'Data'!R19C4,'Data'!R8C7");
  EXPECT_EQ(c.SeriesCollection(2).XValues().formula(), "='Data'!R7C4");
  EXPECT_EQ(c.Axes(ch::xlValue).MaximumScale(), 2);
  EXPECT_EQ(c.Axes(ch::xlCategory).MinimumScale(), -1);
}

// The Fisher literals are number text with "." whatever the locale, to the 15 digits the host
// keeps of a number in a formula.
TEST_F(ProportionReport, FisherLiteralsReadBackAsTheSameDoubles) {
  two({{"txtN1", "60"}, {"txtSuccess1", "15"}, {"txtN2", "70"}, {"txtSuccess2", "8"}});
  const std::string f = at(27, 2).formula();
  EXPECT_NE(f.find("$D$14<>60,"), std::string::npos) << f;
  EXPECT_NEAR(num(27, 2), std::get<double>(Dorn_HypoEsti::FisherExactP(45, 62, 15, 8, "2")), 1e-15);
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where installed: a decimal comma
  two({{"txtN1", "60"}, {"txtSuccess1", "15"}, {"txtN2", "70"}, {"txtSuccess2", "8"}});
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(at(27, 2).formula(), f);
}

TEST_F(ProportionReport, DialogsCheckCountsAndKeepTheirDefaults) {
  auto form = open<frmHypoEstiOneProp>("A1");
  using platform::forms::TextBox;
  EXPECT_EQ(form->get<TextBox>("txtLevel").text(), "95");
  EXPECT_EQ(form->get<TextBox>("txtU0").text(), "0.5");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$A$1");
  EXPECT_EQ(form->get<platform::forms::CheckBox>("chkCIChart").value(), 1);
  EXPECT_EQ(form->get<platform::forms::ListBox>("lstTail").listIndex(), 0);
  EXPECT_EQ(form->caption(), "One Proportion Test");

  struct Refusal {
    const char* trials;
    const char* events;
    const char* message;
  };
  const Refusal refusals[] = {
      {"12abc", "3", "You must input number!"},  // when the focus leaves the box
      {"20", "-1", "It must not be less than 0!"},
      {"0", "0", "It must greater than 0!"},
      {"2.5", "1", "The trials must be a whole number of at least 1!"},  // at OK
      {"20", "1.5", "The events must be a whole number of at least 0!"},
      {"", "3", "The trials must be a whole number of at least 1!"},
      {"10", "12", "The events must not be more than the trials!"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(std::string(r.trials) + " / " + r.events);
    auto f = run<frmHypoEstiOneProp>("A1", {{"txtN", r.trials}, {"txtSuccess", r.events}, {"txtTargetRange", "C3"}});
    const std::vector<std::string> shown = fresh();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), r.message);
    EXPECT_EQ(ui.records().back().title, "^_^");
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(data->range("C3").value().isEmpty());
  }
  // No events is a sound count.
  one("20", "0");
  EXPECT_TRUE(fresh().empty());
  EXPECT_EQ(num(21, 2), 0);

  // The second sample's counts, and the -1 to 1 range of the difference.
  ui.addAnswer("Yes");  // the report of no events is in the block
  auto f = two({{"txtSuccess2", "60"}});
  EXPECT_EQ(fresh(), std::vector<std::string>{"The events must not be more than the trials!"});
  EXPECT_TRUE(f->isLoaded());
  auto g = open<frmHypoEstiTwoProp>("A1");
  EXPECT_EQ(g->get<TextBox>("txtU0").text(), "0");
  g->userSetValue("txtU0", "2");
  g->userSetValue("txtN1", "5");
  EXPECT_EQ(fresh(), std::vector<std::string>{"It must between -1 and 1!"});
  EXPECT_EQ(g->get<TextBox>("txtU0").text(), "0");
}

TEST_F(ProportionReport, NoToTheCoverQuestionWritesNothing) {
  data->range("E20").setValue(Value("keep"));
  ui.addAnswer("No");
  auto form = one("20", "5");
  EXPECT_EQ(messages(), std::vector<std::string>{"Target range have data, are you sure to cover them?"});
  EXPECT_TRUE(form->isLoaded());
  EXPECT_TRUE(data->range("C3").value().isEmpty());
  EXPECT_EQ(data->range("E20").value(), Value("keep"));
  EXPECT_EQ(data->chartObjects().Count(), 0);
  EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
}

// Counts whose margins pass the 32-bit range: Fisher's test fails, the error is told, nothing
// is written and the dialog stays open.
TEST_F(ProportionReport, AnErrorOfTheRunKeepsTheDialogOpen) {
  auto form = two({{"txtN1", "2000000000"}, {"txtSuccess1", "1"}, {"txtN2", "2000000000"}, {"txtSuccess2", "1"}});
  EXPECT_EQ(fresh(), std::vector<std::string>{"Overflow"});
  EXPECT_EQ(ui.records().back().title, "Error!");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_TRUE(data->range("C3").value().isEmpty());
  EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
}

TEST_F(ProportionReport, ChineseRunAndValuesOnly) {
  Dorn_Func::UILanguage = 2052;
  two({{"chkIncludeFormula", "0"}, {"lstTail", "2、大于（上尾）"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(value(0, 0), Value("双比例检验"));
  EXPECT_EQ(value(3, 1), Value("2、大于（上尾）"));
  EXPECT_EQ(at(3, 1).validation().formula1(), "1、不等于（双尾）,2、大于（上尾）,3、小于（下尾）");
  EXPECT_EQ(value(20, 0), Value("95%比例差值置信区间"));
  EXPECT_EQ(value(28, 1), Value("接受零假设"));
  EXPECT_EQ(value(26, 1), Value("适用"));
  EXPECT_EQ(value(2, 4), Value("置信区间图"));
  for (int r = 0; r < 29; ++r)
    for (int c = 0; c < 5; ++c) ASSERT_FALSE(at(r, c).hasFormula()) << at(r, c).address();
  EXPECT_EQ(at(3, 1).validation().type(), sh::xlValidateList);
  EXPECT_EQ(data->chartObjects().Count(), 1);
}

}  // namespace proportion_proportion_report_test
