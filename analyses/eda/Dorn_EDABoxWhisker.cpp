// The box-and-whisker plot: quartiles, median, whiskers at the clipped fences and the count
// beyond them for all data and for each column, live over the user's range through the
// sheet-level names BWData and BWData_1 ... BWData_k; then the box plot of all data, of
// every column and of the columns beside all data, each box drawn from seven XY series.

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analyses/eda/Dorn_EDA.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/formula/functions/stat_kernels.h"
#include "platform/formula/value.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_EDA {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace fm = platform::formula;
namespace sh = platform::sheet;

// The names of a group's statistics (kGroupStats) down from `row`.
constexpr std::array<ReportCell, 6> StatisticNames(std::int32_t row) {
  return {LabelCell(row, 0, {"第一四分位数", "First Quartile"}),
          LabelCell(row + 1, 0, {"中位数", "Median"}),
          LabelCell(row + 2, 0, {"第三四分位数", "Third Quartile"}),
          LabelCell(row + 3, 0, {"下须线", "Lower Whisker"}),
          LabelCell(row + 4, 0, {"上须线", "Upper Whisker"}),
          LabelCell(row + 5, 0, {"须线外个数", "Out-of Whiskers"})};
}

// The statistics of all data, framed, and the names beside the columns' statistics.
constexpr auto kAllDataTable = Joined(std::array{LabelCell(0, 0, {"全部数据", "All Data"}, kBold)},
                                      StatisticNames(1), std::array{GridFrame(1, 0, 6, 2)});

constexpr auto kEachColumnLabels =
    Joined(std::array{LabelCell(8, 0, {"各列数据", "Each Column Data"}, kBold),
                      LabelCell(9, 0, {"统计量", "Statistics"}, kCentre)},
           StatisticNames(10));

// The statistics of the group {Group} down from its first cell. The whiskers are the fences
// 1.5 interquartile ranges out, clipped to the group's extremes; the count compares numbers
// with the whisker cells, so a value equal to a whisker is inside.
constexpr ReportCell kGroupStats[] = {
    FormulaCell(0, 0, "Q1", "=Quartile({Group},1)"),
    FormulaCell(1, 0, "Median", "=Median({Group})"),
    FormulaCell(2, 0, "Q3", "=Quartile({Group},3)"),
    FormulaCell(3, 0, "LowerWhisker",
                "=IF(QUARTILE({Group},1)-1.5*(QUARTILE({Group},3)-QUARTILE({Group},1))<MIN({Group}),MIN({Group}),"
                "QUARTILE({Group},1)-1.5*(QUARTILE({Group},3)-QUARTILE({Group},1)))"),
    FormulaCell(4, 0, "UpperWhisker",
                "=IF(QUARTILE({Group},3)+1.5*(QUARTILE({Group},3)-QUARTILE({Group},1))>MAX({Group}),MAX({Group}),"
                "QUARTILE({Group},3)+1.5*(QUARTILE({Group},3)-QUARTILE({Group},1)))"),
    // A one-cell array formula: outside one, a program may take the group's cell in the
    // formula's row alone.
    ArrayCell(5, 0, "", "=SumProduct(IsNumber({Group})*(({Group}<{LowerWhisker})+({Group}>{UpperWhisker})))"),
};

// A column's heading above its statistics.
constexpr ReportCell kColumnHead[] = {LabelCell(0, 0, "X{i}", kCentre)};

// The statistics of all data and, below them, of each of the k columns, over the sheet-level
// names of the data (each group's by its binder): 16 rows by k + 1 columns.
constexpr ReportBand kBands[] = {{"Statistics"}};
constexpr PlanEntry kEntries[] = {
    BandArea("Statistics", "AllStats", 1, 1, 6, 1),
    BandArea("Statistics", "ColumnStats", 10, 1, 6, "k"),
    BandTable("Statistics", kAllDataTable),
    BandCopies("Statistics", kGroupStats, {.count = 1, .bind = "AllData"}, 1, 1),
    BandTable("Statistics", kEachColumnLabels),
    BandCopies("Statistics", kColumnHead, {.count = "k", .stepRows = 0, .stepCols = 1}, 9, 1),
    BandCopies("Statistics", kGroupStats, {.count = "k", .stepRows = 0, .stepCols = 1, .bind = "Columns"}, 10, 1),
    BandFrame("Statistics", 9, 0, 7, {"k", 1}),
};
constexpr ReportPlan kPlan{kBands, kEntries};

