// The confidence interval plot: for every Y column, and for every group within it, the mean
// with its two-sided t interval at the level of the report's confidence cell, drawn as a
// point with custom error bars; numeric groups stand at their values.

#include <array>
#include <string>
#include <vector>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/grouped_block.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_run.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"

namespace Dorn_Chart {

namespace Dorn_ChartInterval_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;

// The names of a column's mean and its interval (kSimpleColumn, kGroupColumn) down from `row`.
constexpr std::array<ReportCell, 4> IntervalNames(std::int32_t row) {
  return {LabelCell(row, 0, {"平均值", "Average"}, kCentre),
          LabelCell(row + 1, 0, {"区间半宽", "Half-Interval Length"}, kCentre),
          LabelCell(row + 2, 0, {"区间下限", "Lower Confidence Interval"}, kCentre),
          LabelCell(row + 3, 0, {"区间上限", "Upper Confidence Interval"}, kCentre)};
}

constexpr ReportCell kLevelHead[] = {
    LabelCell(0, 0, {"置信度", "Confidence Degree"}, kBold),
    InputCell(0, 1, "Confidence", kPercent, Rule{sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    GridFrame(0, 0, 1, 2),
    LabelCell(2, 0, {"作图数据", "Chart Data"}, kBold),
    LabelCell(3, 0, {"简单", "Simple"}),
    LabelCell(4, 0, {"变量", "Variables"}, kCentre),
};
constexpr ReportCell kWithGroupsHead[] = {
    LabelCell(10, 0, {"含组", "With Groups"}),
    LabelCell(11, 0, {"变量", "Variables"}, kCentre),
    LabelCell(12, 0, {"组", "Groups"}, kCentre),
};
// Where the "With Groups" chart stands each column's point.
constexpr ReportCell kGroupXHead[] = {LabelCell(17, 0, {"X轴", "X Axes"}, kCentre)};
// The level and the names of the simple and the grouped chart data.
constexpr auto kLevel = Joined(std::to_array(kLevelHead), IntervalNames(5),
                               std::to_array(kWithGroupsHead), IntervalNames(13), std::to_array(kGroupXHead));

// The "Simple" column of Y column {i} over its copied cells {R}.
constexpr ReportCell kSimpleColumn[] = {
    LabelCell(4, 1, "Y{i}", kCentre),
    FormulaCell(5, 1, "A", "=Average({R})"),
    FormulaCell(6, 1, "H", "=TInv(1-{Confidence},Count({R})-1)*(Var({R})/Count({R}))^0.5"),
    FormulaCell(7, 1, "", "={~A}-{~H}"),
    FormulaCell(8, 1, "", "={~A}+{~H}"),
};
// The "With Groups" column of Y column {I} and group {j}: the numbers of the rows whose key
// {L} is the group's {U} (letter case ignored, as the groups list ignores it), other rows and
// empty or text cells left out of the mean, the count and the variance alike. A group without
// a number has no mean, one with a single number no interval: "".
constexpr ReportCell kGroupColumn[] = {
    LabelCell(12, 1, {"组{j}", "Group {j}"}, kCentre),
    ArrayCell(13, 1, "A", R"(=If(Count(If(({L}={U})*IsNumber({D}),{D},""))<1,"",Average(If(({L}={U})*IsNumber({D}),{D},""))))"),
    ArrayCell(14, 1, "H",
              R"(=If(Count(If(({L}={U})*IsNumber({D}),{D},""))<2,"",TInv(1-{Confidence},Count(If(({L}={U})*IsNumber({D}),{D},""))-1)*(Var(If(({L}={U})*IsNumber({D}),{D},""))/Count(If(({L}={U})*IsNumber({D}),{D},"")))^0.5))"),
    FormulaCell(15, 1, "", R"(=If({~H}="","",{~A}-{~H}))"),
    FormulaCell(16, 1, "", R"(=If({~H}="","",{~A}+{~H}))"),
};
constexpr ReportCell kGroupVariable[] = {LabelCell(0, 0, "Y{I}", kCentre)};

// After the copy and the groups, a part of the block of its own: the level, the "Simple"
// columns (one per Y column) and the "With Groups" columns (one per Y column and group, the
// groups fastest, each Y column's first headed by its name, its point's X position last). The
// block keeps 18 rows and 4k + g + 5 columns.
constexpr ReportBand kOwnBands[] = {{.name = "Interval", .spaced = true, .part = true}};
constexpr auto kBands = Joined(kGroupedBands, kOwnBands);
constexpr PlanEntry kOwnEntries[] = {
    BandTable("Interval", kLevel),
    BandCopies("Interval", kSimpleColumn, {.count = "k", .stepRows = 0, .stepCols = 1, .bind = "Simple"}),
    BandFrame("Interval", 4, 0, 5, {"k", 1}),
    BandArea("Interval", "Variables", 11, 1, 1, "km"),
    BandCopies("Interval", kGroupColumn, {.count = "km", .stepRows = 0, .stepCols = 1, .bind = "Group"}),
    BandFrame("Interval", 11, 0, 7, {"km", 1}),
    BandArea("Interval", "SimpleNames", 4, 1, 1, "k"),
    BandArea("Interval", "SimpleMeans", 5, 1, 1, "k"),
    BandArea("Interval", "SimpleHalves", 6, 1, 1, "k"),
    BandArea("Interval", "GroupMeans", 13, 1, 1, "km"),
    BandArea("Interval", "GroupHalves", 14, 1, 1, "km"),
    BandArea("Interval", "GroupX", 17, 1, 1, "km"),
};
constexpr auto kEntries = Joined(kGroupedEntries, kOwnEntries);
constexpr ReportPlan kPlan{kBands, kEntries, 18, SizedSum(5, "k", 4, "g")};

constexpr SeriesSpec kSimpleSeries[] = {{{}, "={SimpleMeans}", "={SimpleNames}"}};
constexpr SeriesSpec kGroupSeries[] = {{{}, "={GroupMeans}", "={GroupX}"}};

// The X position of column c (from 0) of Y column i and group j: numeric groups at their
// values, the Y columns of a group side by side (GroupPlaces); groups of text at c + 1.
void WriteGroupX(const GroupedData& d, const GroupPlaces& places, const Range& at) {
  const std::int32_t m = d.m();
  for (std::int32_t c = 0; c < d.k * m; ++c) {
    const std::int32_t i = c / m + 1, j = c % m + 1;
    at.cells(1, c + 1).setValue(platform::formula::Value(places.numeric() ? places.At(j, i) : c + 1.0));
  }
  at.setHorizontalAlignment(platform::xl::xlHAlignCenter);
}

void HalfWidthBars(Report& r, ch::Chart& chart, std::string_view halves) {
  const std::string text = r.Names().Fill(halves, FillFor::Series);
  chart.SeriesCollection(1).ErrorBar(ch::xlY, ch::xlErrorBarIncludeBoth, ch::xlErrorBarTypeCustom, text, text);
}

}  // namespace Dorn_ChartInterval_cpp

bool ChartInterval(const Range& DataRange, const GroupedOptions& o, ConfidencePercent ConfLevel) {
  using namespace Dorn_ChartInterval_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<GroupedData> d = ReadGroupedData(r, DataRange, o.GroupRange, o.UseGroups, 1);
    if (!d) return false;
    const std::int32_t k = d->k, m = d->m();
    std::vector<PlanCount> counts = GroupedCounts(*d);
    counts.push_back({"km", k * m});
    ReportLayout lay(r, kPlan, counts);
    NameGroupedBlock(r, *d);
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    ReportNames& names = r.Names();
    const Range data = names.Cells("Data");
    std::vector<PlanHook> hooks = GroupedHooks(r, *d);
    hooks.push_back({.name = "Simple", .bind = [&](std::int32_t i, ReportNames& column) {
                       column.Text("R", LocalRef(data.columns(i + 1), RefForm::A1Relative));
                     }});
    // Each Y column's name over its first column with groups.
    hooks.push_back({"Variables", [&](const Range& at) {
                       for (std::int32_t i = 1; i <= k; ++i) {
                         names.Text("I", std::to_string(i));
                         r.Write(kGroupVariable, at.cells(1, (i - 1) * m + 1));
                       }
                     }});
    hooks.push_back({.name = "Group", .bind = [&](std::int32_t c, ReportNames& column) {
                       const std::int32_t i = c / m + 1, j = c % m;
                       column.Text("L", LocalRef(names.Cells("All")));
                       column.Text("U", LocalRef(names.Cells("Unique").cells(j + 1, 1)));
                       column.Text("D", LocalRef(data.columns(i)));
                       column.Text("j", std::to_string(j + 1));
                     }});
    const GroupPlaces places = PlacesOf(*d);
    hooks.push_back({"GroupX", [&](const Range& at) { WriteGroupX(*d, places, at); }});
    lay.Write(hooks);
    r.Fill("Confidence", ConfLevel.fraction());
    r.Finish();

    const double H = ChartHeight(r.Anchor(), 16);
    const Range below = lay.Under("Data", 1);
    ch::Chart& simple = r.Draw(kSimpleChart, {below.left(), below.top(), 350, H}, kSimpleSeries);
    HalfWidthBars(r, simple, "={SimpleHalves}");
    if (m > 0) {
      ChartSpec spec = kWithGroupsChart;
      if (places.numeric()) spec.categoryMajorUnit = places.gap;
      ch::Chart& grouped = r.Draw(spec, {below.left(), below.top() + H, 350, H}, kGroupSeries);
      HalfWidthBars(r, grouped, "={GroupHalves}");
      // Groups of text keep their positions and show their texts above their points.
      if (!places.numeric())
        for (std::int32_t c = 0; c < k * m; ++c)
          LabelGroupPoint(grouped.SeriesCollection(1), c + 1, d->keys[static_cast<std::size_t>(c % m)]);
    }
    return true;
  });
}

}  // namespace Dorn_Chart
