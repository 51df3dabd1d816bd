// The line plots of a two-way table: the table copied as values (its first row and column are
// the labels), every column a line over the row labels and every row a line over the column
// labels, one chart under the other.

#include <string>

#include "analyses/charts/bar_shared.h"
#include "analyses/charts/chart_shared.h"
#include "analyses/charts/line_charts.h"
#include "analyses/charts/line_shared.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/chart/constants.h"
#include "platform/sheet/worksheet.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;

// The table as values under "Original Data", one row below it.
constexpr ReportBand kBands[] = {{"Table"}};
constexpr PlanEntry kEntries[] = {
    BandTable("Table", kCopyHead),
    BandArea("Table", "Table", 2, 0, "N", "K"),
};
constexpr ReportPlan kPlan{kBands, kEntries};

}  // namespace

bool DrawLinePlotTwoWay(const Range& DataRange, const OutputOptions& o, bool WithSymbols) {
  // The first row and column are always the labels: the label flag is not read.
  OutputOptions output = o;
  output.hasLabel = false;
  return RunReport(output, [&](Report& r) {
    const std::int32_t N = DataRange.rows().count(), K = DataRange.columns().count();
    if (N < 2 || K < 2)
      return r.Refuse({"表格至少需要2行2列（第一行与第一列为标志）！",
                       "The table needs at least 2 rows and 2 columns (its first row and column are the labels)!"});
    if (std::max(N, K) - 1 > kMaxSeries) return r.Refuse(TooManyBarSeries(std::max(N, K) - 1));
    // The labels may be anything; the body below and right of them holds the measurements.
    std::optional<Range> data = r.Data(DataRange, Holds::Anything);
    if (!data || !r.Data(data->cells(2, 2).resize(N - 1, K - 1), Holds::OnlyNumbers)) return false;
    const PlanExtent held = ReportLayout::Measure(kPlan, {{"N", N}, {"K", K}});
    if (!ReportFits(r, held.rows, held.cols)) return false;
    ReportLayout lay(r, kPlan, {{"N", N}, {"K", K}});
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    lay.Write({{"Table", [&](const Range& at) {
                  PasteValues(*data, at);
                  Range(at).setHorizontalAlignment(platform::xl::xlHAlignCenter);
                  DrawTableGrid(at, true, true);
                }}});
    r.Finish();

    const Range T = r.Names().Cells("Table");
    NamedSeries columns("LineColumn"), rows("LineRow");
    for (std::int32_t i = 1; i < K; ++i)
      columns.Add(r.Names(), T.cells(1, i + 1), "={LineColumn" + std::to_string(i) + "Values}",
                  T.cells(2, 1).resize(N - 1, 1), LineLook(WithSymbols));
    for (std::int32_t j = 1; j < N; ++j)
      rows.Add(r.Names(), T.cells(j + 1, 1), "={LineRow" + std::to_string(j) + "Values}", T.cells(1, 2).resize(1, K - 1),
               LineLook(WithSymbols));
    for (std::int32_t i = 1; i < K; ++i)
      r.Names().Cell("LineColumn" + std::to_string(i) + "Values", T.cells(2, i + 1).resize(N - 1, 1));
    for (std::int32_t j = 1; j < N; ++j)
      r.Names().Cell("LineRow" + std::to_string(j) + "Values", T.cells(j + 1, 2).resize(1, K - 1));
    const Range corner = lay.Under("Table", 1);
    const double H = ChartHeight(r.Anchor(), 16);
    const ChartSpec byColumn{.name = "TavoxStat_LineColumnChart",
                             .type = ch::xlLineMarkers,
                             .legend = ch::xlLegendPositionTop,
                             .axes = kUpwardCategoryLabels};
    ChartSpec byRow = byColumn;
    byRow.name = "TavoxStat_LineRowChart";
    r.Draw(byColumn, {corner.left(), corner.top(), 350, H}, columns.Specs());
    r.Draw(byRow, {corner.left(), corner.top() + H, 350, H}, rows.Specs());
    return true;
  });
}

}  // namespace Dorn_Chart
