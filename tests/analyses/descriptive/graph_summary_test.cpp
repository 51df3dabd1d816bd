#include <gtest/gtest.h>

#include <cmath>

#include "analyses/descriptive/frmDescGraphSummary.h"
#include "core/stat_helpers.h"
#include "desc_fixture.h"
#include "host/dialogs.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/series_text.h"
#include "platform/chart/text.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/names.h"

namespace descriptive_graph_summary_test {

using desc_testing::DescTest;
using Dorn_DescStat::frmDescGraphSummary;
using platform::forms::TextBox;

class GraphSummaryTest : public DescTest {
 protected:
  // Opens the dialog on the selection, sets the boxes and presses OK.
  std::unique_ptr<frmDescGraphSummary> run(const std::string& selection,
                                           const std::vector<std::pair<std::string, std::string>>& entries) {
    auto form = open<frmDescGraphSummary>(selection);
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    return form;
  }
  // A cell of the report by (row, column) from the "Parameters" cell: the target is C1
  // for a one-column sample in column A, and the anchor lies m + 1 columns right of it.
  platform::sheet::Range at(int r, int c) { return data->range("E1").offset(r, c); }
  double num(int r, int c) {
    auto v = at(r, c).value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
};

TEST_F(GraphSummaryTest, OpensWithItsDefaultsAndChecksItsBoxes) {
  std::vector<double> fifty(50);
  for (int i = 0; i < 50; ++i) fifty[i] = i + 1;
  column("A1", "x", fifty);
  auto form = open<frmDescGraphSummary>("A2:A51");
  EXPECT_EQ(form->caption(), "Graphical Summary");
  EXPECT_EQ(form->get<TextBox>("txtLevel").text(), "95");
  EXPECT_EQ(form->get<TextBox>("txtTargetRange").text(), "$C$2");
  EXPECT_EQ(form->get<TextBox>("txtIntervals").text(), std::to_string(Dorn_Func::GetHistClassCount(50)));
  const test_support::LeaveCase cases[] = {
      {"txtLevel", "100", "CI Level must 0≤CI＜100!", "95"},
      {"txtLevel", "abc", "CI Level must 0≤CI＜100!", "95"},
      {"txtLevel", "99.9", "", "99.9"},
      {"txtIntervals", "3", "The value must between 4-50!", "14"},
      {"txtIntervals", "x", "You must input number!", "14"},
      {"txtIntervals", "4.5", "", "4.5"},
  };
  for (const test_support::LeaveCase& c : cases) expectLeaving(*form, c, "chkLabel");
  EXPECT_TRUE(TavoxStat::HasDialogFactory("frmDescGraphSummary"));
}

// A range is typed a character at a time: the class count follows once the text names a
// range, nothing is said while it does not, and the box is checked when the focus leaves.
TEST_F(GraphSummaryTest, ARangeCanBeTypedIntoTheDataBox) {
  std::vector<double> fifty(50);
  for (int i = 0; i < 50; ++i) fifty[i] = i + 1;
  column("A1", "x", fifty);
  auto form = open<frmDescGraphSummary>("A1");
  const std::string typed = "A2:A51";
  for (std::size_t k = 1; k <= typed.size(); ++k) form->userSetValue("txtDataRange", typed.substr(0, k));
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(form->get<TextBox>("txtIntervals").text(), std::to_string(Dorn_Func::GetHistClassCount(50)));
  form->userSetValue("txtDataRange", "A2:");
  form->userClick("chkLabel");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Please input a valid range!");
  EXPECT_EQ(form->activeControl()->name(), "txtDataRange");
}

// The worked example: the numbers 1 to 10, confidence 95, 5 classes. Limits from R:
//   x <- 1:10; h <- qt(.975,9)*sd(x)/sqrt(10); mean(x) -+ h
//   sqrt(var(x)*9/qchisq(c(.975,.025),9)); floor(0.5*(11-qnorm(.975)*sqrt(9.5)))  # rank 2
TEST_F(GraphSummaryTest, SummaryOfOneToTen) {
  column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  run("A1:A11", {{"txtIntervals", "5"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(at(0, 0).text(), "Parameters");
  EXPECT_EQ(data->range("C1").text(), "Original Data");
  const std::pair<int, double> rows[] = {
      {1, 0.95}, {2, 0}, {3, 5}, {4, 2}, {7, 10}, {8, 5.5}, {9, 3.02765035409749}, {10, 9.16666666666667},
      {14, 1}, {15, 3.25}, {16, 5.5}, {17, 7.75}, {18, 10},
      {22, 3.33414941033183}, {23, 7.66585058966817}, {25, 2}, {26, 9}, {28, 2.08252450727433},
      {29, 5.52730931554937}, {32, 1}, {33, 10},
  };
  for (auto [r, expected] : rows) EXPECT_NEAR(num(r, 1), expected, 1e-9) << "row " << r;
  EXPECT_EQ(at(36, 0).text(), "AD Statistics");
  EXPECT_EQ(num(1, 10), 0);  // nothing beyond the whiskers
  // Class rows beyond the Intervals cell are empty text.
  EXPECT_EQ(num(2, 3), 0.5);
  EXPECT_EQ(at(7, 3).text(), "");
  EXPECT_EQ(at(7, 3).formula().substr(0, 8), "=IF(ROW(");

  auto& objects = data->chartObjects();
  ASSERT_EQ(objects.Count(), 3);
  EXPECT_EQ(objects.Item(1).Name(), "TavoxStat_Histogram");
  EXPECT_EQ(objects.Item(2).Name(), "TavoxStat_BoxWhisker");
  EXPECT_EQ(objects.Item(3).Name(), "TavoxStat_CIChart");
  EXPECT_EQ(objects.Item(1).Width(), 280);
  EXPECT_EQ(objects.Item(2).Top(), objects.Item(1).Top() + objects.Item(1).Height());
  EXPECT_DOUBLE_EQ(objects.Item(1).Left(), at(0, 11).left());
  auto& hist = objects.Item(1).Chart();
  EXPECT_EQ(hist.SeriesCollection(1).Values().formula(), "='Data'!Observed");
  EXPECT_EQ(hist.SeriesCollection(2).XValues().formula(), "='Data'!XAxes");
  EXPECT_EQ(hist.SeriesCollection(1).Name(), "='Data'!R2C11");
  EXPECT_EQ(objects.Item(2).Chart().SeriesCollection().Count(), 8);
  auto& ci = objects.Item(3).Chart();
  EXPECT_EQ(ci.ChartTitle().Text(), "95% Confidence Intervals");
  auto observed = data->names().find("Observed");
  ASSERT_TRUE(observed.has_value());
}

// Data 1, 3, 6, 9, 13 with 5 classes: width 2.6, limits 0.5 ... 13.5, counts 2,0,1,1,1;
// normal class probabilities from R:
//   x <- c(1,3,6,9,13); lo <- c(0.5,3.1,5.7,8.3,10.9); pnorm(lo+2.6,mean(x),sd(x))-pnorm(lo,mean(x),sd(x))
TEST_F(GraphSummaryTest, HistogramTableOfTheWorkedClasses) {
  column("A1", "x", {1, 3, 6, 9, 13});
  run("A1:A6", {{"txtIntervals", "5"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const double lower[] = {0.5, 3.1, 5.7, 8.3, 10.9};
  const double centre[] = {1.8, 4.4, 7, 9.6, 12.2};
  const double counts[] = {2, 0, 1, 1, 1};
  const double prob[] = {0.136448434622206, 0.19697578511187, 0.212927859142875, 0.172359322416599,
                         0.104472026375204};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(num(i + 2, 3), lower[i], 1e-12);
    EXPECT_NEAR(num(i + 2, 4), lower[i] + 2.6, 1e-12);
    EXPECT_NEAR(num(i + 2, 5), centre[i], 1e-12);
    EXPECT_EQ(num(i + 2, 6), counts[i]);
    // A count over IsNumber of the data is a one-cell array formula, which every program reads
    // alike; so is the count beyond the whiskers.
    EXPECT_TRUE(at(i + 2, 6).hasArray());
    EXPECT_NEAR(num(i + 2, 7), prob[i], 1e-12);
  }
  EXPECT_TRUE(at(1, 10).hasArray());
}

// 1 to 9 and 50: the upper whisker 14.5, one value beyond it, listed and charted.
TEST_F(GraphSummaryTest, ValuesBeyondTheWhiskersAreListed) {
  column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 50});
  run("A1:A11", {{"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(num(33, 1), 14.5);
  EXPECT_EQ(num(1, 10), 1);
  EXPECT_EQ(num(2, 10), 50);
  EXPECT_EQ(num(2, 9), 1);
  EXPECT_EQ(at(3, 10).text(), "");
  EXPECT_FALSE(at(8, 1).hasFormula());  // frozen
  auto& box = data->chartObjects().Item("TavoxStat_BoxWhisker").Chart();
  ASSERT_EQ(box.SeriesCollection().Count(), 9);
  EXPECT_EQ(const_cast<platform::chart::Chart&>(box).SeriesCollection(9).XValues().formula(), "='Data'!Outlier");
}

// The same report again at the same place takes back its own names without a question:
// only the covering of its cells is asked.
TEST_F(GraphSummaryTest, ARunAgainAsksOnlyBeforeCovering) {
  column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 50});
  run("A1:A11", {{"chkIncludeFormula", "1"}});
  ui.addAnswer("Yes");
  auto form = run("A1:A11", {{"chkIncludeFormula", "1"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_FALSE(form->isLoaded());
}

// Two columns of 30 rows: the list of values beyond the whiskers runs to row 61, below
// the 52-row block; a user's cell there must not be overwritten without the question.
TEST_F(GraphSummaryTest, TheWholeWrittenExtentIsCheckedFirst) {
  std::vector<double> a(30), b(30);
  for (int i = 0; i < 30; ++i) a[i] = i, b[i] = 100 + i;
  column("A1", "x", a);
  column("B1", "y", b);
  data->range("P60").setValue(platform::formula::Value("keep"));
  ui.addAnswer("No");
  auto form = run("A1:B31", {});
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(data->range("P60").text(), "keep");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
}

}  // namespace descriptive_graph_summary_test

namespace descriptive_graph_summary_test {

// A sheet whose name needs quotes: the charts find their data and the outliers, and the
// workbook saves and comes back with the report's names.
TEST_F(GraphSummaryTest, QuotedSheetNamesChartAndSave) {
  for (const char* name : {"Bob's data", "数据 2"}) {
    SCOPED_TRACE(name);
    data = &book->worksheets().add();
    data->setName(name);
    column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 50});
    run("A1:A11", {{"chkIncludeFormula", "1"}});
    ASSERT_TRUE(messages().empty()) << messages().front();
    data->activate();
    auto& charts = data->chartObjects();
    platform::chart::EvalSeriesSource source(app.calculator(), data->id());
    auto values = [&](const platform::chart::SeriesData& d) { return platform::chart::resolveSeriesData(d, &source); };
    auto counts = values(charts.Item("TavoxStat_Histogram").Chart().SeriesCollection(1).Values());
    ASSERT_TRUE(counts.ok()) << counts.error;
    EXPECT_EQ(counts.values.size(), static_cast<std::size_t>(Dorn_Func::GetHistClassCount(10)));
    auto& box = charts.Item("TavoxStat_BoxWhisker").Chart();
    ASSERT_EQ(box.SeriesCollection().Count(), 9);
    auto outliers = values(box.SeriesCollection(9).XValues());
    ASSERT_TRUE(outliers.ok()) << outliers.error;
    EXPECT_EQ(outliers.values, std::vector<platform::formula::Value>{platform::formula::Value(50.0)});

    const std::string file = (folder / "quoted.xlsx").string();
    platform::io::saveXlsx(*book, file);
    auto& back = platform::io::openWorkbook(app, file);
    auto& sheet = back.worksheets().item(name);
    EXPECT_TRUE(sheet.names().find("XAxes").has_value());
    EXPECT_EQ(sheet.names().item("Outlier").refersToRange().value(), platform::formula::Value(50.0));
    app.workbooks().close(back);
    book->activate();
  }
}

TEST_F(GraphSummaryTest, ChineseLabelsAndTitleOnANewSheet) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  column("A1", "x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  auto form = open<frmDescGraphSummary>("A1:A11");
  form->userSetValue("chkOutputToNewSheet", "1");
  form->userSetValue("txtLevel", "99.5");
  form->userClick("cmdOK");
  ASSERT_TRUE(messages().empty()) << messages().front();
  auto& report = book->worksheets().item(book->worksheets().count());
  EXPECT_EQ(report.range("A1").text(), "原始数据");
  EXPECT_EQ(report.range("C1").text(), "参数");
  EXPECT_EQ(report.range("D2").value().asNumber(), 0.995);
  ASSERT_EQ(report.chartObjects().Count(), 3);
  EXPECT_EQ(report.chartObjects().Item(3).Chart().ChartTitle().Text(), "99.5% 置信区间");
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

}  // namespace descriptive_graph_summary_test

namespace descriptive_graph_summary_test {

// Readings carrying 14 or 15 decimals (thirds and sevenths as a formula gives them): a limit
// kept to d + 1 decimals holds only 15 significant digits, yet every reading lies in one class
// and the largest in the last, whose upper limit reaches it.
TEST_F(GraphSummaryTest, EveryReadingOfManyDecimalsLiesInAClass) {
  const std::pair<double, int> cases[] = {{3, 1}, {3, 10}, {7, 30}};
  for (auto [divisor, from] : cases) {
    SCOPED_TRACE(divisor);
    std::vector<double> v(40);
    for (int i = 0; i < 40; ++i) v[i] = (from + i) / divisor;
    column("A1", "x", v);
    ui.addAnswer("Yes");
    run("A1:A41", {{"chkIncludeFormula", "1"}});
    const int k = static_cast<int>(num(3, 1));
    ASSERT_GE(num(2, 1), 14);
    double total = 0;
    for (int i = 0; i < k; ++i) total += num(i + 2, 6);
    EXPECT_EQ(total, 40);
    EXPECT_GE(num(k + 1, 4), v.back());
    EXPECT_GE(num(k + 1, 6), 1);
    EXPECT_LE(num(2, 3), v.front());
  }
}

}  // namespace descriptive_graph_summary_test

namespace descriptive_graph_summary_test {

// 1E-13 to 1E-12 in steps of 1E-13: 13 decimals from the numbers (their texts are 1E-13 ...,
// with no point), so the classes are about 1E-13 wide and the values spread over them.
TEST_F(GraphSummaryTest, TheDecimalsComeFromTheNumbers) {
  std::vector<double> v(10);
  for (int i = 0; i < 10; ++i) v[i] = (i + 1) * 1e-13;
  column("A1", "x", v);
  run("A1:A11", {{"txtIntervals", "5"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(num(2, 1), 13);
  EXPECT_NEAR(num(4, 1), (1e-12 - 1e-13 + 1e-13) / 5, 1e-27);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(num(i + 2, 6), 2) << i;
}

// -1, 0 and 1 in 24 classes: the width is 0.125, but each limit kept to one decimal moves on by
// 0.1, and the chain ends at 0.9, short of the maximum. The last class ends half a unit past
// the maximum, as it would without the drift: 0.8 to 1.5, centre 1.15, holding the 1.
TEST_F(GraphSummaryTest, TheLastClassEndsHalfAUnitPastTheMaximum) {
  column("A1", "x", {-1, 0, 1});
  run("A1:A4", {{"txtIntervals", "24"}, {"chkIncludeFormula", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_NEAR(num(24, 4), 0.8, 1e-12);   // the upper limit of class 23
  EXPECT_NEAR(num(25, 3), 0.8, 1e-12);
  EXPECT_NEAR(num(25, 4), 1.5, 1e-12);
  EXPECT_EQ(num(25, 5), 1.15);
  EXPECT_EQ(num(25, 6), 1);
  double total = 0;
  for (int i = 0; i < 24; ++i) total += num(i + 2, 6);
  EXPECT_EQ(total, 3);
}

}  // namespace descriptive_graph_summary_test
