// Letter values: a copy of the numbers and, beside it, the depths, lower and upper letter
// values, mids and spreads of N, M, H, E, D, C, B and the extremes, live over the copy.

#include <algorithm>

#include "analyses/eda/Dorn_EDA.h"
#include "analyses/eda/eda_report.h"
#include "core/report_plan.h"

namespace Dorn_EDA {

namespace {

using namespace Dorn_Func;

constexpr ReportCell kCopyHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
    LabelCell(1, 0, "Y", kCentre),
};

// The table from its title cell; the N row's depth is the count, the last row's depth 1.
constexpr ReportCell kLetterTable[] = {
    LabelCell(0, 0, {"字母值", "Letter Values"}, kBold),
    LabelCell(1, 0, {"字母", "Letter"}, kCentre),
    LabelCell(1, 1, {"深度", "Depth"}, kCentre),
    LabelCell(1, 2, {"下限", "Lower"}, kCentre),
    LabelCell(1, 3, {"上限", "Upper"}, kCentre),
    LabelCell(1, 4, {"中点", "Mid"}, kCentre),
    LabelCell(1, 5, {"散布", "Spread"}, kCentre),
    LabelCell(2, 0, "N", kCentre),
    LabelCell(3, 0, "M", kCentre),
    LabelCell(4, 0, "H", kCentre),
    LabelCell(5, 0, "E", kCentre),
    LabelCell(6, 0, "D", kCentre),
    LabelCell(7, 0, "C", kCentre),
    LabelCell(8, 0, "B", kCentre),
    StyleArea(9, 0, 1, 1, kCentre),
    FormulaCell(2, 1, "CountDepth", "=Count({Copy})"),
    NumberCell(9, 1, 1),
};

// Each of the depths M to B from the one above, filled down.
constexpr ReportCell kHalvedDepth[] = {
    FormulaCell(3, 1, "", "=(Trunc({~CountDepth})+1)/2"),
};

// The values of a row at its depth, filled down the eight rows: a depth ending in .5
// averages the two order statistics beside it.
constexpr ReportCell kValueRow[] = {
    NameArea(2, 1, 1, 1, "Depth"),
    FormulaCell(2, 2, "Lower", "=(Small({Copy},Round({~Depth},0))+Small({Copy},Trunc({~Depth},0)))/2"),
    FormulaCell(2, 3, "Upper", "=(Large({Copy},Round({~Depth},0))+Large({Copy},Trunc({~Depth},0)))/2"),
    FormulaCell(2, 4, "", "=({~Lower}+{~Upper})/2"),
    FormulaCell(2, 5, "", R"(=If({~Upper}>{~Lower},{~Upper}-{~Lower},""))"),
};

constexpr ReportCell kLetterGrid[] = {GridFrame(1, 0, 9, 6)};

// The copy of the n x c numbers under its head, a gap column and the table: n + 2 rows (10 at
// least) by c + 7 columns.
constexpr ReportBand kBands[] = {{"Copy"}, {.name = "Gap", .cols = 1}, {"Letters"}};
constexpr PlanEntry kEntries[] = {
    BandTable("Copy", kCopyHead),
    BandArea("Copy", "Copy", 2, 0, "n", "c"),
    BandFrame("Copy", 1, 0, {"n", 1}, "c"),
    BandTable("Letters", kLetterTable),
    BandCopies("Letters", kHalvedDepth, {.count = 6, .filled = true}),
    BandCopies("Letters", kValueRow, {.count = 8, .filled = true}),
    BandTable("Letters", kLetterGrid),
};
constexpr ReportPlan kPlan{kBands, kEntries};

}  // namespace

bool EDALetterValue(const Range& DataRange, const OutputOptions& Output) {
  return RunReport(Output, [&](Report& r) {
    // Blanks take no part, a text is refused; a range without any number has no letter values.
    std::optional<Range> data = r.Data(DataRange, kLetterValueRule);
    if (!data) return false;
    ReportLayout lay(r, kPlan, {{"n", data->rows().count()}, {"c", data->columns().count()}});
    if (!lay.Begin()) return false;

    // The copy holds values only: formulas arrive as what they show, formats stay behind.
    lay.Write({{"Copy", [&](const Range& at) { Range(at).setValue(data->values()); }}});
    FinishBesideGap(r, lay);
    return true;
  });
}

}  // namespace Dorn_EDA
