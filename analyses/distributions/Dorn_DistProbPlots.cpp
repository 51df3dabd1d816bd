// The normal plots of a data range. The probability and Q-Q plots sort the numbers, give the
// i-th smallest of n a plotting position (i/(n+1), or (i-0.5)/n) and its standard normal
// quantile, and plot the ordered data against the quantiles. The P-P plot keeps the numbers
// in their order and plots each one's normal cumulative probability, under the sample's mean
// and deviation, against its observed one, its ascending rank over the count.

#include <cstdint>
#include <string>

#include "analyses/distributions/Dorn_DistProb.h"
#include "core/Dorn_Func.h"
#include "core/chart_style.h"
#include "core/report_layout.h"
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

// A row of the table, filled down: the rank, its plotting position and the position's
// standard normal quantile.
constexpr ReportCell kProportionRow[] = {
    NameArea(0, 0, 1, 1, "Rank"),
    FormulaCell(0, 2, "Position", "={~Rank}/({Count}+1)"),
    FormulaCell(0, 3, "", "=NormSInv({~Position})"),
};
constexpr ReportCell kQuantileRow[] = {
    NameArea(0, 0, 1, 1, "Rank"),
    FormulaCell(0, 2, "Position", "=({~Rank}-0.5)/{Count}"),
    FormulaCell(0, 3, "", "=NormSInv({~Position})"),
};

// What the probability plot and the Q-Q plot do not share.
struct QuantilePlot {
  Bilingual title;          // of the calculation table
  Bilingual positionLabel;  // of column 2
  std::span<const ReportCell> row;
  Bilingual chartTitle;
  std::string_view chartName;
  double chineseWidth;  // of the anchor's column under a Chinese report
  bool trendline;
};

constexpr QuantilePlot kProbabilityPlot{
    .title = {"正态分布图计算表", "Calculation Table for Normal Probabilities Chart"},
    .positionLabel = {"比例", "Proportion"},
    .row = kProportionRow,
    .chartTitle = {"正态分布概率图", "Normal Distribution Probability Plot"},
    .chartName = "TavoxStat_NormChart",
    .chineseWidth = 7,
    .trendline = false};

constexpr QuantilePlot kQQPlot{
    .title = {"正态分布分位数-分位数图计算表", "Calculation Table for Normal Distribution Quantile-Quantile Plot"},
    .positionLabel = {"分位数", "Quantile"},
    .row = kQuantileRow,
    .chartTitle = {"正态分布分位数-分位数图", "Normal Distribution Quantile-Quantile Plot"},
    .chartName = "TavoxStat_NormQQChart",
    .chineseWidth = 9,
    .trendline = true};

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

constexpr ReportCell kPPTable[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(0, 3, {"正态分布P-P计算表", "Calculation Table for Normal Distribution P-P Plot"}, kBold),
    LabelCell(2, 0, {"数据个数", "Count"}),
    FormulaCell(2, 1, "Count", "=Count({~Values})"),
    LabelCell(3, 0, {"平均值", "Average"}),
    FormulaCell(3, 1, "Mean", R"(=If(IsError(Average({~Values})),"",Average({~Values})))"),
    LabelCell(4, 0, {"标准偏差", "Standard Deviation"}),
    FormulaCell(4, 1, "StDev", R"(=If(IsError(StDev({~Values})),"",StDev({~Values})))"),
    GridFrame(2, 0, 3, 2),
    LabelCell(1, 3, {"数据", "Data"}, kBold | kCentre),
    LabelCell(1, 4, {"正态累积概率", "Normal Cum. Prob."}, kBold | kCentre),
    LabelCell(1, 5, {"观察累积概率", "Obser. Cum. Prob."}, kBold | kCentre),
};

