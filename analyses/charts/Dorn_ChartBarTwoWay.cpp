// The bar chart of a two-way table: its values as plain values under the labels X1..Xn and
// Y1..Ym, and two column charts below (clustered, then stacked), one series per table row over
// the columns as categories.

#include <string>

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_shared.h"
#include "analyses/charts/chart_shared.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/chart/chart.h"
#include "platform/chart/series.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;

constexpr ReportCell kTitle[] = {LabelCell(0, 0, {"原始数据", "Original Data"}, kBold)};
constexpr ReportCell kColumnHead[] = {LabelCell(1, 1, "Y{i}", kCentre)};
constexpr ReportCell kRowHead[] = {LabelCell(2, 0, "X{i}", kCentre)};

// The table's values under the labels Y1..Ym, each row labelled X1..Xn.
constexpr ReportBand kBands[] = {{"Table"}};
constexpr PlanEntry kEntries[] = {
    BandTable("Table", kTitle),
    BandCopies("Table", kRowHead, {.count = "n"}),
    BandCopies("Table", kColumnHead, {.count = "m", .stepRows = 0, .stepCols = 1}),
    BandArea("Table", "Values", 2, 1, "n", "m"),
    BandArea("Table", "RowHeads", 2, 0, "n", 1),
    BandArea("Table", "Categories", 1, 1, 1, "m"),
    BandFrame("Table", 1, 0, {"n", 1}, {"m", 1}),
};
constexpr ReportPlan kPlan{kBands, kEntries};

}  // namespace

bool ChartBarTableTwoWay(const Range& DataRange, const OutputOptions& o) {
  return RunReport(o, [&](Report& r) {
    // With labels the first column goes too: the table's own labels stand in their place.
    Range block = DataRange;
    if (o.hasLabel) {
      const std::int32_t columns = DataRange.columns().count();
      if (columns < 2)
        return r.Refuse({"去掉标志列后没有数据列！", "No data column is left after the label column!"});
      block = DataRange.offset(0, 1).resize(DataRange.rows().count(), columns - 1);
    }
    std::optional<Range> data = r.Data(block, Holds::OnlyNumbers);
    if (!data) return false;
    const std::int32_t n = data->rows().count();
    const std::int32_t m = data->columns().count();
    if (n > kMaxSeries) return r.Refuse(TooManyBarSeries(n));
    ReportLayout lay(r, kPlan, {{"n", n}, {"m", m}});
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    lay.Write({{"Values", [&](const Range& at) { PasteValues(*data, at); }}});
    r.Finish();

    ReportNames& names = r.Names();
    const Range values = names.Cells("Values"), heads = names.Cells("RowHeads");
    BarSeries rows;
    for (std::int32_t k = 1; k <= n; ++k) rows.Add(names, heads.cells(k, 1), values.rows(k), "Categories");
    const Range below = lay.Under("Table", 1);
    const double H = ChartHeight(r.Anchor(), 16);
    DrawCluster(r, below, H, 0, rows.Specs(), true);
    DrawStack(r, below, H, 1, rows.Specs());
    return true;
  });
}

}  // namespace Dorn_Chart
