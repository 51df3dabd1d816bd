// The contingency table: a datasheet repeating a two-way table of counts with its row and
// column totals, then the same table as percentages of the overall total, of each row's total
// and of each column's total, each a copy of the datasheet with formulas written over it.

#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Table {

namespace Dorn_TableContingency_cpp {

using namespace Dorn_Func;

// The datasheet {Datasheet}: the r x n counts {Counts} with the labels of the range, or under
// headings of their own, the row totals {RowTotals}, the column totals and their sum {Grand}.
constexpr ReportCell kDatasheetTitle[] = {
    LabelCell(0, 0, {"数据表", "Datasheet"}, kBold),
    NameArea(2, 1, 1, 1, "FirstCount"),
};
constexpr ReportCell kColumnHead[] = {LabelCell(1, 1, {"列{i}", "Column {i}"})};
constexpr ReportCell kRowHead[] = {LabelCell(2, 0, {"行{i}", "Row {i}"})};
constexpr ReportCell kTotalHead[] = {LabelCell(1, 1, {"合计", "Total"}, kItalic)};
constexpr ReportCell kTotalRowHead[] = {LabelCell(0, 0, {"合计", "Total"}, kItalic)};
constexpr ReportCell kColumnSum[] = {FormulaCell(0, 1, "", "=SUM({~Column})")};
constexpr ReportCell kRowSum[] = {FormulaCell(0, 1, "", "=SUM({~Row})")};
constexpr ReportCell kGrand[] = {NameArea(0, 1, 1, 1, "Grand")};

// A table of percentages: its title, the datasheet copied under it, and the shares over the
// copy's counts {Part}, each of the total {Whole} or {Grand}.
constexpr ReportCell kShare[] = {FormulaCell(0, 1, "", "=ROUND({~Part}/{Whole}*100,2)")};
constexpr ReportCell kShareOfGrand[] = {FormulaCell(0, 1, "", "=ROUND({~Part}/{Grand}*100,2)")};
constexpr ReportCell kOverallTitle[] = {
    LabelCell(0, 0, {"基于全体总数量的相依表", "Contingency Table Based on Overall Total"})};
constexpr ReportCell kRowsTitle[] = {LabelCell(0, 0, {"基于行的相依表", "Contingency Table Based on Rows"})};
constexpr ReportCell kColumnsTitle[] = {LabelCell(0, 0, {"基于列的相依表", "Contingency Table Based on Columns"})};

constexpr ReportBand kBands[] = {{"Tables"}};
constexpr std::array kTitle{BandTable("Tables", kDatasheetTitle)};
constexpr std::array kLabelled{BandArea("Tables", "Pasted", 1, 0, {"r", 1}, {"n", 1})};
constexpr std::array kHeaded{
    BandCopies("Tables", kColumnHead, {.count = "n", .stepRows = 0, .stepCols = 1}),
    BandCopies("Tables", kRowHead, {.count = "r"}),
    BandArea("Tables", "Pasted", 2, 1, "r", "n"),
};
constexpr auto kTables = std::array{
    BandArea("Tables", "Datasheet", 1, 0, {"r", 2}, {"n", 2}),
    BandArea("Tables", "Counts", 2, 1, "r", "n"),
    Shifted(BandArea("Tables", "RowTotals", 2, 1, "r", 1), "n"),
    BandArea("Tables", "ColumnTotals", {"r", 2}, 1, 1, {"n", 1}),
    Shifted(BandTable("Tables", kTotalHead), "n"),
    BandTable("Tables", kTotalRowHead, {"r", 2}),
    BandStyle("Tables", 1, 0, {"r", 2}, 1, kCentre),
    BandStyle("Tables", 1, 0, 1, {"n", 2}, kCentre | kTopLine | kBottomLine),
    BandStyle("Tables", {"r", 2}, 0, 1, {"n", 2}, kBottomLine),
    BandCopies("Tables", kColumnSum, {.count = {"n", 1}, .stepRows = 0, .stepCols = 1, .filled = true, .bind = "Counts"},
               {"r", 2}),
    Shifted(BandCopies("Tables", kRowSum, {.count = "r", .filled = true, .bind = "Counts"}, 2), "n"),
    Shifted(BandTable("Tables", kGrand, {"r", 2}), "n"),
    // Of the overall total, one formula over the counts and the row totals.
    BandTable("Tables", kOverallTitle, {"r", 4}),
    Within(BandArea("Tables", "OverallCopy", 1, 0, {"r", 2}, {"n", 2})),
    Within(BandArea("Tables", "Overall", 2, 1, "r", {"n", 1})),
    // Of each row's total, the column totals of the overall total.
    Below(BandTable("Tables", kRowsTitle)),
    Within(BandArea("Tables", "RowsCopy", 1, 0, {"r", 2}, {"n", 2})),
    Within(BandCopies("Tables", kShare, {.count = "r", .bind = "RowOfCounts", .across = "n"}, 2)),
    Within(BandCopies("Tables", kShareOfGrand, {.count = 1, .bind = "ColumnTotals", .across = {"n", 1}}, {"r", 2})),
    // Of each column's total, the row totals of the overall total.
    Below(BandTable("Tables", kColumnsTitle)),
    Within(BandArea("Tables", "ColumnsCopy", 1, 0, {"r", 2}, {"n", 2})),
    Within(BandCopies("Tables", kShare, {.count = "n", .stepRows = 0, .stepCols = 1, .bind = "ColumnOfCounts", .down = "r"},
                    2)),
    Shifted(Within(BandCopies("Tables", kShareOfGrand, {.count = 1, .bind = "RowTotals", .down = "r"}, 2)), "n"),
};
constexpr auto kLabelledEntries = Joined(kTitle, kLabelled, kTables);
constexpr auto kHeadedEntries = Joined(kTitle, kHeaded, kTables);
constexpr ReportPlan kLabelledPlan{kBands, kLabelledEntries};
constexpr ReportPlan kHeadedPlan{kBands, kHeadedEntries};

}  // namespace Dorn_TableContingency_cpp

