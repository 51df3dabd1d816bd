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

namespace Dorn_DOEClassicResult_cpp {

using Dorn_Func::FormulaCell, Dorn_Func::LabelCell, Dorn_Func::ReportCell;

// The block's labels, from its first cell: the title, the rows' names beside the columns'
// items and the trend chart's title under them.
constexpr ReportCell kResult[] = {
    LabelCell(0, 0, {"结果", "Result"}, Dorn_Func::kBold),
    LabelCell(1, 0, {"项目", "Item"}),
    LabelCell(2, 0, {"R值排序", "Rank of R"}),
    LabelCell(3, 0, {"最优水平", "Best Level"}),
    LabelCell(4, 0, {"均方排序", "Rank of MS"}),
    LabelCell(6, 0, {"趋势图", "Trend Chart"}, Dorn_Func::kBold),
};

// A column's rank of R, its best level (the level of its largest mean K) and the rank of its
// mean square.
constexpr ReportCell kColumnResult[] = {
    FormulaCell(0, 0, "", "=Rank({~R},{RRow})"),
    FormulaCell(1, 0, "", {R"(="水平"&Match(Max({K}),{K},0))", R"(="Level "&Match(Max({K}),{K},0))"}),
    FormulaCell(2, 0, "", "=Rank({~MS},{MSColumn})"),
};

// The block's table: the items' row and the three result rows, the label column included.
Range ResultTable(const Range& block) { return block.rows(2).resize(4, block.columns().count()); }
// The columns' items: the row beside "Item".
Range Items(const ClassicSheet& s, const Range& block) { return block.cells(2, 2).resize(1, s.k); }

}  // namespace Dorn_DOEClassicResult_cpp

void WriteResultBlock(const ClassicSheet& s) {
  using namespace Dorn_DOEClassicResult_cpp;
  const Range block = s.place("Result");
  Dorn_Func::ReportNames names = s.Names();
  Dorn_Func::WriteCells(kResult, block, names, s.language);
  // The items: the ANOVA table's source cells pasted across, their absolute references kept.
  s.sourceCells().copy();
  Items(s, block).cells(1, 1).pasteSpecial(platform::sheet::xlPasteAll, platform::sheet::xlPasteSpecialOperationNone,
                                           false, true);
  s.anchor.application().setCutCopyMode(0);
  const Range rRow = s.rRow(), kBlock = s.kBlock(), ms = s.msCells();
  Dorn_Func::WriteRepeated(kColumnResult, Items(s, block).cells(2, 1),
                           {.count = s.k,
                            .stepRows = 0,
                            .stepCols = 1,
                            .bind =
                                [&](std::int32_t i, Dorn_Func::ReportNames& column) {
                                  column.Cell("R", rRow.cells(1, i + 1));
                                  column.Cell("K", kBlock.columns(i + 1));
                                  column.Cell("MS", ms.cells(i + 1, 1));
                                }},
                           names, s.language);
  const Range table = ResultTable(block);
  table.rows(1).font().setBold(true);
  table.setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(table, true, true);
}

void DrawTrendChart(const ClassicSheet& s, const std::function<void(const Dorn_Func::ChartSpec&, const Dorn_Func::ChartPlace&,
                                                                     std::span<const Dorn_Func::SeriesSpec>)>& draw) {
  using namespace Dorn_DOEClassicResult_cpp;
  const Range block = s.place("Result");
  // One series of the level means K per level over the columns' items.
  Dorn_Func::ReportNames names;
  names.Cell("Items", Items(s, block));
  const std::string items = names.Fill("={Items}", Dorn_Func::FillFor::Series);
  Dorn_Func::SeriesList series;
  for (std::int32_t i = 1; i <= s.m; ++i) {
    Dorn_Func::ReportNames level(&names);
    level.Cell("K", s.kBlock().rows(i));
    series.Add({"水平" + std::to_string(i), "Level " + std::to_string(i)},
               level.Fill("={K}", Dorn_Func::FillFor::Series), items);
  }
  static constexpr Dorn_Func::ChartSpec kTrend{.name = "TavoxStat_DOEChart",
                                               .type = platform::chart::xlColumnClustered,
                                               .title = {"趋势图", "Trend Chart"}};
  const double height = 20 * s.anchor.height();
  // Under the block, whose last row is the chart's title.
  draw(kTrend, Dorn_Func::ChartAt(block.cells(block.rows().count() + 1, 1), height), series.Specs());
}

}  // namespace Dorn_DOE
