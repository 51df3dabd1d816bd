// Letter values: a copy of the numbers and, beside it, the depths, lower and upper letter
// values, mids and spreads of N, M, H, E, D, C, B and the extremes, live over the copy.

#include <algorithm>

#include "analyses/eda/Dorn_EDA.h"
#include "core/Dorn_Func.h"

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

}  // namespace

bool EDALetterValue(const Range& DataRange, const OutputOptions& Output) {
  return RunReport(Output, [&](Report& r) {
    // Blanks take no part, a text is refused; a range without any number has no letter values.
    std::optional<Range> data = r.Data(DataRange, kLetterValueRule);
    if (!data) return false;
    const std::int32_t n = data->rows().count();
    const std::int32_t c = data->columns().count();
    const Range& Anchor = r.Anchor();
    Range copy = Anchor.offset(2, 0).resize(n, c);
    r.Names().Cell("Copy", copy);
    const Range table = Anchor.offset(0, c + 1);
    r.Place(kLetterTable, table);
    if (!r.Begin(std::max(n + 2, 10), c + 7)) return false;

    // The copy holds values only: formulas arrive as what they show, formats stay behind.
    r.Write(kCopyHead, Anchor);
    copy.setValue(data->values());
    DrawTableGrid(Anchor.offset(1, 0).resize(n + 1, c), true, true);

    r.Write(kLetterTable, table);
    r.Write(kHalvedDepth, table, {.count = 6, .filled = true});
    r.Write(kValueRow, table, {.count = 8, .filled = true});
    r.Write(kLetterGrid, table);

    r.CalculateNow();
    r.Block().columns().autoFit();
    Anchor.offset(0, c).entireColumn().setColumnWidth(1);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_EDA
