#include "analyses/msa/Dorn_MSAStability.h"

#include <algorithm>
#include <string>

#include "analyses/msa/Dorn_MSA.h"
#include "core/coef_database.h"
#include "core/language.h"
#include "core/ordinal_table.h"
#include "core/range_checks.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"

namespace Dorn_MSA {

namespace Dorn_MSAStability_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;

// The statistics, factors, limits and judgement in columns 0 to 2. Column 2 repeats each limit
// and row 20 spans the X axis, so each limit name covers two cells: a line from subgroup 1 to k.
constexpr auto kLeftPart = Rows(
    Row(LabelCell({"MSA：稳定性", "MSA: Stability"}, kBold)),
    Row(),
    Row(LabelCell({"统计量", "Statistics"}, kBold)),
    Framed(2,
           Row(LabelCell({"子组个数", "Subgroups"}, kCentre), FormulaCell("Subgroups", "=Count({Nos})")),
           Row(LabelCell({"试验次数", "Trials"}, kCentre), ValueCell("TrialCount"))),
    Row(),
    Row(LabelCell({"控制图系数", "Control Chart Coefficient"}, kBold)),
    Framed(2,
           Row(LabelCell("A2", kCentre), ValueCell("A2")),
           Row(LabelCell("D3", kCentre), ValueCell("D3")),
           Row(LabelCell("D4", kCentre), ValueCell("D4"))),
    Row(),
    Row(LabelCell({"控制图参数", "Control Chart Parameters"}, kBold)),
    Framed(3,
           Row(LabelCell({"X图", "X bar Chart"})),
           Row(LabelCell({"控制上限", "Upper Control Limit"}, kCentre), Over(FormulaCell("XUCL", "={~XCL}+{~A2}*{~RCLCell}")), Over(NameArea("UCLPair", 1, 2)), Skip(), FormulaCell("", "={XUCL}")),
           Row(LabelCell({"中心线", "Center Line"}, kCentre), Over(FormulaCell("XCL", "=Average({Averages})")), Over(NameArea("CLPair", 1, 2)), Skip(), FormulaCell("", "={XCL}")),
           Row(LabelCell({"控制下限", "Lower Control Limit"}, kCentre), Over(FormulaCell("XLCL", "={~XCL}-{~A2}*{~RCLCell}")), Over(NameArea("LCLPair", 1, 2)), Skip(), FormulaCell("", "={XLCL}")),
           Row(LabelCell({"R图", "Ranger Chart"})),
           Row(LabelCell({"控制上限", "Upper Control Limit"}, kCentre), Over(FormulaCell("RUCLCell", "={D4}*{RCLCell}")), Over(NameArea("RUCLPair", 1, 2)), Skip(), FormulaCell("", "={RUCLCell}")),
           Row(LabelCell({"中心线", "Center Line"}, kCentre), Over(FormulaCell("RCLCell", "=Average({Ranges})")), Over(NameArea("RCLPair", 1, 2)), Skip(), FormulaCell("", "={RCLCell}")),
           Row(LabelCell({"控制下限", "Lower Control Limit"}, kCentre), Over(FormulaCell("RLCLCell", R"(=If({D3}="","",{D3}*{RCLCell}))")), Over(NameArea("RLCLPair", 1, 2)), Skip(), FormulaCell("", "={RLCLCell}")),
           Row(LabelCell({"X轴", "X Axis"}), Over(NumberCell(1)), Over(NameArea("AxisPair", 1, 2)), Skip(), FormulaCell("", "={Subgroups}"))),
    Row(),
    Row(LabelCell({"稳定性判断", "Judgement for Stability"}, kBold)),
    Framed(2,
           Row(LabelCell({"平均值图超控制限", "Out-of Control Limits for X Bar Chart"}), FormulaCell("XOut", R"(=CountIf({XFlags},"A"))")),
           Row(LabelCell({"极差图超控制限", "Out-of Control Limits for R Chart"}), FormulaCell("ROut", R"(=CountIf({RFlags},"A"))")),
           Row(Over(LabelCell({"基于超控制限的判断", "Judgement Based on Out-of Control Limits"})), NameArea("Judgement"), FormulaCell("", {R"(=If({RCLCell}=0,"",If({XOut}+{ROut}>0,"不可接受","可接受")))",
                 R"(=If({RCLCell}=0,"",If({XOut}+{ROut}>0,"Unacceptable","Acceptable")))"}, kBold | kCentre | kRedFont))));

// The data table: the subgroups' numbers, the trials, and after them each subgroup's average
// and range with their flags, the first subgroup's formulas filled down over the others.
constexpr ReportCell kSubgroupHead[] = {
    LabelCell(2, 0, {"序号", "No."}, kCentre),
    NameArea(3, 0, 1, 1, "FirstNo"),
};
constexpr ReportCell kTrialHead[] = {
    LabelCell(2, 1, {"试验{i}", "Trial {i}"}, kCentre),
};
constexpr ReportCell kSummaryHead[] = {
    LabelCell(2, 1, {"平均值", "Average"}, kCentre),
    LabelCell(2, 2, {"超出控制限", "Out-of CL"}, kCentre),
    LabelCell(2, 3, {"极差", "Range"}, kCentre),
    LabelCell(2, 4, {"超出控制限", "Out-of CL"}, kCentre),
};
constexpr ReportCell kFirstStatistics[] = {
    FormulaCell(3, 1, "FirstAverage", "=Average({~Trials})"),
    FormulaCell(3, 3, "FirstRange", "=Max({~Trials})-Min({~Trials})"),
};
// Without a spread within any subgroup (R-bar 0) the limits fall on the centre line: no
// subgroup is flagged against them and there is no judgement, rather than one read from the
// round-off of the averages.
constexpr ReportCell kFirstFlags[] = {
    FormulaCell(3, 2, "FirstXFlag",
                R"(=If({RCLCell}=0,"",If(Or({~FirstAverage}>{XUCL},{~FirstAverage}<{XLCL}),"A","")))"),
    FormulaCell(3, 4, "FirstRFlag",
                R"(=If({RCLCell}=0,"",If(Or({~FirstRange}>{RUCLCell},And({~FirstRange}<{RLCLCell},{RLCLCell}<>"")),"A","")))"),
};

// The X-bar chart and the R chart: the data series, three dotted limit lines from subgroup 1
// to k and an invisible series whose labels are the flags, a bold red "A" above each point
// outside its limits.
constexpr SeriesLook kLimitLine = DottedLine(7);
constexpr SeriesLook kLabelsOnly{.lineStyle = sh::xlLineStyleNone, .markerStyle = ch::xlMarkerStyleNone};
constexpr Bilingual kOutOfLimits{"=\"超出控制限\"", "=\"Out-of CL\""};
constexpr SeriesSpec kXBarSeries[] = {
    {{"=\"平均值\"", "=\"Average\""}, "={XBar}", "={XAxesSource}"},
    {{"=\"控制上限\"", "=\"UCL\""}, "={UCL}", "={XAxes}", kLimitLine},
    {{"=\"中心线\"", "=\"CL\""}, "={CL}", "={XAxes}", kLimitLine},
    {{"=\"控制下限\"", "=\"LCL\""}, "={LCL}", "={XAxes}", kLimitLine},
    {kOutOfLimits, "={XBar}", "={XBarAbnormal}", kLabelsOnly},
};
constexpr SeriesSpec kRSeries[] = {
    {{"=\"极差\"", "=\"Range\""}, "={RChart}", "={XAxesSource}"},
    {{"=\"控制上限\"", "=\"UCL\""}, "={RUCL}", "={XAxes}", kLimitLine},
    {{"=\"中心线\"", "=\"CL\""}, "={RCL}", "={XAxes}", kLimitLine},
    {kOutOfLimits, "={RChart}", "={RAbnormal}", kLabelsOnly},
    {{"=\"控制下限\"", "=\"LCL\""}, "={RLCL}", "={XAxes}", kLimitLine},
};
constexpr ChartSpec kXBarChart{.name = "TavoxStat_XBarChart",
                               .type = ch::xlXYScatterLines,
                               .series = kXBarSeries,
                               .legend = ch::xlLegendPositionTop,
                               .valueTitle = {"平均值图", "X Bar Chart"}};
constexpr ChartSpec kRChart{.name = "TavoxStat_RChart",
                            .type = ch::xlXYScatterLines,
                            .series = kRSeries,
                            .legend = ch::xlLegendPositionTop,
                            .valueTitle = {"极差图", "Range Chart"}};
constexpr double kChartWidth = 500, kChartHeight = 300;

// The statistics, limits and judgement, and after a spacer the data table: the numbers and
// the m trials, then the averages and ranges with their flags (the columns from the first
// subgroup down to the sheet's last row). Its statistics are written first, then the limits
// over them (the factors filled with them), then the flags against the limits: a formula
// entered is computed at once, so this order computes each cell once. The block is k + 3 rows
// (26 at least) by m + 9 columns.
constexpr ReportBand kBands[] = {{"Info"}, {.name = "Table", .spaced = true}};
constexpr PlanEntry kEntries[] = {
    BandColumn("Table", "Nos", 3, 0),
    Shifted(BandColumn("Table", "Averages", 3, 1), "m"),
    Shifted(BandColumn("Table", "XFlags", 3, 2), "m"),
    Shifted(BandColumn("Table", "Ranges", 3, 3), "m"),
    Shifted(BandColumn("Table", "RFlags", 3, 4), "m"),
    BandArea("Table", "Trials", 3, 1, 1, "m"),
    BandTable("Table", kSubgroupHead),
    BandCopies("Table", kTrialHead, {.count = "m", .stepRows = 0, .stepCols = 1}),
    Shifted(BandTable("Table", kSummaryHead), "m"),
    BandArea("Table", "Readings", 3, 1, "k", "m"),
    BandArea("Table", "Numbers", 3, 0, "k", 1),
    Shifted(BandCopies("Table", kFirstStatistics, {.count = "k", .filled = true, .shared = true}), "m"),
    BandTable("Info", kLeftPart),
    BandArea("Info", "Factors", 4, 1, 6, 1),
    Shifted(BandCopies("Table", kFirstFlags, {.count = "k", .filled = true, .shared = true}), "m"),
    BandFrame("Table", 2, {"k", 1}),
};
constexpr ReportPlan kPlan{kBands, kEntries, 26};

// The first subgroup with fewer than two readings: its range would be 0 (one reading) or its
// average an error (none), and either would enter the limits. Refused naming its cells.
bool RefuseShortSubgroup(Report& r, const Range& data, bool byColumn) {
  const std::int32_t k = byColumn ? data.rows().count() : data.columns().count();
  for (std::int32_t u = 0; u < k; ++u) {
    const Range subgroup = byColumn ? data.rows(u + 1) : data.columns(u + 1);
    const std::int64_t n = WorksheetCount(subgroup);
    if (n >= kLeastSubgroup) continue;
    const std::string which = std::to_string(u + 1), cells = subgroup.address(), count = std::to_string(n);
    r.Refuse({"子组" + which + "（" + cells + "）中只有" + count + "个数值，每个子组至少需要" +
                  std::to_string(kLeastSubgroup) + "个！",
              "Subgroup " + which + " (" + cells + ") holds " + count + (n == 1 ? " reading" : " readings") +
                  "; each subgroup needs at least " + std::to_string(kLeastSubgroup) + "!"});
    return true;
  }
  return false;
}

// A subgroup size the factor table has no row for would give factors of 0 and limits on the
// centre line: the study is refused before anything is written.
bool RefuseSubgroupSize(Report& r, std::int32_t m) {
  const std::string size = std::to_string(m);
  return r.Refuse({"控制图系数表中没有子组大小为" + size + "的系数（A2、D3、D4），无法计算控制限！",
                   "The control chart coefficient table has no factors (A2, D3, D4) for a subgroup size of " + size +
                       ": the control limits cannot be computed!"});
}

}  // namespace Dorn_MSAStability_cpp

