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
#include "core/Dorn_Func.h"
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


SeriesLook Marker(std::int32_t i) {
  return {.markerStyle = ch::xlMarkerStyleDiamond,
          .markerColorIndex = PaletteIndex(i)};
}

}  // namespace Dorn_ChartIndi_cpp

bool ChartIndi(const Range& DataRange, const GroupedOptions& o) {
  using namespace Dorn_ChartIndi_cpp;
  return RunReport(o.output, [&](Report& r) {
    // The X position of every value of Y column i: 2i - 1, 0.05 further for each equal
    // value above it in the column.
    auto jitterNames = [&](const GroupedData& d) {
      const Range& A = r.Anchor();
      for (std::int32_t i = 1; i <= d.k; ++i) {
        const Range column = A.offset(2, i - 1).resize(d.n, 1);
        r.DefineName("X_" + std::to_string(i), FillWith(r.Names(), kJitter,
                                                        {{"Centre", std::to_string(2 * i - 1)},
                                                         {"First", LocalRef(column.cells(1, 1))},
                                                         {"Column", LocalRef(column)}}));
      }
    };
    auto block = [](const GroupedData& d) {
      std::vector<BlockPart> parts{{0, 0, d.n + 2, 4 * d.k + d.g + 5}};
      parts.push_back({0, d.W + 4, d.Largest() + 4, std::max(1, 2 * d.k * d.m())});
      return parts;
    };
    std::optional<GroupedData> d = PrepareGroupedReport(r, DataRange, o.GroupRange, o.UseGroups, 1, block, jitterNames);
    if (!d) return false;
    const GroupedBlock b = WriteGroupedDataBlock(r, *d);
    const Range& A = r.Anchor();
    const std::int32_t k = d->k, m = d->m(), M = d->Largest();
    const Range table = A.offset(0, b.firstFree);
    r.Write(kTableHead, table);
    ReportNames& names = r.Names();
    for (std::int32_t j = 1; j <= m; ++j) {
      const Range group = table.offset(0, 2 * k * (j - 1));
      names.Text("Group", std::to_string(j));
      r.Write(kGroupHead, group);
      r.Write(kPairHead, group, {.count = k, .stepRows = 0, .stepCols = 2});
      for (std::int32_t i = 1; i <= k; ++i) {
        const Range first = group.offset(4, 2 * (i - 1));
        const std::int32_t s = k * (j - 1) + i;
        // An empty observation of the group is no point: only the rows whose copy holds
        // something get one.
        std::vector<std::int32_t> rows;
        for (std::int32_t row : d->rows[j - 1])
          if (!b.dataCopy.cells(row + 1, i).value().isEmpty()) rows.push_back(row);
        r.Write(kPoint, first, {.count = static_cast<std::int32_t>(rows.size()), .bind = [&](std::int32_t p, ReportNames& row) {
                                  row.Text("Value", LocalRef(b.dataCopy.cells(rows[p] + 1, i)));
                                  row.Text("Base", std::to_string(2 * s - 1));
                                  row.Text("Window", LocalRef(first.resize(p + 1, 1), RefForm::A1Relative));
                                  row.Text("Here", LocalRef(first.offset(p, 0), RefForm::A1Relative));
                                }});
      }
    }
    if (m > 0) DrawTableGrid(table.offset(3, 0).resize(M + 1, 2 * k * m), true, true);
    r.Finish();

    const double H = ChartHeight(A, 16);
    const Range below = A.offset(d->n + 3, 0);
    if (k > kMaxSeries) {
      r.Notice(TooManySeriesNotice({"简单图", "simple chart"}, k, r.Language()));
      r.ClearCharts();
    } else {
      SeriesList simple;
      std::deque<std::string> seriesNames;  // the series' name texts, kept while they are drawn
      for (std::int32_t i = 1; i <= k; ++i) {
        const std::string id = std::to_string(i);
        names.Cell("YHead" + id, A.offset(1, i - 1));
        names.Cell("YValues" + id, b.dataCopy.columns(i));
        simple.Add(std::string_view(seriesNames.emplace_back("={YHead" + id + "}")), "={YValues" + id + "}", "={X_" + id + "}", Marker(i));
      }
      r.Draw(kSimpleChart, {below.left(), below.top(), 350, H}, simple.Specs());
    }
    if (k * m > kMaxSeries) {
      r.Notice(TooManySeriesNotice({"含组图", "chart with groups"}, k * m, r.Language()));
      r.ClearCharts();
    } else if (m > 0) {
      SeriesList grouped;
      for (std::int32_t j = 1; j <= m; ++j)
        for (std::int32_t i = 1; i <= k; ++i) {
          const std::string id = std::to_string(j) + "_" + std::to_string(i);
          const Range first = table.offset(4, 2 * k * (j - 1) + 2 * (i - 1));
          names.Cell("GValues" + id, first.resize(M, 1));
          names.Cell("GX" + id, first.offset(0, 1).resize(M, 1));
          grouped.Add({}, "={GValues" + id + "}", "={GX" + id + "}", Marker(i));
        }
      r.Draw(kWithGroupsChart, {below.left(), below.top() + H, 350, H}, grouped.Specs());
    }
    return true;
  });
}

}  // namespace Dorn_Chart
