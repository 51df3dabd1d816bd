// The result block under the ANOVA table (each column's name, the rank of its R, its best
// level and the rank of its mean square) and the trend chart of the level means K over the
// columns, one series per level, both following the data and the column assignment.

#include <functional>
#include <span>
#include <string>

#include "analyses/doe/classic_doe_sheet.h"
#include "core/report_chart.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/chart/constants.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DOE {

using platform::formula::Value;

namespace Dorn_DOEClassicResult_cpp {

using Dorn_Func::FormulaCell, Dorn_Func::ReportCell;

// A column's rank of R, its best level (the level of its largest mean K) and the rank of its
// mean square.
constexpr ReportCell kColumnResult[] = {
    FormulaCell(0, 0, "", "=Rank({~R},{RRow})"),
    FormulaCell(1, 0, "", {R"(="水平"&Match(Max({K}),{K},0))", R"(="Level "&Match(Max({K}),{K},0))"}),
    FormulaCell(2, 0, "", "=Rank({~MS},{MSColumn})"),
};

}  // namespace Dorn_DOEClassicResult_cpp

void WriteResultBlock(const ClassicSheet& s) {
  using namespace Dorn_DOEClassicResult_cpp;
  const std::int32_t k = s.k, Q = s.resultTitle();
  s.at(Q, 3).setValue(Value(s.text("结果", "Result")));
  s.at(Q, 3).font().setBold(true);
  const char* zh[] = {"项目", "R值排序", "最优水平", "均方排序"};
  const char* en[] = {"Item", "Rank of R", "Best Level", "Rank of MS"};
  for (std::int32_t i = 0; i < 4; ++i) s.at(Q + 1 + i, 3).setValue(Value(s.text(zh[i], en[i])));
  // The items: the ANOVA table's source cells pasted across, their absolute references kept.
  s.sourceCells().copy();
  s.at(Q + 1, 4).pasteSpecial(platform::sheet::xlPasteAll, platform::sheet::xlPasteSpecialOperationNone, false, true);
  s.anchor.application().setCutCopyMode(0);
  Dorn_Func::ReportNames names = s.Names();
  Dorn_Func::WriteRepeated(kColumnResult, s.at(Q + 2, 4),
                           {.count = k,
                            .stepRows = 0,
                            .stepCols = 1,
                            .bind =
                                [&](std::int32_t i, Dorn_Func::ReportNames& column) {
                                  column.Cell("R", s.rRow().offset(0, i).resize(1, 1));
                                  column.Cell("K", s.kBlock().offset(0, i).resize(s.m, 1));
                                  column.Cell("MS", s.msCells().resize(1, 1).offset(i, 0));
                                }},
                           names, s.language);
  s.area(Q + 1, 3, 1, k + 1).font().setBold(true);
  Range table = s.area(Q + 1, 3, 4, k + 1);
  table.setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(table, true, true);
  s.at(Q + 6, 3).setValue(Value(s.text("趋势图", "Trend Chart")));
  s.at(Q + 6, 3).font().setBold(true);
}

void DrawTrendChart(const ClassicSheet& s, const std::function<void(const Dorn_Func::ChartSpec&, const Dorn_Func::ChartPlace&,
                                                                     std::span<const Dorn_Func::SeriesSpec>)>& draw) {
  const std::int32_t Q = s.resultTitle();
  // One series of the level means K per level over the columns' items.
  Dorn_Func::ReportNames names;
  names.Cell("Items", s.area(Q + 1, 4, 1, s.k));
  const std::string items = names.Fill("={Items}", Dorn_Func::FillFor::Series);
  Dorn_Func::SeriesList series;
  for (std::int32_t i = 1; i <= s.m; ++i) {
    Dorn_Func::ReportNames level(&names);
    level.Cell("K", s.kBlock().offset(i - 1, 0).resize(1, s.k));
    series.Add({"水平" + std::to_string(i), "Level " + std::to_string(i)},
               level.Fill("={K}", Dorn_Func::FillFor::Series), items);
  }
  static constexpr Dorn_Func::ChartSpec kTrend{.name = "TavoxStat_DOEChart",
                                               .type = platform::chart::xlColumnClustered,
                                               .title = {"趋势图", "Trend Chart"}};
  const double height = 20 * s.anchor.height();
  draw(kTrend, Dorn_Func::ChartAt(s.at(Q + 7, 3), height), series.Specs());
}

}  // namespace Dorn_DOE
