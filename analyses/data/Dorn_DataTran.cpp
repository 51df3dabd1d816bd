// The linear transformations: the numbers of the data copied into one column and, beside each,
// its Z value, the value less the mean, the value over the standard deviation, the value less
// a subtrahend over a divisor, and its place on a new range mapped from the data's minimum and
// maximum (the straight line through those two points). The subtrahend, divisor and new range
// are input cells the user may change afterwards.

#include <algorithm>

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_checks.h"
#include "core/range_checks.h"
#include "core/report_layout.h"
#include "core/report_plan.h"

namespace Dorn_DataProcess {

using namespace Dorn_Func;
namespace sh = platform::sheet;

namespace Dorn_DataTran_cpp {

// The three tables left of the data; {Data} is the copied column.
constexpr ReportCell kTables[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"平均值", "Average"}),
    FormulaCell(1, 1, "Average", R"(=If(IsError(Average({Data})),"",Average({Data})))"),
    LabelCell(2, 0, {"标准偏差", "St. Dev."}),
    FormulaCell(2, 1, "StDev", R"(=If(IsError(StDev({Data})),"",StDev({Data})))"),
    LabelCell(3, 0, {"最小值", "Miminum"}),
    FormulaCell(3, 1, "Min", "=Min({Data})"),
    LabelCell(4, 0, {"最大值", "Maximum"}),
    FormulaCell(4, 1, "Max", "=Max({Data})"),
    GridFrame(1, 0, 4, 2),
    LabelCell(6, 0, {"参数", "Parameters"}, kBold),
    LabelCell(7, 0, {"减去", "Subtract"}),
    InputCell(7, 1, "Subtract"),
    LabelCell(8, 0, {"除以", "Divide"}),
    InputCell(8, 1, "Divide", kPlain, Rule{sh::xlValidateDecimal, sh::xlNotEqual, "0"}),
    GridFrame(7, 0, 2, 2),
    LabelCell(10, 0, {"极差变换参数", "Parameters of Transformation"}, kBold),
    LabelCell(11, 0, {"最小值", "Miminum"}),
    InputCell(11, 1, "NewMin", kPlain, Rule{sh::xlValidateDecimal, sh::xlLess, "={NewMax}"}),
    LabelCell(12, 0, {"最大值", "Maximum"}),
    InputCell(12, 1, "NewMax", kPlain, Rule{sh::xlValidateDecimal, sh::xlGreater, "={NewMin}"}),
    GridFrame(11, 0, 2, 2),
};
constexpr ReportCell kHeads[] = {
    LabelCell(0, 0, {"数据", "Data"}, kCentre),
    LabelCell(0, 1, {"Z值", "Z Values"}, kCentre),
    LabelCell(0, 2, {"减去平均值", "Subtract Mean"}, kCentre),
    LabelCell(0, 3, {"除以标准偏差", "Divide St. Dev."}, kCentre),
    LabelCell(0, 4, {"先减再除", "Subtract then Divide"}, kCentre),
    LabelCell(0, 5, {"极差变换", "Range Change"}, kCentre),
};

// One data row, filled down over every value: {~Value} is the row's copied value. The range
// change weighs the new ends by the value's place t between the data's ends, NewMin*(1-t) +
// NewMax*t, so the minimum and the maximum map onto the new ends exactly (a least-squares
// line through the two points leaves round-off such as -1.7E-14 at an end); empty ends, or
// data whose ends are equal, give "".
constexpr ReportCell kRow[] = {
    NameArea(0, 0, 1, 1, "Value"),
    FormulaCell(0, 1, {}, "=({~Value}-Average({Data}))/StDev({Data})"),
    FormulaCell(0, 2, {}, "={~Value}-Average({Data})"),
    FormulaCell(0, 3, {}, "={~Value}/StDev({Data})"),
    FormulaCell(0, 4, {}, R"(=If(IsError(({~Value}-{Subtract})/{Divide}),"",({~Value}-{Subtract})/{Divide}))"),
    FormulaCell(0, 5, {},
                R"(=If(Or({NewMin}="",{NewMax}=""),"",If(IsError({NewMin}*(1-({~Value}-{Min})/({Max}-{Min}))+{NewMax}*({~Value}-{Min})/({Max}-{Min})),"",)"
                R"({NewMin}*(1-({~Value}-{Min})/({Max}-{Min}))+{NewMax}*({~Value}-{Min})/({Max}-{Min}))))"),
};

// The statistics and parameters, and after a spacer the n values copied with their
// transformations: n + 1 rows (13 at least) by 9 columns.
constexpr ReportBand kBands[] = {{"Tables"}, {.name = "Values", .spaced = true}};
constexpr auto kEntries =
    Joined(std::array{BandTable("Tables", kTables)}, NumberColumn("Values", kHeads, kRow));

}  // namespace Dorn_DataTran_cpp

bool DataTran(const Range& DataRange, const TranOptions& o) {
  using namespace Dorn_DataTran_cpp;
  return RunReport(o.output, [&](Report& r) {
    const std::optional<Range> data = NumberData(r, DataRange);
    if (!data) return false;
    const std::int32_t n = static_cast<std::int32_t>(WorksheetCount(*data));
    if (!ReportFits(r, o.output, std::max(n + 1, 13), 9)) return false;
    ReportLayout lay(r, {kBands, kEntries}, {{"n", n}});
    if (!lay.Begin()) return false;
    r.Fill("Subtract", o.SubtractValue);
    r.Fill("Divide", o.DivideValue);
    r.Fill("NewMin", o.RangeMinimum);
    r.Fill("NewMax", o.RangeMaximum);
    lay.Write({NumbersDown("Data", *data)});
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_DataProcess