bool MSAStability(const Range& DataRange, const StabilityOptions& Options) {
  using namespace Dorn_MSAStability_cpp;
  const OutputOptions& out = Options.output;
  return RunReport(out, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kStabilityRule);
    if (!data) return false;
    const std::int32_t rows = data->rows().count(), cols = data->columns().count();
    const std::int32_t m = out.byColumn ? cols : rows;  // trials a subgroup
    const std::int32_t k = out.byColumn ? rows : cols;  // subgroups
    const double A2 = GetCtrChartCoef(m, "A2");
    if (A2 == 0) return RefuseSubgroupSize(r, m);
    if (RefuseShortSubgroup(r, *data, out.byColumn)) return false;
    // The limits take the factors of m readings for every subgroup.
    if (const std::optional<DataRefusal> unequal = UnequalSubgroups(*data, out.byColumn))
      return r.Refuse({unequal->zh, unequal->en});
    const double D3 = GetCtrChartCoef(m, "D3");
    const double D4 = GetCtrChartCoef(m, "D4");

    ReportLayout lay(r, kPlan, {{"m", m}, {"k", k}});
    r.DefineName("XBar", "=Offset({FirstAverage},,,{Subgroups})");
    r.DefineName("XBarAbnormal", "=Offset({FirstXFlag},,,{Subgroups})");
    r.DefineName("RChart", "=Offset({FirstRange},,,{Subgroups})");
    r.DefineName("RAbnormal", "=Offset({FirstRFlag},,,{Subgroups})");
    r.DefineName("XAxesSource", "=Offset({FirstNo},,,{Subgroups})");
    r.DefineName("XAxes", "={AxisPair}");
    r.DefineName("UCL", "={UCLPair}");
    r.DefineName("CL", "={CLPair}");
    r.DefineName("LCL", "={LCLPair}");
    r.DefineName("RUCL", "={RUCLPair}");
    r.DefineName("RCL", "={RCLPair}");
    r.DefineName("RLCL", "={RLCLPair}");
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;

    auto factors = [&](const Range&) {
      r.Fill("TrialCount", static_cast<double>(m));
      r.Fill("A2", A2);
      r.Fill("D3", D3);
      r.Fill("D4", D4);
    };
    // Subgroups become rows and trials columns whatever the grouping.
    auto readings = [&](const Range& at) { PasteSubgroups(*data, at, out.byColumn); };
    lay.Write({{"Readings", readings}, {"Numbers", [&](const Range& at) { WriteNumbers(at, k); }}, {"Factors", factors}});
    r.Finish();

    const Range corner = lay.Beside();
    ch::Chart& xbar = r.Draw(kXBarChart, {.left = corner.left(), .top = corner.top(), .width = kChartWidth,
                                          .height = kChartHeight});
    ShowFlagLabels(xbar.SeriesCollection(5), out.language);
    ch::Chart& range = r.Draw(kRChart, {.left = corner.left(),
                                        .top = corner.top() + kChartHeight + r.Names().Cells("Judgement").height(),
                                        .width = kChartWidth,
                                        .height = kChartHeight});
    ShowFlagLabels(range.SeriesCollection(4), out.language);
    return true;
  });
}

}  // namespace Dorn_MSA
