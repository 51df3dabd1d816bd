// The charts of a variable control chart over a block and a datasheet written by hand: series
// by the options, their order and names, places and sizes, the special-cause labels, the
// histograms grouped with their charts, and a second run that removes only the add-in's own.

#include <gtest/gtest.h>

#include "analyses/spc/Dorn_SPC.h"
#include "core/report_run.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/shapes.h"
#include "platform/chart/text.h"
#include "spc_fixture.h"

namespace spc_draw_charts_test {

using spc_testing::SpcTest;
using namespace Dorn_SPC;
namespace ch = platform::chart;
using platform::formula::Value;

class DrawChartsTest : public SpcTest {
 protected:
  // The block and a datasheet of `m` subgroups of 2 at A1 (marks "A" on subgroup 2 of the
  // location chart), then the charts.
  void draw(std::int32_t kind, const VarChartLines& lines, const char* usl = "12", const char* csl = "",
            const char* lsl = "0", std::int32_t m = 6) {
    const std::int32_t n = 2;
    Dorn_Func::OutputOptions out;
    out.target = data->range("A1");
    out.language = Dorn_Func::UILanguage;
    if (Dorn_Func::RangeHasData(data->range("A1").resize(83, n + 34), false)) ui.addAnswer("Yes");
    ASSERT_TRUE(Dorn_Func::RunReport(out, [&](Dorn_Func::Report& r) {
      PlaceVarChartInfo(r, n);
      const Range& a = r.Anchor();
      r.Names().Cell("FirstId", a.offset(4, 4));
      r.Names().Cell("FirstLoc", a.offset(4, n + 7));
      r.Names().Cell("FirstDisp", a.offset(4, n + 8));
      r.Names().Cell("FirstAvgAb", a.offset(4, n + 30));
      r.Names().Cell("FirstRangeAb", a.offset(4, n + 31));
      r.DefineName("XAxesSource", "=Offset({FirstId},,,{k})");
      r.DefineName("ChartSource1", "=Offset({FirstLoc},,,{k})");
      r.DefineName("ChartSource2", "=Offset({FirstDisp},,,{k})");
      r.DefineName("AvgAb", "=Offset({FirstAvgAb},,,{k})");
      r.DefineName("RangeAb", "=Offset({FirstRangeAb},,,{k})");
      if (!r.Begin(83, n + 34)) return false;
      WriteVarChartInfo(r, usl, csl, lsl, n, kind);
      for (std::int32_t j = 0; j < m; ++j) {
        a.offset(4 + j, 4).setValue(Value(double(j + 1)));
        a.offset(4 + j, 6).setValue(Value(10.0 + j % 3));
        a.offset(4 + j, 7).setValue(Value(10.5 + j % 2));
        a.offset(4 + j, n + 7).setFormula("=AVERAGE(G" + std::to_string(5 + j) + ":H" + std::to_string(5 + j) + ")");
        a.offset(4 + j, n + 8).setFormula("=MAX(G" + std::to_string(5 + j) + ":H" + std::to_string(5 + j) + ")-MIN(G" +
                                          std::to_string(5 + j) + ":H" + std::to_string(5 + j) + ")");
        a.offset(4 + j, n + 30).setFormula(j == 1 ? "=\"A\"" : "=\"\"");
        a.offset(4 + j, n + 31).setFormula("=\"\"");
      }
      r.Sheet().application().calculate();
      DrawVarCharts(r, kind, lines, a.offset(m + 5, 4));
      return true;
    })) << (messages().empty() ? "" : messages().back());
  }

