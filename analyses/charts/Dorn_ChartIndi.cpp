// The individual value plot: every Y value at the X position of its series (1, 3, 5, ...),
// moved 0.05 to the right for each equal value above it in the series, in a "Simple" chart
// (one series per Y column, over the names X_i) and a "With Groups" chart (one series per
// group and Y column, over a table that sorts every value into the columns of its group).

#include <deque>
#include <string>
#include <vector>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/grouped_block.h"
#include "core/references.h"
#include "core/report_run.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace Dorn_ChartIndi_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;

// A point's X: the column's centre {Centre}, moved right 0.05 for each equal value above it.
constexpr std::string_view kJitter = "={Centre}+(CountIf(Offset({First},,,Row({Column})-Row({First})+1),{Column})-1)*0.05";

constexpr ReportCell kTableHead[] = {LabelCell(0, 0, {"含组", "With Groups"}, kBold)};
constexpr ReportCell kGroupHead[] = {LabelCell(2, 0, {"组{Group}", "Group {Group}"})};
constexpr ReportCell kPairHead[] = {
    LabelCell(3, 0, "Y{i}"),
    LabelCell(3, 1, {"X轴", "X Axes"}),
};
// One point of group j, Y column i: its value and its jittered X position.
constexpr ReportCell kPoint[] = {
    FormulaCell(0, 0, "", "={Value}"),
    FormulaCell(0, 1, "", "={Base}+(CountIf({Window},{Here})-1)*0.05"),
};

// After the copy and the groups, a part of the block of its own: "With Groups", a copy per
// group of a pair of columns per Y column (the values, their X positions), as long as the
// largest group. The block keeps 4k + g + 5 columns.
constexpr ReportBand kOwnBands[] = {
    {.name = "WithGroups", .cols = 1, .spaced = true, .part = true, .rows = {"M", 4}, .copies = "m", .bind = "Group"},
};
constexpr auto kBands = Joined(kGroupedBands, kOwnBands);
constexpr PlanEntry kOwnEntries[] = {
    Once(BandTable("WithGroups", kTableHead)),
    BandTable("WithGroups", kGroupHead),
    BandCopies("WithGroups", kPairHead, {.count = "k", .stepRows = 0, .stepCols = 2}),
    BandArea("WithGroups", "Points", 4, 0, "M", SizedSum(0, "k", 2)),
    BandFrame("WithGroups", 3, {"M", 1}),
};
constexpr auto kEntries = Joined(kGroupedEntries, kOwnEntries);
constexpr ReportPlan kPlan{kBands, kEntries, {}, SizedSum(5, "k", 4, "g")};

SeriesLook Marker(std::int32_t i) {
  return {.markerStyle = ch::xlMarkerStyleDiamond,
          .markerColorIndex = PaletteIndex(i)};
}

// The X position of every value of Y column i: 2i - 1, 0.05 further for each equal value
// above it in the column.
void DefineJitter(Report& r, const GroupedData& d) {
  const Range data = r.Names().Cells("Data");
  for (std::int32_t i = 1; i <= d.k; ++i) {
    const Range column = data.columns(i);
    r.DefineName("X_" + std::to_string(i), FillWith(r.Names(), kJitter,
                                                    {{"Centre", std::to_string(2 * i - 1)},
                                                     {"First", LocalRef(column.cells(1, 1))},
                                                     {"Column", LocalRef(column)}}));
  }
}

// The points of group j (from 0): for each Y column a pair of columns of its values and their
// X positions. An empty observation of the group is no point: only the rows whose copy holds
// something get one.
void WritePoints(Report& r, const GroupedData& d, std::int32_t j, const Range& at) {
  const Range data = r.Names().Cells("Data");
  for (std::int32_t i = 1; i <= d.k; ++i) {
    const Range first = at.cells(1, 2 * i - 1);
    const std::int32_t s = d.k * j + i;
    std::vector<std::int32_t> rows;
    for (std::int32_t row : d.rows[j])
      if (!data.cells(row + 1, i).value().isEmpty()) rows.push_back(row);
    r.Write(kPoint, first, {.count = static_cast<std::int32_t>(rows.size()), .bind = [&](std::int32_t p, ReportNames& row) {
                              row.Text("Value", LocalRef(data.cells(rows[p] + 1, i)));
                              row.Text("Base", std::to_string(2 * s - 1));
                              row.Text("Window", LocalRef(first.resize(p + 1, 1), RefForm::A1Relative));
                              row.Text("Here", LocalRef(at.cells(p + 1, 2 * i - 1), RefForm::A1Relative));
                            }});
  }
}

// The two charts below the copy: every Y column, and every group and Y column.
void DrawIndiCharts(Report& r, ReportLayout& lay, const GroupedData& d) {
  ReportNames& names = r.Names();
  const std::int32_t k = d.k, m = d.m();
  const double H = ChartHeight(r.Anchor(), 16);
  const Range below = lay.Under("Data", 1);
  if (k > kMaxSeries) {
    r.Notice(TooManySeriesNotice({"简单图", "simple chart"}, k, r.Language()));
    r.ClearCharts();
  } else {
    SeriesList simple;
    std::deque<std::string> seriesNames;  // the series' name texts, kept while they are drawn
    for (std::int32_t i = 1; i <= k; ++i) {
      const std::string id = std::to_string(i);
      names.Cell("YHead" + id, names.Cells("YHeads").cells(1, i));
      names.Cell("YValues" + id, names.Cells("Data").columns(i));
      simple.Add(std::string_view(seriesNames.emplace_back("={YHead" + id + "}")), "={YValues" + id + "}", "={X_" + id + "}", Marker(i));
    }
    r.Draw(kSimpleChart, {below.left(), below.top(), 350, H}, simple.Specs());
  }
  if (k * m > kMaxSeries) {
    r.Notice(TooManySeriesNotice({"含组图", "chart with groups"}, k * m, r.Language()));
    r.ClearCharts();
  } else if (m > 0) {
    SeriesList grouped;
    EachGroupPair(lay, "WithGroups", d, [&](std::int32_t j, std::int32_t i, const Range& values, const Range& x) {
      const std::string id = std::to_string(j) + "_" + std::to_string(i);
      names.Cell("GValues" + id, values);
      names.Cell("GX" + id, x);
      grouped.Add({}, "={GValues" + id + "}", "={GX" + id + "}", Marker(i));
    });
    r.Draw(kWithGroupsChart, {below.left(), below.top() + H, 350, H}, grouped.Specs());
  }
}

}  // namespace Dorn_ChartIndi_cpp

bool ChartIndi(const Range& DataRange, const GroupedOptions& o) {
  using namespace Dorn_ChartIndi_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<GroupedData> d = ReadGroupedData(r, DataRange, o.GroupRange, o.UseGroups, 1);
    if (!d) return false;
    ReportLayout lay(r, kPlan, GroupedCounts(*d));
    NameGroupedBlock(r, *d);
    DefineJitter(r, *d);
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    std::vector<PlanHook> hooks = GroupedHooks(r, *d);
    hooks.push_back({.name = "Group", .bind = [](std::int32_t j, ReportNames& group) { group.Text("Group", std::to_string(j + 1)); }});
    hooks.push_back({.name = "Points", .writeEach = [&](std::int32_t j, const Range& at) { WritePoints(r, *d, j, at); }});
    lay.Write(hooks);
    r.Finish();
    DrawIndiCharts(r, lay, *d);
    return true;
  });
}

}  // namespace Dorn_Chart
