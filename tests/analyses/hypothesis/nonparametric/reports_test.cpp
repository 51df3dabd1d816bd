// What the reports keep beyond their numbers: the block frozen to values while the data tables
// stay live, the Chinese report with its raised and lowered characters, the interval chart of
// the one-sample median test on the report's sheet, and samples on another sheet named with it.

#include <gtest/gtest.h>

#include "core/Dorn_Func.h"
#include "np_fixture.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/characters.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace nonparametric_reports_test {

using namespace Dorn_HypoEsti;
using np_testing::NpTest;
using platform::formula::Value;
namespace ch = platform::chart;

class NpReports : public NpTest {
 protected:
  void samples(int n) {
    std::vector<double> a, b;
    for (int i = 0; i < n; ++i) {
      a.push_back(10 + (i * 7 % 11) * 0.5);
      b.push_back(11 + (i * 5 % 13) * 0.5);
    }
    column("A1", "a", a);
    column("B1", "b", b);
  }
};

// Without "Include formula" the block holds values; the data tables keep their formulas
// (signs, ranks below the block, codes and runs), and Kruskal-Wallis' p value and conclusion
// freeze with the rest of its block.
TEST_F(NpReports, TheBlockFreezesAndTheDataTablesStayLive) {
  samples(30);
  NpOptions o = options("D1");
  o.output.includeFormula = false;
  ASSERT_TRUE(WriteSignTest(at("A1:A31"), at("B1:B31"), o));
  EXPECT_FALSE(at("I10").hasFormula());
  EXPECT_TRUE(at("F2").hasFormula());
  data->range("D1:Z300").clear();
  ASSERT_TRUE(WriteWilcoxonRankSumTest(at("A1:A31"), at("B1:B31"), o));
  EXPECT_FALSE(at("J24").hasFormula());
  EXPECT_FALSE(at("G20").hasFormula());  // a rank inside the block
  EXPECT_TRUE(at("G40").hasFormula());   // and one below it
  data->range("D1:Z300").clear();
  ASSERT_TRUE(WriteWallisRankTest(at("A1:B31"), o));
  EXPECT_FALSE(at("J22").hasFormula() || at("J23").hasFormula());  // k = 2: p value and conclusion
  EXPECT_TRUE(at("J22").value().isNumber());
  EXPECT_TRUE(at("G40").hasFormula());
  data->range("D1:Z300").clear();
  ASSERT_TRUE(WriteRunTest(at("A1:A31"), o));
  EXPECT_FALSE(at("I10").hasFormula());
  EXPECT_TRUE(at("E2").hasFormula() && at("F30").hasFormula());
}

// The Chinese report: labels, the conclusion's texts and the list of levels; χ²₀ and χ²
// keep their raised 2 and lowered 0.
TEST_F(NpReports, ChineseReports) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  samples(12);
  NpOptions o = options("D1");
  o.output.language = Dorn_Func::kLangChinese;
  ASSERT_TRUE(WriteMedianTwoSmpTest(at("A1:A13"), at("B1:B13"), o));
  EXPECT_EQ(text("D1"), "样本A");
  EXPECT_EQ(text("G1"), "双样本中位数的卡方检验");
  EXPECT_EQ(text("G20"), "χ2临界值");
  const std::string verdict = text("H23");
  EXPECT_TRUE(verdict == "拒绝零假设" || verdict == "接受零假设") << verdict;
  EXPECT_EQ(at("G19").characters(2, 1).font().superscript(), true);
  EXPECT_EQ(at("G19").characters(3, 1).font().subscript(), true);
  EXPECT_EQ(at("G19").characters(1, 1).font().superscript(), false);
  EXPECT_EQ(at("G20").characters(2, 1).font().superscript(), true);
  data->range("D1:Z300").clear();
  ASSERT_TRUE(WriteMannWhitneyTest(at("A1:A13"), at("B1:B13"), o));
  EXPECT_EQ(text("I1"), "曼-惠特尼检验");
  EXPECT_EQ(text("I7"), "    容量");
  EXPECT_EQ(at("J5").validation().formula1(), "95%,90%");
  EXPECT_EQ(at("J5").numberFormat(), "0%");
  data->range("D1:Z300").clear();
  ASSERT_TRUE(WriteRunTest(at("A1:A13"), o));
  EXPECT_EQ(text("I4"), "随机的");
  EXPECT_NE(formula("I18").find("\"拒绝零假设\",\"接受零假设\")"), std::string::npos) << formula("I18");
}