constexpr ReportCell kPPRow[] = {
    NameArea(0, 3, 1, 1, "Value"),
    FormulaCell(0, 4, "", "=NormDist({~Value},{Mean},{StDev},True)"),
    FormulaCell(0, 5, "", "=Rank({~Value},{Values},1)/{Count}"),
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
    const Range& A = r.Anchor();
    ReportNames& names = r.Names();
    names.Data("Data", *data);
    names.Text("Title", std::string(plot.title.in(r.Language())));
    names.Text("PositionLabel", std::string(plot.positionLabel.in(r.Language())));
    r.Place(kQuantileHead, A);
    if (!r.Begin(static_cast<std::int32_t>(cells) + 3, 4)) return false;
    r.Write(kQuantileHead, A);
    const Range ordered = CopySample(*data, A.offset(3, 1), true);
    const std::int32_t n = static_cast<std::int32_t>(ordered.count());
    WriteNumbers(A.offset(3, 0), n);
    r.Write(plot.row, A.offset(3, 0), {.count = n, .filled = true});
    names.Cell("Ordered", ordered);
    names.Cell("Z", A.offset(3, 3).resize(n, 1));
    r.Finish();
    A.entireColumn().setColumnWidth(r.Language() == kLangChinese ? plot.chineseWidth : 7);
    DrawTableGrid(A.offset(2, 0).resize(n + 1, 4), true, true);

    const ChartSpec spec{.name = plot.chartName,
                         .type = ch::xlXYScatter,
                         .series = kQuantileSeries,
                         .title = plot.chartTitle};
    ch::Chart& cht = r.Draw(spec, {.left = A.offset(0, 4).left(), .top = A.top(), .width = 450, .height = 280});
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
  const bool chinese = lang == kLangChinese;
  const std::string font = ByLang<std::string>(lang, "宋体", "Arial");
  cht.ChartTitle().AutoScaleFont(false);
  cht.ChartTitle().Font().Name(font);
  cht.ChartTitle().Font().Size(chinese ? 12 : 10);
  cht.ChartTitle().Font().Bold(true);
  cht.Axes(ch::xlValue, ch::xlPrimary).HasMajorGridlines(false);
  for (int type : {ch::xlValue, ch::xlCategory}) {
    ch::TickLabels& labels = cht.Axes(type, ch::xlPrimary).TickLabels();
    labels.AutoScaleFont(false);
    labels.Font().Name(font);
    labels.Font().Size(chinese ? 9 : 8);
  }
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
    const Range& A = r.Anchor();
    ReportNames& names = r.Names();
    // The statistics and ranks read the copied values alone, so nothing standing below the
    // report enters the plot.
    const std::int32_t n = static_cast<std::int32_t>(WorksheetCount(*data));
    names.Cell("Values", A.offset(2, 3).resize(n, 1));
    names.Cell("ObservedFirst", A.offset(2, 5));
    names.Cell("NormalFirst", A.offset(2, 4));
    r.Place(kPPTable, A);
    r.DefineName("XAxes", "=Offset({ObservedFirst},,,{Count})");
    r.DefineName("YValue", "=Offset({NormalFirst},,,{Count})");
    if (!r.Begin(static_cast<std::int32_t>(cells) + 2, 6)) return false;
    r.Write(kPPTable, A);
    A.resize(1, 1).columns().autoFit();
    A.offset(0, 1).columns().autoFit();
    A.offset(0, 2).entireColumn().setColumnWidth(1);
    A.offset(0, 3).entireColumn().setColumnWidth(7.5);
    A.offset(1, 4).resize(1, 2).columns().autoFit();
    CopySample(*data, A.offset(2, 3), false);
    r.Write(kPPRow, A.offset(2, 0), {.count = n, .filled = true});
    DrawTableGrid(A.offset(1, 3).resize(n + 1, 3), true, true);
    r.Finish(false);

    const ChartSpec spec{.name = "TavoxStat_NormPPChart",
                         .type = ch::xlXYScatter,
                         .series = kPPSeries,
                         .title = {"正态分布P-P图", "Normal Distribution P-P Plot"},
                         .houseStyle = false};
    ch::Chart& cht = r.Draw(spec, {.left = A.offset(0, 6).left(), .top = A.top(), .width = 450, .height = 280});
    cht.SeriesCollection(1).Trendlines().Add(
        ch::TrendlineOptions().Type(ch::xlLinear).Forward(0).Backward(0).DisplayEquation(false).DisplayRSquared(false));
    StylePPChart(cht, r.Language());
    return true;
  });
}

}  // namespace Dorn_DistProb