// The box figure's lines in thin black; the points beyond the whiskers as red circles.
constexpr SeriesLook kBoxLine{.lineColorIndex = 1, .lineWeight = platform::xl::xlThin};
constexpr SeriesLook kBeyondPoints{.lineColorIndex = 1,
                                   .lineWeight = platform::xl::xlThin,
                                   .lineStyle = platform::xl::xlLineStyleNone,
                                   .markerStyle = ch::xlMarkerStyleCircle,
                                   .markerColorIndex = 3,
                                   .markerSize = 4};

constexpr Bilingual kWholeData{"数据整体", "Whole Data"};

// One group's cells in the tables, its whiskers and the data cells beyond them.
struct Group {
  Range first;  // the First Quartile cell; the other statistics below it
  double lower = 0;
  double upper = 0;
  std::vector<Range> beyond;
  std::string refs;            // their references joined, as a series takes them
  std::optional<Range> listed;  // the column of report cells that shows them instead
};

// The whiskers as the table's formulas give them, operation for operation: the host's
// inclusive QUARTILE, the fences clipped to the extremes.
void SetWhiskers(Group& g, const std::vector<double>& numbers) {
  const double q1 = fm::stat::quartile(numbers, 1).asNumber();
  const double q3 = fm::stat::quartile(numbers, 3).asNumber();
  const auto [min, max] = std::minmax_element(numbers.begin(), numbers.end());
  const double lowerFence = q1 - 1.5 * (q3 - q1);
  const double upperFence = q3 + 1.5 * (q3 - q1);
  g.lower = lowerFence < *min ? *min : lowerFence;
  g.upper = upperFence > *max ? *max : upperFence;
}

// A series text longer than a formula may be (the host's 8192 characters) cannot name the
// points one by one: they are shown in report cells and the series reads those.
constexpr std::size_t kSeriesTextLimit = 8192;

std::string Number(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  return buf;
}
std::string Pair(double a, double b) { return "={" + Number(a) + "," + Number(b) + "}"; }

// A box of a chart: the seven series of group `g`'s box at x = c (the seventh only when asked:
// a chart of one box leaves it out when there is no point beyond the whiskers). `name` names
// the whisker series; `emptyNames` gives the other six the empty name. `listedAt` is the
// column of the points' positions at c where they are listed in cells.
struct Box {
  const Group& group;
  std::string g;
  double c;
  Bilingual name;
  bool emptyNames;
  bool seventh;
  std::optional<Range> listedAt;
};

void AddBox(SeriesList& s, ReportNames& names, const Box& box) {
  const auto& [group, g, c, name, emptyNames, seventh, listedAt] = box;
  const std::string key = "G" + g + "_";
  const char* stats[] = {"Q1", "Median", "Q3", "LW", "UW"};
  for (int i = 0; i < 5; ++i)
    if (!names.Has(key + stats[i])) names.Cell(key + stats[i], group.first.cells(i + 1, 1));
  auto cell = [&](const char* stat) { return "{" + key + stat + "}"; };
  const Bilingual none = emptyNames ? Bilingual("=\"\"") : Bilingual();
  s.Add(name, "=" + cell("LW") + "," + cell("UW"), Pair(c, c), kBoxLine);
  s.Add(none, "=" + cell("Q1") + "," + cell("Q1"), Pair(c - 0.5, c + 0.5), kBoxLine);
  s.Add(none, "=" + cell("Median") + "," + cell("Median"), Pair(c - 0.5, c + 0.5), kBoxLine);
  s.Add(none, "=" + cell("Q3") + "," + cell("Q3"), Pair(c - 0.5, c + 0.5), kBoxLine);
  s.Add(none, "=" + cell("Q1") + "," + cell("Q3"), Pair(c - 0.5, c - 0.5), kBoxLine);
  s.Add(none, "=" + cell("Q1") + "," + cell("Q3"), Pair(c + 0.5, c + 0.5), kBoxLine);
  if (!seventh) return;
  if (group.beyond.empty()) {
    s.Add(none, "", "");
    return;
  }
  // The positions differ by chart: all data stands at 1 alone and at 2k + 1 beside the columns.
  const std::string at = key + "BeyondAt" + std::to_string(static_cast<int>(c));
  if (group.listed) {
    if (!names.Has(key + "Beyond")) names.Cell(key + "Beyond", *group.listed);
    if (!names.Has(at)) names.Cell(at, *listedAt);
    s.Add(none, "={" + key + "Beyond}", "={" + at + "}", kBeyondPoints);
    return;
  }
  std::string xs;
  for (std::size_t i = 0; i < group.beyond.size(); ++i) xs += (xs.empty() ? "={" : ",") + Number(c);
  if (!names.Has(key + "Beyond")) names.Text(key + "Beyond", "=" + group.refs);
  if (!names.Has(at)) names.Text(at, xs + "}");
  s.Add(none, "{" + key + "Beyond}", "{" + at + "}", kBeyondPoints);
}

