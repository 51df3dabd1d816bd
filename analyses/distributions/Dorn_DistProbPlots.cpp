// The normal plots of a data range. The probability and Q-Q plots sort the numbers, give the
// i-th smallest of n a plotting position (i/(n+1), or (i-0.5)/n) and its standard normal
// quantile, and plot the ordered data against the quantiles. The P-P plot keeps the numbers
// in their order and plots each one's normal cumulative probability, under the sample's mean
// and deviation, against its observed one, its ascending rank over the count.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "analyses/distributions/Dorn_DistProb.h"
#include "core/chart_style.h"
#include "core/data_arrays.h"
#include "core/language.h"
#include "core/range_checks.h"
#include "core/report_layout.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DistProb {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;

// A row of the table, filled down: the rank, its plotting position (`position`, over the
// row's {~Rank} and the {Count}) and the position's standard normal quantile.
constexpr std::array<ReportCell, 3> QuantileRowOf(std::string_view position) {
  return {NameArea(0, 0, 1, 1, "Rank"), FormulaCell(0, 2, "Position", position),
          FormulaCell(0, 3, "", "=NormSInv({~Position})")};
}
constexpr auto kProportionRow = QuantileRowOf("={~Rank}/({Count}+1)");
constexpr auto kQuantileRow = QuantileRowOf("=({~Rank}-0.5)/{Count}");

// {Title} and {PositionLabel} are the plot's own.
constexpr ReportCell kQuantileHead[] = {
    LabelCell(0, 0, "{Title}", kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=Count({Data})"),
    LabelCell(2, 0, {"次序", "Rank"}, kBold | kCentre),
    LabelCell(2, 1, {"排序后数据", "Ordered Data"}, kBold | kCentre),
    LabelCell(2, 2, "{PositionLabel}", kBold | kCentre),
    LabelCell(2, 3, {"Z值", "Z Value"}, kBold | kCentre),
    GridFrame(1, 0, 1, 2),
};

constexpr SeriesSpec kQuantileSeries[] = {{"=\"P(X)\"", "={Ordered}", "={Z}"}};

// The table of a quantile plot: its head, the n numbers of the data's cells in order with
// their ranks, positions and quantiles, and its grid, framed once the columns are fitted (a
// frame drawn before widens them); as deep as the data's cells.
constexpr ReportBand kTableBand[] = {{"Table"}};
constexpr std::array<PlanEntry, 7> QuantileEntriesOf(std::span<const ReportCell> row) {
  return {
      BandArea("Table", "Cells", 3, 0, "cells", 1),
      BandArea("Table", "Ordered", 3, 1, "n", 1),
      BandArea("Table", "Z", 3, 3, "n", 1),
      BandTable("Table", kQuantileHead),
      BandArea("Table", "Numbers", 3, 0, "n", 1),
      BandCopies("Table", row, {.count = "n", .filled = true}, 3),
      BandArea("Table", "Grid", 2, 0, {"n", 1}, 4),
  };
}
constexpr auto kQuantileEntries = QuantileEntriesOf(kProportionRow);
constexpr auto kQQEntries = QuantileEntriesOf(kQuantileRow);

// What the probability plot and the Q-Q plot do not share.
struct QuantilePlot {
  Bilingual title;          // of the calculation table
  Bilingual positionLabel;  // of column 2
  std::span<const PlanEntry> entries;
  Bilingual chartTitle;
  std::string_view chartName;
  double chineseWidth;  // of the anchor's column under a Chinese report
  bool trendline;
};

constexpr QuantilePlot kProbabilityPlot{
    .title = {"正态分布图计算表", "Calculation Table for Normal Probabilities Chart"},
    .positionLabel = {"比例", "Proportion"},
    .entries = kQuantileEntries,
    .chartTitle = {"正态分布概率图", "Normal Distribution Probability Plot"},
    .chartName = "TavoxStat_NormChart",
    .chineseWidth = 7,
    .trendline = false};

constexpr QuantilePlot kQQPlot{
    .title = {"正态分布分位数-分位数图计算表", "Calculation Table for Normal Distribution Quantile-Quantile Plot"},
    .positionLabel = {"分位数", "Quantile"},
    .entries = kQQEntries,
    .chartTitle = {"正态分布分位数-分位数图", "Normal Distribution Quantile-Quantile Plot"},
    .chartName = "TavoxStat_NormQQChart",
    .chineseWidth = 9,
    .trendline = true};

constexpr ReportCell kPPStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(2, 0, {"数据个数", "Count"}),
    FormulaCell(2, 1, "Count", "=Count({~Values})"),
    LabelCell(3, 0, {"平均值", "Average"}),
    FormulaCell(3, 1, "Mean", R"(=If(IsError(Average({~Values})),"",Average({~Values})))"),
    LabelCell(4, 0, {"标准偏差", "Standard Deviation"}),
    FormulaCell(4, 1, "StDev", R"(=If(IsError(StDev({~Values})),"",StDev({~Values})))"),
    GridFrame(2, 0, 3, 2),
};
constexpr ReportCell kPPHead[] = {
    LabelCell(0, 0, {"正态分布P-P计算表", "Calculation Table for Normal Distribution P-P Plot"}, kBold),
    LabelCell(1, 0, {"数据", "Data"}, kBold | kCentre),
    LabelCell(1, 1, {"正态累积概率", "Normal Cum. Prob."}, kBold | kCentre),
    LabelCell(1, 2, {"观察累积概率", "Obser. Cum. Prob."}, kBold | kCentre),
};

