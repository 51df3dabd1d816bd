// The dot plot: every value a dot at its rounded value Y' (one decimal place coarser than
// the most precise value, integers to tens), piled on the equal values before it. Four
// arrangements, one chart each: every Y column on its own (the names YAxes_i), all Y columns
// pooled (Stack Y), each group and Y column in a band of its own (With Groups), and each
// group's Y columns pooled in a band (Stack Groups). A cell without a number gets no dot.

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "analyses/charts/Dorn_Chart.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/grouped_block.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/worksheet.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"

namespace Dorn_Chart {

namespace Dorn_ChartDot_cpp {

using namespace Dorn_Func;
namespace ch = platform::chart;

// How many values of a column {Y} from its first {First} down to each equal it: the height of
// the point in its stack.
constexpr std::string_view kStackHeight = "=If(IsNumber({Y}),CountIf(Offset({First},,,Row({Y})-Row({First})+1),{Y}),\"\")";
// A band's lift above the band {Below} before it.
constexpr std::string_view kLift = "Max({Below})+1+";

constexpr ReportCell kYPrimeHead[] = {LabelCell(1, 0, "Y'{i}", kCentre)};
// Rounded one decimal place coarser; no number, no dot (#N/A, which the charts leave out).
constexpr ReportCell kYPrime[] = {FormulaCell(2, 0, "", "=If(IsNumber({~Y}),Round({~Y},{Decimal}-1),NA())")};

// The statistics and the X axis's scale, from (0, W + 4).
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(2, 0, {"小数位数", "Decimal"}),
    ArrayCell(2, 1, "Decimal", kDecimalOfNumbers),
    LabelCell(3, 0, {"最小值", "Minimum"}),
    FormulaCell(3, 1, "Min", "=Min({~Data})"),
    LabelCell(4, 0, {"最大值", "Maximum"}),
    FormulaCell(4, 1, "Max", "=Max({~Data})"),
    LabelCell(5, 0, {"极差", "Range"}),
    FormulaCell(5, 1, "Range", "={~Max}-{~Min}"),
    GridFrame(2, 0, 4, 2),
    LabelCell(7, 0, {"X轴", "X Axes"}, kBold),
    LabelCell(8, 0, {"最小值", "Minimum"}),
    FormulaCell(8, 1, "XMin", "=Round({~Min}-{~Range}*0.02,{~Decimal}-1)"),
    LabelCell(9, 0, {"最大值", "Maximum"}),
    FormulaCell(9, 1, "XMax", "=Round({~Max}+{~Range}*0.02,{~Decimal}-1)"),
    GridFrame(8, 0, 2, 2),
};

constexpr ReportCell kChartDataHead[] = {
    LabelCell(0, 0, {"作图数据", "Chart Data"}, kBold),
    LabelCell(1, 0, {"堆叠Y", "Stack Y"}),
    LabelCell(2, 0, "Y", kCentre),
    LabelCell(2, 1, {"来自", "From"}, kCentre),
    LabelCell(2, 2, {"Y轴", "Y Axes"}, kCentre),
};
// A dot of a table: its value, the Y column it comes from, and its height: the count of
// equal values from the top of its column ({Top}) down to it, lifted by {Lift}.
constexpr ReportCell kStackRow[] = {
    FormulaCell(0, 0, "", "={~YP}"),
    LabelCell(0, 1, "Y{I}", kCentre),
    FormulaCell(0, 2, "", R"(=If(IsNumber({~V}),{Lift}CountIf({Top}:{~V},{~V}),""))", kCentre),
};
constexpr ReportCell kBandRow[] = {
    FormulaCell(0, 0, "", "={~YP}"),
    FormulaCell(0, 1, "", R"(=If(IsNumber({~V}),{Lift}CountIf({Top}:{~V},{~V}),""))"),
};
constexpr ReportCell kGroupsLabel[] = {LabelCell(1, 0, {"含组", "With Groups"})};
constexpr ReportCell kBandGroupHead[] = {LabelCell(2, 0, {"组{j}", "Group {j}"})};
constexpr ReportCell kBandHead[] = {LabelCell(3, 0, "Y{i}"), LabelCell(3, 1, {"Y轴", "Y Axes"})};
constexpr ReportCell kStackGroupsLabel[] = {LabelCell(1, 0, {"堆叠组", "Stack Groups"})};
constexpr ReportCell kStackGroupHead[] = {
    LabelCell(2, 0, {"组{j}", "Group {j}"}),
    LabelCell(2, 1, {"来自", "From"}),
    LabelCell(2, 2, {"Y轴", "Y Axes"}),
};

struct DotChart {
  std::string_view name;
  Bilingual title;
};
constexpr DotChart kCharts[] = {
    {"TavoxStat_DotChartSimple", {"简单", "Simple"}},
    {"TavoxStat_DotChartStackY", {"堆叠Y", "Stack Y"}},
    {"TavoxStat_DotChartWithGroup", {"含组", "With Groups"}},
    {"TavoxStat_DotChartStackGroup", {"堆叠组", "Stack Groups"}},
};

double NumberIn(const Range& cell) {
  const platform::formula::Value v = cell.value();
  return v.isNumber() ? v.asNumber() : std::nan("");
}

SeriesLook Dots(std::int32_t i) { return {.markerStyle = ch::xlMarkerStyleDiamond, .markerColorIndex = PaletteIndex(i)}; }

// Where the tables stand, from the anchor.
struct DotLayout {
  std::int32_t stat, d, w, s, last;  // statistics, Stack Y, With Groups, Stack Groups, last column
  DotLayout(const GroupedData& g)
      : stat(g.W + 4), d(g.W + 7), w(d + 4), s(w + 2 * g.m() * g.k + 1), last(s + 3 * std::max(g.m(), 1) - 1) {}
};

}  // namespace Dorn_ChartDot_cpp

