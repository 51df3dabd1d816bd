// The individual value plot: every Y value at the X position of its series (1, 3, 5, ...),
// moved 0.05 to the right for each equal value above it in the series, in a "Simple" chart
// (one series per Y column, over the names X_i) and a "With Groups" chart (one series per
// group and Y column, over a table that sorts every value into the columns of its group),
// where numeric groups stand at their values.

#include <deque>
#include <string>
#include <vector>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/grouped_block.h"
#include "core/equal_above.h"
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

// A point's X in the simple chart: the column's centre {Base}, moved right 0.05 for each equal
// value above it (EqualAbove), one cell a value beside the copy's rows.
constexpr ReportCell kJitterHead[] = {
    LabelCell(0, 0, {"简单图X轴", "Simple Chart X Axes"}, kBold),
};
constexpr ReportCell kJitterColumnHead[] = {LabelCell(1, 0, "Y{i}", kCentre)};
constexpr ReportCell kJitter[] = {FormulaCell(0, 0, "", kStackHeight)};

constexpr ReportCell kTableHead[] = {LabelCell(0, 0, {"含组", "With Groups"}, kBold)};
constexpr ReportCell kGroupHead[] = {LabelCell(2, 0, {"组{Group}", "Group {Group}"})};
constexpr ReportCell kPairHead[] = {
    LabelCell(3, 0, "Y{i}"),
    LabelCell(3, 1, {"X轴", "X Axes"}),
};
// One point of group j, Y column i: its value and its jittered X position.
constexpr ReportCell kPoint[] = {
    FormulaCell(0, 0, "", "={Value}"),
    FormulaCell(0, 1, "", kStackHeight),
};

// After the copy and the groups, a part of the block of its own: "With Groups", a copy per
// group of a pair of columns per Y column (the values, their X positions), as long as the
// largest group; right of it the simple chart's X positions of every Y column. The block keeps
// 4k + g + 5 columns.
constexpr ReportBand kOwnBands[] = {
    {.name = "WithGroups", .cols = 1, .spaced = true, .part = true, .rows = {"M", 4}, .copies = "m", .bind = "Group"},
    {.name = "Jitter", .spaced = true},
};
constexpr auto kBands = Joined(kGroupedBands, kOwnBands);
constexpr PlanEntry kOwnEntries[] = {
    Once(BandTable("WithGroups", kTableHead)),
    BandTable("WithGroups", kGroupHead),
    BandCopies("WithGroups", kPairHead, {.count = "k", .stepRows = 0, .stepCols = 2}),
    BandArea("WithGroups", "Points", 4, 0, "M", SizedSum(0, "k", 2)),
    BandFrame("WithGroups", 3, {"M", 1}),
    BandTable("Jitter", kJitterHead),
    BandCopies("Jitter", kJitterColumnHead, {.count = "k", .stepRows = 0, .stepCols = 1}),
    BandArea("Jitter", "Jitter", 2, 0, "n", "k"),
    BandFrame("Jitter", 1, 0, {"n", 1}, "k"),
};
constexpr auto kEntries = Joined(kGroupedEntries, kOwnEntries);
constexpr ReportPlan kPlan{kBands, kEntries, {}, SizedSum(5, "k", 4, "g")};

SeriesLook Marker(std::int32_t i) {
  return {.markerStyle = ch::xlMarkerStyleDiamond,
          .markerColorIndex = PaletteIndex(i)};
}

// X_i: the X positions of Y column i for the simple chart, column i of the area Jitter.
void DefineJitter(Report& r, const GroupedData& d) {
  const Range jitter = r.Names().Cells("Jitter");
  for (std::int32_t i = 1; i <= d.k; ++i) r.DefineName("X_" + std::to_string(i), jitter.columns(i));
}