constexpr ReportCell kPPRow[] = {
    NameArea(0, 0, 1, 1, "Value"),
    FormulaCell(0, 1, "", "=NormDist({~Value},{Mean},{StDev},True)"),
    FormulaCell(0, 2, "", "=Rank({~Value},{Values},1)/{Count}"),
};

// The statistics, a spacer and the table of the n numbers in their order with their normal
// and observed cumulative probabilities ({Values}: the copied values alone, so nothing
// standing below the report enters the plot); as deep as the data's cells. The statistics'
// head and the table's heads are fitted as they are written, the data column set.
constexpr ReportBand kPPBands[] = {{"Statistics"}, {.name = "Table", .spaced = true}};
constexpr PlanEntry kPPEntries[] = {
    BandArea("Table", "Cells", 2, 0, "cells", 1),
    BandArea("Table", "Values", 2, 0, "n", 1),
    BandArea("Table", "NormalFirst", 2, 1, 1, 1),
    BandArea("Table", "ObservedFirst", 2, 2, 1, 1),
    BandTable("Statistics", kPPStatistics),
    BandTable("Table", kPPHead),
    BandArea("Statistics", "StatisticsHead", 0, 0, 1, 2),
    BandArea("Table", "DataColumn", 0, 0, 1, 1),
    BandArea("Table", "Heads", 1, 1, 1, 2),
    BandArea("Table", "Copy", 2, 0, "n", 1),
    BandCopies("Table", kPPRow, {.count = "n", .filled = true}, 2),
    BandFrame("Table", 1, 0, {"n", 1}, 3),
};

constexpr SeriesSpec kPPSeries[] = {{{"=\"观察累积概率\"", "=\"Obser. Cum. Prob.\""}, "={YValue}", "={XAxes}"}};

// The data without its label line, refused before anything is written when it breaks `rule`,
// or when `cols` columns of one row per cell of it and `extra` rows more do not fit below the
// anchor. The count of its cells, or none.
std::optional<Range> PlotData(Report& r, const Range& DataRange, const DataRule& rule, const OutputOptions& o,
                              std::int32_t extra, std::int32_t cols, std::int64_t& cells) {
  std::optional<Range> data = r.Data(DataRange, rule);
  if (!data) return std::nullopt;
  cells = data->count();
  if (!ReportFits(r, o, cells + extra, cols)) return std::nullopt;
  return data;
}

