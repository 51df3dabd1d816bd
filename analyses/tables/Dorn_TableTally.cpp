// The tally of one variable: a copy of the observations and, right of a narrow spacer, the
// distinct values in order of first appearance with their count, cumulative count, percentage
// and cumulative percentage, one row for each observation (the most the values can need).

#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/Dorn_Func.h"

namespace Dorn_Table {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;

constexpr ReportCell kTallyHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, "Y"),
    LabelCell(0, 2, {"单变量计数", "Tally Individual Variables"}, kBold),
    LabelCell(1, 2, "Y"),
    LabelCell(1, 3, {"计数", "Count"}),
    LabelCell(1, 4, {"累积计数", "CumCnt"}),
    LabelCell(1, 5, {"百分比", "Percent"}),
    LabelCell(1, 6, {"累积百分比", "CumPct"}),
    StyleArea(1, 2, 1, 5, kCentre),
    GridFrame(1, 2, 1, 5),
};

// What the tally takes: values of any kind but error values, at least one.
constexpr DataRule kTallyRule{Holds::Values};

// A row from its value cell {Value}; the counts compare the non-empty observations as "="
// does (an empty cell is no 0), the percentages divide by them.
constexpr ReportCell kTallyRow[] = {
    ArrayCell(0, 1, "Count", "=IF({~Value}=\"\",\"\",SUM(--({Data}<>\"\")*({Data}={~Value})))"),
    FormulaCell(0, 2, "CumCnt", "=IF({~Value}=\"\",\"\",SUM({FirstCount}:{~Count}))"),
    FormulaCell(0, 3, "", "=IF({~Value}=\"\",\"\",{~Count}/COUNTA({Data}))", kPercent),
    FormulaCell(0, 4, "", "=IF({~Value}=\"\",\"\",{~CumCnt}/COUNTA({Data}))", kPercent),
};

}  // namespace

bool WriteTallyTable(const Range& DataRange, const OutputOptions& output) {
  return RunReport(output, [&](Report& r) {
    if (DataRange.columns().count() > 1) return r.Refuse({"数据范围只能包含1列！", "Data range must only one column!"});
    std::optional<Range> data = r.Data(DataRange, kTallyRule);
    if (!data) return false;
    const std::int32_t n = data->rows().count();
    const Range& A = r.Anchor();
    if (!r.Begin(n + 2, 7)) return false;
    ReportNames& names = r.Names();
    r.Write(kTallyHead, A);
    const Range copy = PasteValues(*data, A.offset(2, 0));
    DrawTableGrid(A.offset(1, 0).resize(n + 1, 1), true, true);
    A.offset(0, 1).entireColumn().setColumnWidth(1);
    names.Cell("Data", copy);
    const Range values = A.offset(2, 2);
    WriteDistinctList(r, values, copy, n);
    values.resize(n, 1).setHorizontalAlignment(platform::xl::xlCenter);
    names.Cell("FirstCount", values.offset(0, 1));
    r.Write(kTallyRow, values,
            {.count = n, .bind = [&](std::int32_t, ReportNames& row) { row.Cell("Value", values); }, .filled = true});
    DrawTableGrid(A.offset(1, 2).resize(n + 1, 5), true, true);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