  ch::Chart& chart(const char* name) { return data->chartObjects().Item(name).Chart(); }
  std::vector<std::string> seriesNames(const char* name) {
    std::vector<std::string> out;
    ch::Chart& c = chart(name);
    for (long i = 1; i <= c.SeriesCollection().Count(); ++i) out.push_back(c.SeriesCollection(i).Name());
    return out;
  }
};

TEST_F(DrawChartsTest, SeriesFollowTheOptionsAndTheKind) {
  struct Case {
    std::int32_t kind;
    VarChartLines lines;
    const char *usl, *csl, *lsl;
    const char* location;
    std::vector<std::string> locSeries;
    const char* dispersion;
    std::vector<std::string> dispSeries;
  };
  const Case cases[] = {
      {kXBarR, {}, "12", "", "0", "TavoxStat_SPCAvgChart", {"Average", "UCL", "CL", "LCL", "Special Cause"},
       "TavoxStat_SPCRangeChart", {"Range", "UCL", "CL", "LCL", "Special Cause"}},
      {kXBarR, {.specLines = true, .twoSigmaLines = true, .oneSigmaLines = true}, "12", "11", "0",
       "TavoxStat_SPCAvgChart",
       {"Average", "UCL", "CL", "LCL", "USL", "CSL", "LSL", "-2σ", "+2σ", "-1σ", "+1σ", "Special Cause"},
       "TavoxStat_SPCRangeChart", {"Range", "UCL", "CL", "LCL", "Special Cause"}},
      // Only the upper limit typed: the one specification line; a lower limit of 0 is drawn.
      {kMedianR, {.specLines = true}, "12", "", "", "TavoxStat_SPCMedianChart",
       {"Median", "UCL", "CL", "LCL", "USL", "Special Cause"}, "TavoxStat_SPCRangeChart",
       {"Range", "UCL", "CL", "LCL", "Special Cause"}},
      {kXBarS, {.specLines = true}, "", "", "0", "TavoxStat_SPCAvgChart",
       {"Average", "UCL", "CL", "LCL", "LSL", "Special Cause"}, "TavoxStat_SPCStDevChart",
       {"Standard deviation", "UCL", "CL", "LCL", "Special Cause"}},
      {kIndividuals, {.twoSigmaLines = true}, "12", "", "0", "TavoxStat_SPCIndiChart",
       {"Individuals", "UCL", "CL", "LCL", "-2σ", "+2σ", "Special Cause"}, "TavoxStat_SPCMRChart",
       {"Moving Rannge", "UCL", "CL", "LCL", "Special Cause"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    draw(c.kind, c.lines, c.usl, c.csl, c.lsl);
    EXPECT_EQ(seriesNames(c.location), c.locSeries);
    EXPECT_EQ(seriesNames(c.dispersion), c.dispSeries);
    EXPECT_EQ(data->chartObjects().Count(), 2);  // the earlier run's charts are gone
    ch::Chart& loc = chart(c.location);
    EXPECT_EQ(loc.ChartType(), ch::xlXYScatterLines);
    EXPECT_FALSE(loc.HasTitle());
    EXPECT_TRUE(loc.HasLegend());
    EXPECT_EQ(loc.legend().Position(), ch::xlLegendPositionTop);
    EXPECT_EQ(loc.Axes(ch::xlValue).AxisTitle().Caption(), c.locSeries.front());
    EXPECT_EQ(chart(c.dispersion).Axes(ch::xlValue).AxisTitle().Caption(), c.dispSeries.front());
  }
}

TEST_F(DrawChartsTest, LinesReadTheBlockAndTheMarksStandInRedAboveTheirPoints) {
  draw(kXBarR, {.specLines = true});
  ch::Chart& loc = chart("TavoxStat_SPCAvgChart");
  EXPECT_EQ(loc.SeriesCollection(1).Values().formula(), "='Data'!ChartSource1");
  EXPECT_EQ(loc.SeriesCollection(1).XValues().formula(), "='Data'!XAxesSource");
  EXPECT_EQ(loc.SeriesCollection(2).Values().formula(), "='Data'!R28C2:R28C3");
  EXPECT_EQ(loc.SeriesCollection(2).XValues().formula(), "='Data'!R39C2:R39C3");
  EXPECT_EQ(loc.SeriesCollection(2).Border().ColorIndex(), 7);
  EXPECT_EQ(loc.SeriesCollection(2).Border().LineStyle(), platform::xl::xlDot);
  EXPECT_EQ(loc.SeriesCollection(3).Border().Weight(), platform::xl::xlMedium);
  EXPECT_EQ(loc.SeriesCollection(5).Values().formula(), "='Data'!R2C2:R2C3");  // USL
  EXPECT_EQ(loc.SeriesCollection(5).Border().ColorIndex(), 3);
  ch::Series& marks = loc.SeriesCollection(loc.SeriesCollection().Count());
  EXPECT_EQ(marks.Values().formula(), "='Data'!ChartSource1");
  EXPECT_EQ(marks.XValues().formula(), "='Data'!AvgAb");
  EXPECT_EQ(marks.Border().LineStyle(), platform::xl::xlLineStyleNone);
  EXPECT_EQ(marks.MarkerStyle(), ch::xlMarkerStyleNone);
  ASSERT_TRUE(marks.HasDataLabels());
  EXPECT_TRUE(marks.DataLabels().ShowCategoryName());
  EXPECT_FALSE(marks.DataLabels().ShowValue());
  EXPECT_EQ(marks.DataLabels().Position(), ch::xlLabelPositionAbove);
  EXPECT_EQ(marks.DataLabels().Font().ColorIndex(), 3);
  EXPECT_TRUE(marks.DataLabels().Font().Bold());
  EXPECT_EQ(marks.DataLabels().Font().Name(), "Arial");
  EXPECT_EQ(marks.DataLabels().Font().Size(), 8);
  EXPECT_EQ(chart("TavoxStat_SPCRangeChart").SeriesCollection(5).XValues().formula(), "='Data'!RangeAb");
  // No other series has labels.
  for (long i = 1; i < loc.SeriesCollection().Count(); ++i) EXPECT_FALSE(loc.SeriesCollection(i).HasDataLabels());

  // Places: the location chart's corner at E12 (six subgroups: row 6 + 5 of the anchor), the
  // dispersion chart an anchor-row below it, both 400.49 by 247.5 points.
  ch::ChartObject& l = data->chartObjects().Item("TavoxStat_SPCAvgChart");
  ch::ChartObject& d = data->chartObjects().Item("TavoxStat_SPCRangeChart");
  EXPECT_DOUBLE_EQ(l.Left(), data->range("E12").left());
  EXPECT_DOUBLE_EQ(l.Top(), data->range("E12").top());
  EXPECT_DOUBLE_EQ(l.Width(), 400.4854368932039);
  EXPECT_DOUBLE_EQ(l.Height(), 247.5);
  EXPECT_DOUBLE_EQ(d.Left(), l.Left());
  EXPECT_DOUBLE_EQ(d.Top(), l.Top() + 247.5 + data->range("A1").height());
  EXPECT_EQ(l.Placement(), ch::xlFreeFloating);
}

TEST_F(DrawChartsTest, ChineseTextsAndALowerLimitLeftOutWhenEmpty) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  draw(kXBarR, {.specLines = true, .oneSigmaLines = true}, "12", "11", "0");
  EXPECT_EQ(seriesNames("TavoxStat_SPCAvgChart"),
            (std::vector<std::string>{"平均值", "控制上限", "中心线", "控制下限", "规格上限", "规格中心", "规格下限", "-1σ",
                                      "+1σ", "特殊原因"}));
  ch::Series& marks = chart("TavoxStat_SPCAvgChart").SeriesCollection(10);
  EXPECT_EQ(marks.DataLabels().Font().Name(), "宋体");
  EXPECT_EQ(marks.DataLabels().Font().Size(), 9);
  // A lower dispersion factor cleared: the limit is the empty text and the line is left out.
  Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
  platform::sheet::Worksheet& other = book->worksheets().add();
  Dorn_Func::OutputOptions out;
  out.target = other.range("A1");
  ASSERT_TRUE(Dorn_Func::RunReport(out, [&](Dorn_Func::Report& r) {
    PlaceVarChartInfo(r, 2);
    for (const char* n : {"XAxesSource", "ChartSource1", "ChartSource2", "AvgAb", "RangeAb"})
      r.DefineName(n, "=Offset({First},,,{k})");
    if (!r.Begin(83, 36)) return false;
    WriteVarChartInfo(r, "", "", "", 2, kXBarR);
    r.Names().Cells("LowFactor").clearContents();
    DrawVarCharts(r, kXBarR, {}, r.Anchor().offset(9, 4));
    return true;
  }));
  ch::Chart& range = other.chartObjects().Item("TavoxStat_SPCRangeChart").Chart();
  ASSERT_EQ(range.SeriesCollection().Count(), 4);
  EXPECT_EQ(range.SeriesCollection(3).Name(), "CL");
  EXPECT_EQ(range.SeriesCollection(4).Name(), "Special Cause");
}

TEST_F(DrawChartsTest, HistogramsStandBesideTheirChartsGroupedWithThem) {
  draw(kXBarR, {.hHistogram = true});
  ch::ChartObjects& charts = data->chartObjects();
  ASSERT_EQ(charts.Count(), 4);
  ch::ChartObject& hist = charts.Item("TavoxStat_SPCXHHChart");
  ch::ChartObject& loc = charts.Item("TavoxStat_SPCAvgChart");
  ch::ChartObject& rhist = charts.Item("TavoxStat_SPCRHHChart");
  ch::ChartObject& disp = charts.Item("TavoxStat_SPCRangeChart");
  const double w = 400.4854368932039;
  EXPECT_DOUBLE_EQ(hist.Left(), data->range("E12").left());
  EXPECT_DOUBLE_EQ(loc.Left(), hist.Left() + w / 3);
  EXPECT_DOUBLE_EQ(hist.Top(), loc.Top());
  EXPECT_DOUBLE_EQ(hist.Width(), w / 3);
  EXPECT_DOUBLE_EQ(rhist.Top(), disp.Top());
  EXPECT_DOUBLE_EQ(disp.Left(), rhist.Left() + w / 3);
  ch::Chart& h = hist.Chart();
  EXPECT_EQ(h.ChartType(), ch::xlBarClustered);
  EXPECT_FALSE(h.HasLegend());
  EXPECT_FALSE(h.HasTitle());
  EXPECT_FALSE(h.HasAxis(ch::xlValue, ch::xlPrimary));
  EXPECT_EQ(h.ChartGroups(1).GapWidth(), 0);
  EXPECT_EQ(h.SeriesCollection().Count(), 1);
  EXPECT_EQ(h.SeriesCollection(1).Name(), "Count");
  EXPECT_EQ(h.SeriesCollection(1).Values().formula(), "='Data'!R66C3:R73C3");
  EXPECT_EQ(h.SeriesCollection(1).XValues().formula(), "='Data'!R66C1:R73C1");
  EXPECT_TRUE(h.SeriesCollection(1).HasDataLabels());
  EXPECT_EQ(rhist.Chart().SeriesCollection(1).Values().formula(), "='Data'!R76C3:R83C3");
  // Two groups, each a histogram and its chart.
  ASSERT_EQ(charts.groups().size(), 2u);
  EXPECT_EQ(charts.groupOf(hist), charts.groupOf(loc));
  EXPECT_EQ(charts.groupOf(rhist), charts.groupOf(disp));
  EXPECT_NE(charts.groupOf(hist), charts.groupOf(disp));
  EXPECT_EQ(data->shapes().Count(), 2);
}

// A second run to the sheet removes the add-in's charts and groups of the first; the user's
// own chart and group stay.
TEST_F(DrawChartsTest, ASecondRunRemovesOnlyTheAddinsChartsAndGroups) {
  draw(kXBarR, {.hHistogram = true});
  for (const char* name : {"Mine 1", "Mine 2", "Mine 3"}) data->chartObjects().Add(700, 10, 100, 100).Name(name);
  data->shapes().Range({"Mine 1", "Mine 2"}).Group().Name("My group");
  draw(kXBarR, {.hHistogram = true});
  ch::ChartObjects& charts = data->chartObjects();
  EXPECT_EQ(charts.Count(), 7);
  EXPECT_EQ(charts.groups().size(), 3u);
  EXPECT_NE(charts.findGroup("My group"), nullptr);
  draw(kXBarR, {});
  EXPECT_EQ(charts.Count(), 5);
  ASSERT_EQ(charts.groups().size(), 1u);
  EXPECT_EQ(charts.groups().front()->name, "My group");
  EXPECT_NE(charts.find("Mine 3"), nullptr);
}

}  // namespace spc_draw_charts_test