bool WriteQuantilePlot(const Range& DataRange, const OutputOptions& o, const QuantilePlot& plot) {
  return RunReport(o, [&](Report& r) {
    std::int64_t cells = 0;
    std::optional<Range> data = PlotData(r, DataRange, Holds::OnlyNumbers, o, 3, 4, cells);
    if (!data) return false;
    ReportNames& names = r.Names();
    names.Data("Data", *data);
    names.Text("Title", std::string(plot.title.in(r.Language())));
    names.Text("PositionLabel", std::string(plot.positionLabel.in(r.Language())));
    const std::int64_t n = WorksheetCount(*data);
    ReportLayout lay(r, {kTableBand, plot.entries}, {{"cells", cells}, {"n", n}});
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    lay.Write({{"Ordered", [&](const Range& at) { CopySample(*data, at.cells(1, 1), true); }},
               {"Numbers", [&](const Range& at) { WriteNumbers(at, at.rows().count()); }}});
    r.Finish();
    r.Anchor().entireColumn().setColumnWidth(r.Language() == kLangChinese ? plot.chineseWidth : 7);
    DrawTableGrid(names.Cells("Grid"), true, true);

    const ChartSpec spec{.name = plot.chartName,
                         .type = ch::xlXYScatter,
                         .series = kQuantileSeries,
                         .title = plot.chartTitle};
    ch::Chart& cht = r.Draw(spec, {.left = lay.Beside().left(), .top = r.Anchor().top(), .width = 450, .height = 280});
    if (plot.trendline)
      cht.SeriesCollection(1).Trendlines().Add(
          ch::TrendlineOptions().Type(ch::xlLinear).Forward(0).Backward(0).DisplayEquation(false).DisplayRSquared(false));
    cht.Axes(ch::xlCategory, ch::xlPrimary).CrossesAt(-3);
    return true;
  });
}

// The P-P chart's own look: the title and tick labels in the report's font, both axes on 0 to
// 1 crossing at 0, the house gradient behind a cleared plot area.
void StylePPChart(ch::Chart& cht, std::int32_t lang) {
  SetTitleFont(cht, lang);
  cht.Axes(ch::xlValue, ch::xlPrimary).HasMajorGridlines(false);
  for (int type : {ch::xlValue, ch::xlCategory}) SetTickLabelFont(cht.Axes(type, ch::xlPrimary).TickLabels(), lang);
  cht.PlotArea().ClearFormats();
  ApplyHouseGradient(cht.ChartArea().Fill());
  for (int type : {ch::xlCategory, ch::xlValue}) {
    ch::Axis& axis = cht.Axes(type, ch::xlPrimary);
    axis.CrossesAt(0);
    axis.MinimumScale(0);
    axis.MaximumScale(1);
  }
}

}  // namespace

bool WriteNormProbPlot(const Range& Data, const OutputOptions& o) { return WriteQuantilePlot(Data, o, kProbabilityPlot); }

bool WriteNormQQPlot(const Range& Data, const OutputOptions& o) { return WriteQuantilePlot(Data, o, kQQPlot); }

bool WriteNormPPPlot(const Range& DataRange, const OutputOptions& o) {
  return RunReport(o, [&](Report& r) {
    std::int64_t cells = 0;
    std::optional<Range> data = PlotData(r, DataRange, kPPRule, o, 2, 6, cells);
    if (!data) return false;
    const std::int64_t n = WorksheetCount(*data);
    ReportLayout lay(r, {kPPBands, kPPEntries}, {{"cells", cells}, {"n", n}});
    r.DefineName("XAxes", "=Offset({ObservedFirst},,,{Count})");
    r.DefineName("YValue", "=Offset({NormalFirst},,,{Count})");
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    auto fit = [&r](const Range& at) { r.FitColumns(at); };
    lay.Write({{"StatisticsHead", fit},
               {"DataColumn", [](const Range& at) { at.entireColumn().setColumnWidth(7.5); }},
               {"Heads", fit},
               {"Copy", [&](const Range& at) { CopySample(*data, at.cells(1, 1), false); }}});
    r.Finish(false);

    const ChartSpec spec{.name = "TavoxStat_NormPPChart",
                         .type = ch::xlXYScatter,
                         .series = kPPSeries,
                         .title = {"正态分布P-P图", "Normal Distribution P-P Plot"},
                         .houseStyle = false};
    ch::Chart& cht = r.Draw(spec, {.left = lay.Beside().left(), .top = r.Anchor().top(), .width = 450, .height = 280});
    cht.SeriesCollection(1).Trendlines().Add(
        ch::TrendlineOptions().Type(ch::xlLinear).Forward(0).Backward(0).DisplayEquation(false).DisplayRSquared(false));
    StylePPChart(cht, r.Language());
    return true;
  });
}

}  // namespace Dorn_DistProb