bool ChartDot(const Range& DataRange, const GroupedOptions& o) {
  using namespace Dorn_ChartDot_cpp;
  return RunReport(o.output, [&](Report& r) {
    auto stacks = [&](const GroupedData& g) {
      const Range& A = r.Anchor();
      for (std::int32_t i = 1; i <= g.k; ++i) {
        const Range column = A.offset(2, g.k + i - 1).resize(g.n, 1);
        r.DefineName("YAxes_" + std::to_string(i),
                     FillWith(r.Names(), kStackHeight, {{"First", LocalRef(column.cells(1, 1))}, {"Y", LocalRef(column)}}));
      }
    };
    auto block = [](const GroupedData& g) {
      const DotLayout at(g);
      return std::vector<BlockPart>{{0, 0, std::max({g.n * g.k + 3, g.n + 4, 10}), std::max(50, at.last + 1)}};
    };
    std::optional<GroupedData> g = PrepareGroupedReport(r, DataRange, o.GroupRange, o.UseGroups, 2, block, stacks);
    if (!g) return false;
    const GroupedBlock b = WriteGroupedDataBlock(r, *g);
    const Range& A = r.Anchor();
    const std::int32_t n = g->n, k = g->k, m = g->m(), M = g->Largest();
    const DotLayout at(*g);
    ReportNames& names = r.Names();
    const Range yPrime = A.offset(2, k).resize(n, k);

    // The rounded copy, between the data and the group copies.
    r.Place(kStatistics, A.offset(0, at.stat));
    names.Cell("Data", b.dataCopy);
    r.Write(kYPrimeHead, A.offset(0, k), {.count = k, .stepRows = 0, .stepCols = 1});
    for (std::int32_t i = 1; i <= k; ++i)
      r.Write(kYPrime, A.offset(0, k + i - 1), {.count = n, .bind = [&](std::int32_t, ReportNames& row) {
                                                   row.Cell("Y", b.dataCopy.cells(1, i));
                                                 }, .filled = true});
    r.Write(kStatistics, A.offset(0, at.stat));
    A.offset(0, at.stat + 2).entireColumn().setColumnWidth(1);

    // Stack Y: the Y columns one after the other, heights counted over all of them.
    const Range stackY = A.offset(0, at.d);
    r.Write(kChartDataHead, stackY);
    for (std::int32_t i = 1; i <= k; ++i) {
      names.Text("I", std::to_string(i));
      const Range first = stackY.offset(3 + (i - 1) * n, 0);
      r.Write(kStackRow, first, {.count = n, .bind = [&](std::int32_t, ReportNames& row) {
                                   row.Cell("YP", yPrime.cells(1, i));
                                   row.Cell("V", first);
                                   row.Cell("Top", stackY.offset(3, 0));
                                   row.Text("Lift", "");
                                 }, .filled = true});
    }
    DrawTableGrid(stackY.offset(2, 0).resize(k * n + 1, 3), true, true);
    A.offset(0, at.d + 3).entireColumn().setColumnWidth(1);

    // With Groups: block (j, i) stands on the highest dot of the block before it plus one
    // empty level. A row joins the block of its key, letter case ignored.
    const Range bands = A.offset(0, at.w);
    r.Write(kGroupsLabel, bands);
    Range previous = bands;  // the Y Axes column of the block before
    for (std::int32_t j = 1; j <= m; ++j) {
      const Range group = bands.offset(0, 2 * k * (j - 1));
      names.Text("j", std::to_string(j));
      r.Write(kBandGroupHead, group);
      r.Write(kBandHead, group, {.count = k, .stepRows = 0, .stepCols = 2});
      const std::vector<std::int32_t>& rows = g->rows[j - 1];
      for (std::int32_t i = 1; i <= k; ++i) {
        const Range first = group.offset(4, 2 * (i - 1));
        const bool lifted = j > 1 || i > 1;
        const std::string lift =
            lifted ? FillWith(r.Names(), kLift, {{"Below", LocalRef(previous.offset(4, 0).resize(n, 1))}}) : std::string();
        r.Write(kBandRow, first, {.count = static_cast<std::int32_t>(rows.size()), .bind = [&](std::int32_t p, ReportNames& row) {
                                    row.Cell("YP", yPrime.cells(rows[p] + 1, i));
                                    row.Cell("V", first.offset(p, 0));
                                    row.Cell("Top", first);
                                    row.Text("Lift", lift);
                                  }});
        previous = first.offset(-4, 1);
      }
    }
    if (m > 0) DrawTableGrid(bands.offset(2, 0).resize(M + 2, 2 * k * m), true, true);
    A.offset(0, at.w + 2 * m * k).entireColumn().setColumnWidth(1);

    // Stack Groups: each group's Y columns pooled, every group in a band above the one before.
    const Range pooled = A.offset(0, at.s);
    r.Write(kStackGroupsLabel, pooled);
    for (std::int32_t j = 1; j <= m; ++j) {
      const Range group = pooled.offset(0, 3 * (j - 1));
      names.Text("j", std::to_string(j));
      r.Write(kStackGroupHead, group);
      const std::vector<std::int32_t>& rows = g->rows[j - 1];
      const std::int32_t L = static_cast<std::int32_t>(rows.size());
      const std::string lift =
          j > 1 ? FillWith(r.Names(), kLift, {{"Below", LocalRef(group.offset(3, -1).resize(k * n, 1))}}) : std::string();
      for (std::int32_t i = 1; i <= k; ++i) {
        names.Text("I", std::to_string(i));
        const Range first = group.offset(3 + (i - 1) * L, 0);
        r.Write(kStackRow, first, {.count = L, .bind = [&](std::int32_t p, ReportNames& row) {
                                     row.Cell("YP", yPrime.cells(rows[p] + 1, i));
                                     row.Cell("V", first.offset(p, 0));
                                     row.Cell("Top", group.offset(3, 0));
                                     row.Text("Lift", lift);
                                   }});
      }
    }
    if (m > 0) DrawTableGrid(pooled.offset(2, 0).resize(k * M + 1, 3 * m), true, true);
    r.Finish();

    // The charts, one below the other under the data, on one fixed X scale.
    const double xMin = NumberIn(names.Cells("XMin")), xMax = NumberIn(names.Cells("XMax"));
    const double H = ChartHeight(A, 16);
    const Range below = A.offset(n + 3, 0);
    auto draw = [&](std::int32_t q, const SeriesList& series) -> ch::Chart* {
      const DotChart& c = kCharts[q];
      if (series.Count() > static_cast<std::size_t>(kMaxSeries)) {
        r.Notice(TooManySeriesNotice({c.title.zh, c.title.en}, static_cast<std::int32_t>(series.Count()), r.Language()));
        r.ClearCharts();
        return nullptr;
      }
      if (series.Count() == 0) return nullptr;
      const ChartSpec spec{.name = c.name, .type = ch::xlXYScatter, .title = c.title};
      ch::Chart& chart = r.Draw(spec, {below.left(), below.top() + q * H, 350, H}, series.Specs());
      ch::Axis& x = chart.Axes(ch::xlCategory, ch::xlPrimary);
      if (std::isfinite(xMin) && std::isfinite(xMax) && xMin < xMax) {
        x.MinimumScale(xMin);
        x.MaximumScale(xMax);
      }
      chart.ChartTitle().Font().Size(r.Language() == kLangChinese ? 9 : 8);
      chart.ChartTitle().Font().Bold(true);
      return &chart;
    };
    // A dot's colour is its Y column's: series of pooled columns colour their points.
    auto colourPoints = [&](ch::Chart* chart, std::int32_t series, std::int32_t from, std::int32_t count, std::int32_t i) {
      if (!chart || PaletteIndex(i) == 1) return;
      for (std::int32_t p = from; p < from + count; ++p) {
        ch::Point& point = chart->SeriesCollection(series).Points(p);
        point.MarkerBackgroundColorIndex(PaletteIndex(i));
        point.MarkerForegroundColorIndex(PaletteIndex(i));
      }
    };

    std::deque<std::string> seriesNames;  // the series' name texts, kept while they are drawn
    auto named = [&](std::string text) { return Bilingual(std::string_view(seriesNames.emplace_back(std::move(text)))); };
    SeriesList simple;
    for (std::int32_t i = 1; i <= k; ++i) {
      const std::string id = std::to_string(i);
      names.Cell("YPrime" + id, yPrime.columns(i));
      simple.Add(named("=\"Y" + id + "\""), "={YAxes_" + id + "}", "={YPrime" + id + "}", Dots(i));
    }
    draw(0, simple);

    names.Cell("StackX", stackY.offset(3, 0).resize(k * n, 1));
    names.Cell("StackHeights", stackY.offset(3, 2).resize(k * n, 1));
    SeriesList stacked;
    stacked.Add("=\"Y\"", "={StackHeights}", "={StackX}", Dots(1));
    ch::Chart* stackChart = draw(1, stacked);
    for (std::int32_t i = 2; i <= k; ++i) colourPoints(stackChart, 1, (i - 1) * n + 1, n, i);

    SeriesList banded;
    for (std::int32_t j = 1; j <= m; ++j)
      for (std::int32_t i = 1; i <= k; ++i) {
        const std::string id = std::to_string(j) + "_" + std::to_string(i);
        const Range first = bands.offset(4, 2 * k * (j - 1) + 2 * (i - 1));
        names.Cell("BandX" + id, first.resize(M, 1));
        names.Cell("BandY" + id, first.offset(0, 1).resize(M, 1));
        banded.Add(named("=\"G" + std::to_string(j) + "_Y" + std::to_string(i) + "\""), "={BandY" + id + "}", "={BandX" + id + "}",
                   Dots(i));
      }
    draw(2, banded);

    SeriesList groups;
    for (std::int32_t j = 1; j <= m; ++j) {
      const std::string id = std::to_string(j);
      const Range group = pooled.offset(0, 3 * (j - 1));
      names.Cell("PoolHead" + id, group.offset(2, 0));
      names.Cell("PoolX" + id, group.offset(3, 0).resize(k * M, 1));
      names.Cell("PoolY" + id, group.offset(3, 2).resize(k * M, 1));
      groups.Add(named("={PoolHead" + id + "}"), "={PoolY" + id + "}", "={PoolX" + id + "}", Dots(1));
    }
    ch::Chart* groupChart = draw(3, groups);
    for (std::int32_t j = 1; j <= m && groupChart; ++j) {
      const std::int32_t L = static_cast<std::int32_t>(g->rows[j - 1].size());
      for (std::int32_t i = 2; i <= k; ++i) colourPoints(groupChart, j, (i - 1) * L + 1, L, i);
    }
    return true;
  });
}

}  // namespace Dorn_Chart