// The group names at the lower whisker ends: the whisker series shows its name at point 1.
void LabelWhiskers(ch::Chart& chart, std::int32_t boxes) {
  for (std::int32_t b = 0; b < boxes; ++b) {
    ch::Series& whisker = chart.SeriesCollection(7 * b + 1);
    whisker.HasDataLabels(true);
    whisker.DataLabels().ShowSeriesName(true);
    whisker.DataLabels().ShowValue(false);
    whisker.Points(2).DataLabel().Caption("");
  }
}

// Groups 1 ... k are the columns, group k + 1 all data: each one's first statistic cell, its
// whiskers and the data cells beyond them, known before anything is written so that the block
// holds every list.
std::vector<Group> BoxGroups(const Range& data, const ReportNames& names) {
  const std::int32_t n = data.rows().count();
  const std::int32_t k = data.columns().count();
  const Range all = names.Cells("AllStats"), columns = names.Cells("ColumnStats");
  std::vector<Group> groups(static_cast<std::size_t>(k) + 1, Group{all.cells(1, 1), 0, 0, {}, {}, {}});
  for (std::int32_t j = 0; j < k; ++j) groups[j].first = columns.cells(1, j + 1);
  const fm::Array values = data.values();
  std::vector<std::vector<double>> numbers(static_cast<std::size_t>(k) + 1);
  // All data row by row, as the table's formulas read the block, so that they find the same
  // numbers already sorted.
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = 0; j < k; ++j)
      if (values.at(i, j).isNumber()) {
        numbers[j].push_back(values.at(i, j).asNumber());
        numbers[k].push_back(values.at(i, j).asNumber());
      }
  for (std::int32_t g = 0; g <= k; ++g) SetWhiskers(groups[g], numbers[g]);
  // The scans take the numeric cells only, as the counts do: all data row by row, each column
  // from top to bottom.
  auto scan = [&](Group& g, std::int32_t i, std::int32_t j) {
    const fm::Value& v = values.at(i, j);
    if (v.isNumber() && (v.asNumber() < g.lower || v.asNumber() > g.upper))
      g.beyond.push_back(data.cells(i + 1, j + 1));
  };
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = 0; j < k; ++j) scan(groups[k], i, j);
  for (std::int32_t j = 0; j < k; ++j)
    for (std::int32_t i = 0; i < n; ++i) scan(groups[j], i, j);
  return groups;
}

// Where points too many for a series text are listed: under the charts, a value column (each
// cell a formula of the data cell, so it follows the data) and the points' positions; all data
// has a second column of positions for the combined chart.
struct Listing {
  BlockPart part{.rows = 0, .cols = 0};  // from the anchor
  std::vector<std::int32_t> groups;  // the groups listed, all data first
};
constexpr ReportCell kListTitle[] = {LabelCell(0, 0, {"须线外的值", "Values beyond the whiskers"}, kBold)};