bool TableContingency(const Range& DataRange, const Dorn_Func::OutputOptions& output) {
  using namespace Dorn_TableContingency_cpp;
  // The label option takes a label row and a label column together, so the report reads the
  // range whole (its labels are inputs the report may not cover too).
  Dorn_Func::OutputOptions whole = output;
  whole.hasLabel = false;
  return RunReport(whole, [&](Report& rep) {
    std::optional<Range> data = rep.Data(DataRange, Holds::Anything);
    if (!data) return false;
    const bool label = output.hasLabel;
    const std::int32_t r = data->rows().count() - (label ? 1 : 0), n = data->columns().count() - (label ? 1 : 0);
    if (r < 1 || n < 1)
      return rep.Refuse({"数据范围除标志外没有计数！", "The data range holds no counts besides its labels!"});
    const Range body = data->cells(label ? 2 : 1, label ? 2 : 1).resize(r, n);
    if (!CountsOnly(rep, body)) return false;
    ReportLayout lay(rep, label ? kLabelledPlan : kHeadedPlan, {{"r", r}, {"n", n}});
    if (!lay.Begin()) return false;
    ReportNames& names = rep.Names();
    const Range counts = names.Cells("Counts"), rowTotals = names.Cells("RowTotals");
    const auto copy = [&](const Range& at) { names.Cells("Datasheet").copy(at); };
    lay.Write({{"Pasted", [&](const Range& at) { PasteValues(label ? *data : body, at); }},
               {.name = "Counts",
                .bind = [&](std::int32_t, ReportNames& sum) {
                  sum.Cell("Column", counts.columns(1));
                  sum.Cell("Row", counts.rows(1));
                }},
               {"OverallCopy", copy},
               {"Overall", [&](const Range& at) { Range(at).setFormula(names.Fill("=ROUND({~FirstCount}/{Grand}*100,2)")); }},
               {"RowsCopy", copy},
               {.name = "RowOfCounts",
                .bind = [&](std::int32_t i, ReportNames& row) {
                  row.Cell("Part", counts.cells(i + 1, 1));
                  row.Cell("Whole", rowTotals.cells(i + 1, 1));
                }},
               {.name = "ColumnTotals",
                .bind = [&](std::int32_t, ReportNames& row) { row.Cell("Part", names.Cells("ColumnTotals").cells(1, 1)); }},
               {"ColumnsCopy", copy},
               {.name = "ColumnOfCounts",
                .bind = [&](std::int32_t j, ReportNames& column) {
                  column.Cell("Part", counts.cells(1, j + 1));
                  column.Cell("Whole", names.Cells("ColumnTotals").cells(1, j + 1));
                }},
               {.name = "RowTotals", .bind = [&](std::int32_t, ReportNames& column) { column.Cell("Part", rowTotals.cells(1, 1)); }}});
    rep.Sheet().application().setCutCopyMode(0);
    rep.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
