#include "analyses/descriptive/Dorn_DescStatDotScale.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "core/chart_style.h"
#include "core/data_arrays.h"
#include "core/joined_text.h"
#include "core/language.h"
#include "core/range_checks.h"
#include "core/report_plan.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DescStat {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;

// A point of a mark: its x (a template, the cell named `name` where one is given) in column 2
// and its height in column 3.
struct MarkPoint {
  std::string_view x;
  double height;
  std::string_view name = {};
};

// A mark the diagram draws as a line between two points, under its caption at `row`: the
// points on the two rows below, their x named {Mark X} and their heights {Mark Y} for the
// chart.
template <TextPiece Mark>
constexpr std::array<ReportCell, 7> MarkRows(std::int32_t row, Bilingual caption, MarkPoint from,
                                             MarkPoint to) {
  return {LabelCell(row, 2, caption),
          FormulaCell(row + 1, 2, from.name, from.x),
          NumberCell(row + 1, 3, from.height),
          FormulaCell(row + 2, 2, to.name, to.x),
          NumberCell(row + 2, 3, to.height),
          NameArea(row + 1, 2, 2, 1, kJoinedText<Mark, "X">),
          NameArea(row + 1, 3, 2, 1, kJoinedText<Mark, "Y">)};
}

// The calculation table: the sorted data in column 0 with the stacked height of each dot in
// column 1, the statistics in column 2 with the height of their marks in column 3. {Sorted}
// is the sorted data, its first value {FirstValue}.
constexpr std::array<ReportCell, 5> kCalcHead{{
    LabelCell(0, 0, {"计算表", "Calculation Table"}, kBold),
    LabelCell(2, 0, {"排序数据", "Ordered Data"}, kCentre),
    LabelCell(2, 1, {"秩", "Rank"}, kCentre),
    LabelCell(2, 2, {"统计量", "Statistics"}, kCentre),
    NameArea(3, 0, 1, 1, "FirstValue"),
}};
constexpr std::array<ReportCell, 2> kStDevRows{{
    LabelCell(15, 2, {"样本标准偏差", "Sample Standard Deviation"}),
    FormulaCell(16, 2, "StDev", R"(=IF(IsError(StDev({Sorted})),"",StDev({Sorted})))"),
}};
// A statistic's mark from 0.95 down to 0.7, the standard deviations' level lines lower as they
// widen, the confidence limits' from 0.95 up to 1.05.
constexpr auto kCalcTable = Joined(
    kCalcHead,
    MarkRows<"Mean">(3, {"平均值", "Mean"},
                     {R"(=IF(IsError(Average({Sorted})),"",Average({Sorted})))", 0.95, "Mean"},
                     {"={Mean}", 0.7}),
    MarkRows<"Median">(6, {"中位数", "Median"},
                       {R"(=IF(IsError(Median({Sorted})),"",Median({Sorted})))", 0.95, "Median"},
                       {"={Median}", 0.7}),
    MarkRows<"Q1">(9, {"第一四分位数", "First Quartile"},
                   {R"(=IF(IsError(Quartile({Sorted},1)),"",Quartile({Sorted},1)))", 0.95, "Q1"},
                   {"={Q1}", 0.7}),
    MarkRows<"Q3">(12, {"第三四分位数", "Third Quartile"},
                   {R"(=IF(IsError(Quartile({Sorted},3)),"",Quartile({Sorted},3)))", 0.95, "Q3"},
                   {"={Q3}", 0.7}),
    kStDevRows,
    MarkRows<"Sd1">(17, {"±1倍标准偏差", "±1 Standard Deviation"}, {"={Mean}-{StDev}", 0.9},
                    {"={Mean}+{StDev}", 0.9}),
    MarkRows<"Sd2">(20, {"±2倍标准偏差", "±2 Standard Deviation"}, {"={Mean}-{StDev}*2", 0.8},
                    {"={Mean}+{StDev}*2", 0.8}),
    MarkRows<"Sd3">(23, {"±3倍标准偏差", "±3 Standard Deviation"}, {"={Mean}-{StDev}*3", 0.7},
                    {"={Mean}+{StDev}*3", 0.7}),
    MarkRows<"Lci">(
        26, {"95%置信区间下限", "LCI"},
        {"={Mean}-{StDev}/Count({Sorted})^0.5*TinV(0.05,Count({Sorted})-1)", 0.95, "LCI"},
        {"={LCI}", 1.05}),
    MarkRows<"Uci">(
        29, {"95%置信区间上限", "UCI"},
        {"={Mean}+{StDev}/Count({Sorted})^0.5*TinV(0.05,Count({Sorted})-1)", 0.95, "UCI"},
        {"={UCI}", 1.05}));

// The height of a dot: one step of 0.025 above the one below it for each equal value
// further down the sorted column, 1 + 0.025 (k - 1) - 0.025 j for k equal values, j of them
// above it. The column is sorted, so the equal values stand together from the first one
// (MATCH exact) to the last one (MATCH by bisection): a row reads two look-ups into the column
// however long it is, where counting the column and the rows above it would cost every
// program the square of the rows. k - 1 and j are whole numbers, so the height is the double
// the counts gave. {Value} is the dot's value.
constexpr ReportCell kFirstHeight[] = {
    FormulaCell(3, 1, "", "=(Match({~FirstValue},{Sorted},1)-1)*0.025+1"),
};
constexpr ReportCell kHeight[] = {
    FormulaCell(4, 1, "",
                "=(Match({~Value},{Sorted},1)-Match({~Value},{Sorted},0))*0.025+1-"
                "((Row({~Value})-Row({FirstValue})+1-Match({~Value},{Sorted},0))*0.025)"),
    NameArea(4, 0, 1, 1, "Value"),
};