// Joins each group's references, all data first, and lists a group whose joined references
// would pass a formula's length: below the charts (`chartsHeight` from the sheet's top), in
// their column `col` (from the anchor), from the first row under them or from the anchor's
// row when that lies lower.
Listing PlanListing(std::vector<Group>& groups, const Range& anchor, std::int32_t col, float chartsHeight) {
  const auto k = static_cast<std::int32_t>(groups.size()) - 1;
  Listing listing;
  std::vector<std::int32_t> order = {k};
  for (std::int32_t j = 0; j < k; ++j) order.push_back(j);
  for (std::int32_t g : order) {
    Group& group = groups[g];
    for (const Range& cell : group.beyond)
      group.refs += (group.refs.empty() ? "" : ",") + SheetRef(cell, RefForm::R1C1);
    if (group.refs.size() + 1 > kSeriesTextLimit) {
      listing.groups.push_back(g);
      listing.part.cols += g == k ? 3 : 2;
      listing.part.rows = std::max(listing.part.rows, static_cast<std::int32_t>(group.beyond.size()) + 2);
    }
  }
  if (listing.groups.empty()) return listing;
  listing.part.col = col;
  std::int32_t row = 1;
  while (anchor.worksheet().cells(row, 1).top() < chartsHeight) ++row;
  listing.part.row = std::max(0, row - anchor.row());
  return listing;
}

// The lists of the listed groups: a heading row, then one row a point. Returns, by group, a
// column of positions per chart the group stands in.
using Positions = std::map<std::int32_t, std::vector<Range>>;
Positions WriteListing(Report& r, std::vector<Group>& groups, const Listing& listing) {
  Positions positions;
  if (listing.groups.empty()) return positions;
  const auto k = static_cast<std::int32_t>(groups.size()) - 1;
  const Range at = r.BlockParts().back();  // the block's part of the listing, its last
  r.Write(kListTitle, at);
  std::int32_t col = 0;
  for (std::int32_t g : listing.groups) {
    Group& group = groups[g];
    const auto count = static_cast<std::int32_t>(group.beyond.size());
    const bool all = g == k;
    const std::string head = all ? std::string(Bilingual{"全部数据", "All Data"}.in(r.Language()))
                                 : "X" + std::to_string(g + 1);
    fm::Array cells(count, 1);
    for (std::int32_t i = 0; i < count; ++i) cells.at(i, 0) = fm::Value("=" + SheetRef(group.beyond[i]));
    at.cells(2, col + 1).setValue(fm::Value("'" + head));
    group.listed = at.cells(3, col + 1).resize(count, 1);
    group.listed->setValue(cells);
    const std::vector<double> centres = all ? std::vector<double>{1.0, 2.0 * k + 1} : std::vector<double>{2.0 * g + 1};
    for (std::size_t c = 0; c < centres.size(); ++c) {
      const std::int32_t column = col + 2 + static_cast<std::int32_t>(c);
      at.cells(2, column).setValue(fm::Value("'" + std::string(Bilingual{"位置", "Position"}.in(r.Language()))));
      Range points = at.cells(3, column).resize(count, 1);
      points.setValue(fm::Array(count, 1, fm::Value(centres[c])));
      positions[g].push_back(points);
    }
    DrawTableGrid(at.cells(2, col + 1).resize(count + 1, 1 + static_cast<std::int32_t>(centres.size())), true, true);
    col += 1 + static_cast<std::int32_t>(centres.size());
  }
  return positions;
}

