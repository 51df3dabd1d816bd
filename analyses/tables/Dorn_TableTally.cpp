// The tally of one variable: a copy of the observations and, right of a narrow spacer, the
// distinct values in order of first appearance with their count, cumulative count, percentage
// and cumulative percentage, one row for each observation (the most the values can need).

#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/report_plan.h"
#include "core/report_table.h"

namespace Dorn_Table {

namespace {

using namespace Dorn_Func;

constexpr ReportCell kCopyHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, "Y"),
};
constexpr ReportCell kTallyHead[] = {
    LabelCell(0, 0, {"单变量计数", "Tally Individual Variables"}, kBold),
    LabelCell(1, 0, "Y"),
    LabelCell(1, 1, {"计数", "Count"}),
    LabelCell(1, 2, {"累积计数", "CumCnt"}),
    LabelCell(1, 3, {"百分比", "Percent"}),
    LabelCell(1, 4, {"累积百分比", "CumPct"}),
    StyleArea(1, 0, 1, 5, kCentre),
    GridFrame(1, 0, 1, 5),
};

// What the tally takes: values of any kind but error values, at least one.
constexpr DataRule kTallyRule{Holds::Values};

// A row from its value cell {Value}; the counts compare the non-empty observations as "="
// does (an empty cell is no 0), the percentages divide by them. The cumulative count adds the
// row's count to the one above it (the heading above the first row counts 0), so that a row
// reads a fixed number of cells however long the tally.
constexpr ReportCell kTallyRow[] = {
    NameArea(0, 0, 1, 1, "Value"),
    NameArea(-1, 2, 1, 1, "CumAbove"),
    ArrayCell(0, 1, "Count", "=IF({~Value}=\"\",\"\",SUM(--({Data}<>\"\")*({Data}={~Value})))"),
    FormulaCell(0, 2, "CumCnt", "=IF({~Value}=\"\",\"\",N({~CumAbove})+{~Count})"),
    FormulaCell(0, 3, "", "=IF({~Value}=\"\",\"\",{~Count}/COUNTA({Data}))", kPercent),
    FormulaCell(0, 4, "", "=IF({~Value}=\"\",\"\",{~CumCnt}/COUNTA({Data}))", kPercent),
};

// The copy of the n observations {Data}, and beside it their distinct values, a row each.
constexpr ReportBand kBands[] = {{"Copy"}, {.name = "Tally", .spaced = true}};
constexpr PlanEntry kEntries[] = {
    BandTable("Copy", kCopyHead),
    BandTable("Tally", kTallyHead),
    BandArea("Copy", "Data", 2, 0, "n", 1),
    BandFrame("Copy", 1, 0, {"n", 1}, 1),
    BandArea("Tally", "Distinct", 2, 0, "n", 1),
    BandStyle("Tally", 2, 0, "n", 1, kCentre),
    BandCopies("Tally", kTallyRow, {.count = "n", .filled = true}, 2),
    BandFrame("Tally", 1, 0, {"n", 1}, 5),
};
constexpr ReportPlan kPlan{kBands, kEntries};

}  // namespace

bool WriteTallyTable(const Range& DataRange, const OutputOptions& output) {
  return RunReport(output, [&](Report& r) {
    if (DataRange.columns().count() > 1) return r.Refuse({"数据范围只能包含1列！", "Data range must only one column!"});
    std::optional<Range> data = r.Data(DataRange, kTallyRule);
    if (!data) return false;
    const std::int32_t n = data->rows().count();
    ReportLayout lay(r, kPlan, {{"n", n}});
    if (!lay.Begin()) return false;
    lay.Write({{"Data", [&](const Range& at) { PasteValues(*data, at); }},
               {"Distinct", [&](const Range& at) { WriteDistinctList(r, at.resize(1, 1), r.Names().Cells("Data"), n); }}});
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