// The interval chart stands at the report's sixth column on its sheet: the interval at height 1
// from its lower to its upper end, H0 a hollow red circle labelled below, the value axis 0 to 2
// without line, ticks or labels; a second run replaces it, and a run without the chart still
// removes it. Saved and read back, the chart keeps all of it.
TEST_F(NpReports, TheMedianIntervalChart) {
  samples(20);
  NpOptions o = options("D1");
  o.HypoDiff = 12;
  ASSERT_TRUE(WriteMedianOneSmpTest(at("A1:A21"), o));
  ASSERT_EQ(data->chartObjects().Count(), 1);
  ch::ChartObject& object = data->chartObjects().Item(1);
  EXPECT_EQ(object.Name(), "TavoxStat_CIChart");
  EXPECT_DOUBLE_EQ(object.Left(), at("I1").left());
  EXPECT_DOUBLE_EQ(object.Height(), 22 * at("D1").height());
  EXPECT_EQ(at("H1").columnWidth(), 1);
  auto check = [](ch::Chart& c) {
    EXPECT_EQ(c.SeriesCollection().Count(), 2);
    ch::Series& interval = c.SeriesCollection(1);
    EXPECT_EQ(interval.displayName(), "95% Confidence Interval");
    EXPECT_EQ(interval.MarkerStyle(), ch::xlMarkerStyleDiamond);
    ch::Series& h0 = c.SeriesCollection(2);
    EXPECT_EQ(h0.displayName(), "H0");
    EXPECT_EQ(h0.MarkerStyle(), ch::xlMarkerStyleCircle);
    EXPECT_TRUE(h0.HasDataLabels());
    EXPECT_TRUE(h0.DataLabels().ShowSeriesName());
    EXPECT_EQ(h0.DataLabels().Position(), ch::xlLabelPositionBelow);
    ch::Axis& axis = c.Axes(ch::xlValue, ch::xlPrimary);
    EXPECT_EQ(axis.MinimumScale(), 0);
    EXPECT_EQ(axis.MaximumScale(), 2);
    EXPECT_EQ(axis.TickLabelPosition(), ch::xlTickLabelPositionNone);
    EXPECT_EQ(axis.Border().LineStyle(), platform::xl::xlLineStyleNone);
  };
  check(object.Chart());
  const std::string file = (folder / "median.xlsx").string();
  platform::io::saveXlsx(*book, file);
  platform::sheet::Application other;
  platform::sheet::Workbook& back = platform::io::openWorkbook(other, file);
  ASSERT_EQ(back.worksheets().item(1).chartObjects().Count(), 1);
  check(back.worksheets().item(1).chartObjects().Item(1).Chart());

  ui.addAnswer("Yes");
  ASSERT_TRUE(WriteMedianOneSmpTest(at("A1:A21"), o));  // covered after the question
  EXPECT_EQ(data->chartObjects().Count(), 1);
  o.DrawCIChart = false;
  ui.addAnswer("Yes");
  ASSERT_TRUE(WriteMedianOneSmpTest(at("A1:A21"), o));
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

// Samples on another sheet than the report: the formulas name their sheet; on a new sheet the
// chart stands there too.
TEST_F(NpReports, SamplesOnAnotherSheet) {
  samples(20);
  NpOptions o = options("");
  ASSERT_TRUE(WriteMedianOneSmpTest(at("A1:A21"), o));
  platform::sheet::Worksheet& report = *app.activeSheet();
  EXPECT_NE(&report, data);
  EXPECT_EQ(report.range("B11").formula(), "=COUNT(Data!$A$2:$A$21)");
  EXPECT_EQ(report.chartObjects().Count(), 1);
  EXPECT_EQ(data->chartObjects().Count(), 0);
  data->activate();
  ASSERT_TRUE(WriteWilcoxonRankSumTest(at("A1:A21"), at("B1:B21"), options("")));
  EXPECT_EQ(app.activeSheet()->range("G12").formula(), "=COUNT(Data!$A$2:$A$21)");
}

}  // namespace nonparametric_reports_test