// The sorted n values under the table's head, their dots' heights beside them, the whole block
// framed.
constexpr ReportBand kBands[] = {{"Calculation"}};
constexpr PlanEntry kEntries[] = {
    BandArea("Calculation", "Sorted", 3, 0, "n", 1),
    BandArea("Calculation", "Heights", 3, 1, "n", 1),
    BandTable("Calculation", kCalcTable),
    BandTable("Calculation", kFirstHeight),
    BandCopies("Calculation", kHeight, {.count = {"n", -1}}),
    BandFrame("Calculation"),
};
constexpr ReportPlan kPlan{kBands, kEntries};

constexpr SeriesSpec kDotSeries[] = {
    {{"=\"数据\"", "=\"Data\""}, "={Heights}", "={Sorted}",
     {.markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = 9, .markerSize = 4}},
    {{"=\"平均值\"", "=\"Mean\""}, "={MeanY}", "={MeanX}"},
    {{"=\"中位数\"", "=\"Median\""}, "={MedianY}", "={MedianX}"},
    {{"=\"第一四分位数\"", "=\"First Quartile\""}, "={Q1Y}", "={Q1X}"},
    {{"=\"第三四分位数\"", "=\"Third Quartile\""}, "={Q3Y}", "={Q3X}"},
    {{"=\"±1倍标准偏差\"", "=\"±1 Standard Deviation\""}, "={Sd1Y}", "={Sd1X}"},
    {{"=\"±2倍标准偏差\"", "=\"±2 Standard Deviation\""}, "={Sd2Y}", "={Sd2X}"},
    {{"=\"±3倍标准偏差\"", "=\"±3 Standard Deviation\""}, "={Sd3Y}", "={Sd3X}"},
    {{"=\"95%置信区间下限\"", "=\"LCI\""}, "={LciY}", "={LciX}"},
    {{"=\"95%置信区间上限\"", "=\"UCI\""}, "={UciY}", "={UciX}"},
};
constexpr ChartSpec kDotChart{.name = "TavoxStat_DotScaleChart",
                              .type = ch::xlXYScatter,
                              .series = kDotSeries,
                              .title = {"点距图", "Dot Scale Diagram"},
                              .legend = ch::xlLegendPositionRight,
                              .houseStyle = false};

// The lines of the marks (series 2 to 10): line colour, and the colour of the triangle that
// marks the first point (0: none).
struct MarkLook {
  int lineColour;
  int pointColour;
};
constexpr MarkLook kMarkLooks[] = {{57, 7}, {10, 10}, {5, 5}, {5, 5}, {6, 0}, {6, 0}, {6, 0}, {3, 0}, {3, 0}};

// The diagram's own look: fonts by language, gradient legend and chart area, the marks as
// thick lines, no value axis.
void StyleDotChart(ch::Chart& cht, std::int32_t lang) {
  SetTitleFont(cht, lang);
  SetLegendFont(cht, lang);
  ApplyHouseGradient(cht.Legend().Fill());
  for (long k = 2; k <= 10; ++k) {
    const MarkLook& look = kMarkLooks[k - 2];
    ch::Series& s = cht.SeriesCollection(k);
    // The mean's colour index lies outside the palette; a host that refuses it leaves the
    // line in its automatic colour rather than failing the whole diagram.
    try {
      s.Border().ColorIndex(look.lineColour);
    } catch (const std::exception&) {
    }
    s.Border().Weight(platform::xl::xlThick);
    s.MarkerBackgroundColorIndex(ch::xlColorIndexAutomatic);
    s.MarkerForegroundColorIndex(ch::xlColorIndexAutomatic);
    s.MarkerStyle(ch::xlMarkerStyleNone);
    s.Smooth(false);
    s.MarkerSize(5);
    if (look.pointColour != 0) {
      ch::Point& p = s.Points(1);
      p.MarkerBackgroundColorIndex(look.pointColour);
      p.MarkerForegroundColorIndex(look.pointColour);
      p.MarkerStyle(ch::xlMarkerStyleTriangle);
      p.MarkerSize(4);
    }
  }
  ch::Axis& value = cht.Axes(ch::xlValue, ch::xlPrimary);
  value.CrossesAt(0.95);
  value.MinimumScale(0.4);
  // The gridlines go with the axis; cleared first, as the axis object does not outlive Delete.
  value.HasMajorGridlines(false);
  value.Delete();
  ch::Axis& category = cht.Axes(ch::xlCategory, ch::xlPrimary);
  SetTickLabelFont(category.TickLabels(), lang);
  cht.PlotArea().ClearFormats();
  ApplyHouseGradient(cht.ChartArea().Fill());
}

}  // namespace

bool DescStatDotScale(const Range& DataRange, const OutputOptions& Output) {
  return RunReport(Output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kDotScaleRule);
    if (!data) return false;
    ReportLayout lay(r, kPlan, {{"n", WorksheetCount(*data)}});
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    lay.Write({{"Sorted", [&](const Range& at) { CopySample(*data, at, true); }}});
    r.Finish();
    ch::Chart& cht = r.Draw(kDotChart, {.left = lay.Beside().left(), .top = r.Anchor().top(), .width = 450,
                                        .height = 280});
    StyleDotChart(cht, r.Language());
    return true;
  });
}

}  // namespace Dorn_DescStat