// The X position of every value of Y column i, 2i - 1 and 0.05 further for each equal value
// above it in the column, in column i of the area `at`.
void WriteJitter(Report& r, const GroupedData& d, const Range& at) {
  const Range data = r.Names().Cells("Data");
  for (std::int32_t i = 1; i <= d.k; ++i) {
    const Range heights = at.columns(i);
    const std::vector<std::int32_t> above = EqualAbove(data.columns(i));
    r.Write(kJitter, heights.cells(1, 1), {.count = d.n, .bind = [&](std::int32_t p, ReportNames& row) {
                                             row.Text("Base", std::to_string(2 * i - 1));
                                             row.Text("Step", "0.05");
                                             BindStackStep(row, above[static_cast<std::size_t>(p)], heights);
                                           }});
  }
}

// The points of group j (from 0): for each Y column a pair of columns of its values and their
// X positions, at the group's value where the groups are numbers (GroupPlaces), else at the
// column pair's own 2s - 1; an equal value above moves a point one step of 0.05 of that
// spacing. An empty observation of the group is no point: only the rows whose copy holds
// something get one.
void WritePoints(Report& r, const GroupedData& d, const GroupPlaces& places, std::int32_t j, const Range& at) {
  const Range data = r.Names().Cells("Data");
  for (std::int32_t i = 1; i <= d.k; ++i) {
    const Range first = at.cells(1, 2 * i - 1);
    const std::int32_t s = d.k * j + i;
    std::vector<std::int32_t> rows;
    std::vector<platform::formula::Value> values;
    for (std::int32_t row : d.rows[j])
      if (platform::formula::Value v = data.cells(row + 1, i).value(); !v.isEmpty()) {
        rows.push_back(row);
        values.push_back(std::move(v));
      }
    const std::vector<std::int32_t> above = EqualAbove(values);
    const Range heights = at.columns(2 * i);
    r.Write(kPoint, first, {.count = static_cast<std::int32_t>(rows.size()), .bind = [&](std::int32_t p, ReportNames& row) {
                              row.Text("Value", LocalRef(data.cells(rows[p] + 1, i)));
                              row.Text("Base", places.numeric() ? FormulaNumber(places.At(j + 1, i)) : std::to_string(2 * s - 1));
                              row.Text("Step", places.numeric() ? FormulaNumber(0.05 * places.unit) : "0.05");
                              BindStackStep(row, above[static_cast<std::size_t>(p)], heights);
                            }});
  }
}

// Whether group j (from 0) has a point in Y column i: a row whose copy holds something.
bool HasPoint(Report& r, const GroupedData& d, std::int32_t j, std::int32_t i) {
  const Range data = r.Names().Cells("Data");
  for (std::int32_t row : d.rows[static_cast<std::size_t>(j)])
    if (!data.cells(row + 1, i).value().isEmpty()) return true;
  return false;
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
    const GroupPlaces places = PlacesOf(d);
    ChartSpec spec = kWithGroupsChart;
    if (places.numeric()) spec.categoryMajorUnit = places.gap;
    ch::Chart& chart = r.Draw(spec, {below.left(), below.top() + H, 350, H}, grouped.Specs());
    // Group j's series of every Y column are named by the group's entry in the groups' list;
    // groups of text show it above the first point of their first Y column that has one.
    for (std::int32_t j = 1; j <= m; ++j) {
      bool labelled = places.numeric();
      for (std::int32_t i = 1; i <= k; ++i) {
        ch::Series& s = chart.SeriesCollection(k * (j - 1) + i);
        s.Name(GroupSeriesName(names, j));
        if (!labelled && HasPoint(r, d, j - 1, i)) {
          LabelGroupPoint(s, 1, d.keys[static_cast<std::size_t>(j - 1)]);
          labelled = true;
        }
      }
    }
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
    const GroupPlaces places = PlacesOf(*d);
    hooks.push_back({.name = "Points", .writeEach = [&](std::int32_t j, const Range& at) { WritePoints(r, *d, places, j, at); }});
    hooks.push_back({"Jitter", [&](const Range& at) { WriteJitter(r, *d, at); }});
    lay.Write(hooks);
    r.Finish();
    DrawIndiCharts(r, lay, *d);
    return true;
  });
}

}  // namespace Dorn_Chart