// The three charts W wide and H high, stacked from the sheet's top at `left`: all data, each
// column (when its series fit a chart), the columns with all data to their right.
void DrawBoxCharts(Report& r, const std::vector<Group>& groups, const Positions& positions, float left, float W,
                   float H) {
  const auto k = static_cast<std::int32_t>(groups.size()) - 1;
  ReportNames& names = r.Names();
  const std::string all = std::to_string(k + 1);
  auto position = [&](std::int32_t g, std::size_t chart) -> std::optional<Range> {
    auto it = positions.find(g);
    if (it == positions.end()) return std::nullopt;
    return it->second[chart];
  };

  SeriesList allData;
  AddBox(allData, names,
         {.group = groups[k], .g = all, .c = 1, .name = kWholeData, .emptyNames = false,
          .seventh = !groups[k].beyond.empty(), .listedAt = position(k, 0)});
  LabelWhiskers(r.Draw({.name = "TavoxStat_BoxWhiskerAllChart", .type = ch::xlXYScatterLinesNoMarkers,
                        .axes = kHideCategoryAxis, .categoryMajorUnit = 1},
                       {left, 0, W, H}, allData.Specs()),
                1);

  SeriesList columns;
  std::vector<std::string> columnNames;
  for (std::int32_t j = 1; j <= k; ++j) columnNames.push_back("=\"X" + std::to_string(j) + "\"");
  for (std::int32_t j = 1; j <= k; ++j)
    AddBox(columns, names,
           {.group = groups[j - 1], .g = std::to_string(j), .c = 2.0 * j - 1, .name = std::string_view(columnNames[j - 1]),
            .emptyNames = true, .seventh = true, .listedAt = position(j - 1, 0)});
  const ChartSpec columnChart{.name = "TavoxStat_BoxWhiskerColumnChart", .type = ch::xlXYScatterLinesNoMarkers,
                              .axes = kHideCategoryAxis, .categoryMajorUnit = 1};
  if (7 * k <= ch::SeriesCollection::kMaxSeries)
    LabelWhiskers(r.Draw(columnChart, {left, H, W, H}, columns.Specs()), k);
  else
    r.Notice(TooManySeriesNotice({"各列的箱线图", "box plot of each column"}, 7 * k, r.Language()));

  // The columns as above and all data to their right.
  AddBox(columns, names,
         {.group = groups[k], .g = all, .c = 2.0 * k + 1, .name = kWholeData, .emptyNames = false, .seventh = true,
          .listedAt = position(k, 1)});
  if (7 * (k + 1) <= ch::SeriesCollection::kMaxSeries)
    LabelWhiskers(r.Draw({.name = "TavoxStat_BoxWhiskerColAllChart", .type = ch::xlXYScatterLinesNoMarkers,
                          .axes = kHideCategoryAxis, .categoryMajorUnit = 1},
                         {left, 2 * H, W, H}, columns.Specs()),
                  k + 1);
  else
    r.Notice(TooManySeriesNotice({"各列与全部数据的箱线图", "box plot of the columns beside all data"}, 7 * (k + 1),
                                 r.Language()));
}

}  // namespace

bool EDABoxWhisker(const Range& DataRange, const OutputOptions& Output) {
  OutputOptions out = Output;
  out.byColumn = true;  // the label line is the first row
  return RunReport(out, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kBoxWhiskerRule);
    if (!data) return false;
    const std::int32_t k = data->columns().count();
    ReportLayout lay(r, kPlan, {{"k", k}});
    std::vector<Group> groups = BoxGroups(*data, r.Names());

    // Three charts of one size stacked from the sheet's top, a column right of the block; their
    // left edge is taken once the columns are fitted. The lists under them stand in their column.
    const Range charts = lay.Beside().cells(1, 2);
    const auto H = static_cast<float>(14 * r.Anchor().height());
    const auto W = static_cast<float>(H / 0.618);
    const Listing listing = PlanListing(groups, r.Anchor(), lay.Cols() + 1, 3 * H);
    std::vector<BlockPart> more;
    if (!listing.groups.empty()) more.push_back(listing.part);

    r.DefineName("BWData", *data);
    for (std::int32_t j = 1; j <= k; ++j) r.DefineName("BWData_" + std::to_string(j), data->columns(j));
    r.DrawsChartsOn();
    if (!lay.Begin(more)) return false;
    sh::Worksheet& sheet = r.Sheet();
    lay.Write({{.name = "AllData", .bind = [&](std::int32_t, ReportNames& g) { g.SheetName("Group", sheet, "BWData"); }},
               {.name = "Columns", .bind = [&](std::int32_t j, ReportNames& g) {
                  g.SheetName("Group", sheet, "BWData_" + std::to_string(j + 1));
                }}});
    const Positions positions = WriteListing(r, groups, listing);
    r.Finish();

    if (!listing.groups.empty())
      r.Notice(Bilingual{"须线外的值太多，无法逐个写入图表的系列：已列在图表下方的单元格中，图表从这些单元格取值。",
                         "There are too many values beyond the whiskers to name them one by one in a chart's "
                         "series: they are listed in cells under the charts, and the charts read them there."});
    DrawBoxCharts(r, groups, positions, static_cast<float>(charts.left()), W, H);
    return true;
  });
}

}  // namespace Dorn_EDA
