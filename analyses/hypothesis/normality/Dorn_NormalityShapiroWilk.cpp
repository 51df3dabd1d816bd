// The Shapiro-Wilk test of 3 to 50 values: the differences of the k-th largest and k-th
// smallest value beside their coefficients a(k), the count, mean and second central moment,
// W as one array formula over the coefficient table, the critical value of the level cell
// and the verdict (W below it rejects).

#include <algorithm>

#include "analyses/hypothesis/normality/Dorn_Normality.h"
#include "analyses/hypothesis/normality/Dorn_NormalityCoef.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/format.h"

namespace Dorn_Normality {

namespace Dorn_NormalityShapiroWilk_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr std::int32_t kTableRows = 15;
constexpr std::int32_t kColumns = 7;
constexpr std::int32_t kMost = 50;

// {Dk} and {Ak} are the differences and the coefficients of the coefficient table.
constexpr ReportCell kShapiroWilkTable[] = {
    LabelCell(0, 1, "k"),
    LabelCell(0, 2, {"第k大-第k小", "Large(k)-Small(k)"}),
    LabelCell(0, 3, "a(k)"),
    LabelCell(0, 5, {"夏皮洛-威尔克检验", "Shapiro-Wilk Test"}, kBold),
    LabelCell(2, 5, {"数据", "Data"}, kBold),
    LabelCell(3, 5, {"零假设", "Null Hypothesis"}),
    LabelCell(3, 6, {"是正态分布", "Normal Distribution"}),
    LabelCell(4, 5, {"显著性水平", "Level of Significance"}),
    InputCell(4, 6, "L", kPlain, {sh::xlValidateList, 0, "0.1,0.05,0.01"}),
    LabelCell(5, 5, {"数据个数", "Count"}),
    FormulaCell(5, 6, "N", "=Count({D})"),
    LabelCell(6, 5, {"平均值", "Mean"}),
    FormulaCell(6, 6, "", "=Average({D})"),
    LabelCell(7, 5, {"二阶中心矩", "m2"}),
    FormulaCell(7, 6, "M2", "=VAR({D})*({N}-1)/{N}"),
    LabelCell(9, 5, {"中间计算", "Intermediate Calculations"}, kBold),
    LabelCell(10, 5, {"W统计量", "Wilk Statistic"}),
    ArrayCell(10, 6, "W", "=(Sum({Dk}*{Ak}))^2/({N}*{M2})"),
    LabelCell(11, 5, {"临界值", "Critical Value"}),
    FormulaCell(11, 6, "C", R"(=If({L}=0.1,{c1},If({L}=0.05,{c2},If({L}=0.01,{c3},""))))"),
    LabelCell(13, 5, {"检验结果", "Test Result"}, kBold),
    FormulaCell(14, 5, "",
                {R"(=If({W}<{C},"拒绝零假设","接受零假设"))",
                 R"(=If({W}<{C},"Reject the null hypothesis","Accept the null hypothesis"))"},
                kBold | kRedFont),
    GridFrame(0, 5, kTableRows, 2),
};

// Row k of the coefficient table: the k-th largest less the k-th smallest value.
constexpr ReportCell kDifferenceRow[] = {
    FormulaCell(1, 2, "", "=Large({D},{i})-Small({D},{i})"),
};

}  // namespace Dorn_NormalityShapiroWilk_cpp

bool NormalityShapiroWilk(const Range& DataRange, const NormalityOptions& Options) {
  using namespace Dorn_NormalityShapiroWilk_cpp;
  return RunReport(Options.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kShapiroWilkRule);
    if (!data) return false;
    const auto n = static_cast<std::int32_t>(WorksheetCount(*data));
    if (n > kMost) return r.Refuse({"数据个数不能超过50个！", "Data amount must less than or equal to 50!"});
    const std::int32_t h = n / 2;
    platform::formula::Array coefficients(h, 1);
    for (std::int32_t k = 1; k <= h; ++k) coefficients.at(k - 1, 0) = platform::formula::Value(GetWilkCoef(n, k));
    const std::string coef = GetWilkQCoef(n);
    const Range& Anchor = r.Anchor();
    r.Names().Cell("D", Anchor.offset(1, 0).resize(n, 1));
    r.Names().Cell("Dk", Anchor.offset(1, 2).resize(h, 1));
    r.Names().Cell("Ak", Anchor.offset(1, 3).resize(h, 1));
    for (int i = 0; i < 3; ++i) r.Names().Text("c" + std::to_string(i + 1), GetSplitItem(",", coef, i));
    r.Place(kShapiroWilkTable, Anchor);
    if (!r.Begin(std::max(n + 1, kTableRows), kColumns)) return false;

    WriteSampleColumn(Anchor, *data, r.Language(), false);
    WriteNumbers(Anchor.offset(1, 1), h);
    r.Write(kDifferenceRow, Anchor, {.count = h});
    Anchor.offset(1, 3).resize(h, 1).setValue(coefficients);
    DrawTableGrid(Anchor.offset(0, 1).resize(h + 1, 3), true, true);
    Anchor.offset(0, 4).entireColumn().setColumnWidth(1);
    r.Write(kShapiroWilkTable, Anchor);
    r.Fill("L", Options.Level);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Normality
