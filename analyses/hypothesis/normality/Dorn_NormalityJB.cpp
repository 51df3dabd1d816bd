// The Jarque-Bera test: the sample's skewness and excess kurtosis, the statistic
// n/6·(S² + K²/4), its chi-square p value with two degrees of freedom and the verdict, every
// value a live formula over the data copy.

#include <algorithm>

#include "analyses/hypothesis/normality/Dorn_Normality.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/format.h"

namespace Dorn_Normality {

namespace Dorn_NormalityJB_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr std::int32_t kTableRows = 21;
constexpr std::int32_t kColumns = 5;

// {d} is the data copy, {s}, {k} and {j} the skewness, kurtosis and statistic cells, all as
// relative references.
constexpr ReportCell kJBTable[] = {
    LabelCell(0, 2, {"雅克-贝拉检验", "Jarque-Bera Test"}, kBold),
    LabelCell(2, 2, {"数据", "Data"}),
    LabelCell(3, 2, {"零假设", "Null Hypothesis"}),
    LabelCell(3, 3, {"是正态分布", "Normal Distribution"}),
    LabelCell(4, 2, {"显著性水平", "Level of Significance"}),
    InputCell(4, 3, "Level", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    LabelCell(6, 2, {"中间计算", "Intermediate Calculations"}, kBold),
    LabelCell(7, 2, {"数据个数", "Count"}),
    FormulaCell(7, 3, "Count", "=Count({d})"),
    LabelCell(8, 2, {"平均值", "Mean"}),
    FormulaCell(8, 3, "", "=Average({d})"),
    LabelCell(9, 2, {"标准偏差", "Standard Deviation"}),
    FormulaCell(9, 3, "", "=StDev({d})"),
    LabelCell(10, 2, {"偏度", "Skewness"}),
    FormulaCell(10, 3, "", "=Skew({d})"),
    LabelCell(11, 2, {"峰度", "Kurtosis"}),
    FormulaCell(11, 3, "", "=Kurt({d})"),
    LabelCell(12, 2, {"JB统计量", "Jarque-Bera Statistics"}),
    FormulaCell(12, 3, "", "={Count}/6*({s}^2+0.25*{k}^2)"),
    LabelCell(13, 2, {"p值", "p Value"}),
    FormulaCell(13, 3, "P", "=ChiDist({j},2)"),
    LabelCell(15, 2, {"检验结果", "Test Result"}, kBold),
    FormulaCell(16, 2, "",
                {R"(=If({P}<{Level},"拒绝零假设","接受零假设"))",
                 R"(=If({P}<{Level},"Reject the null hypothesis","Accept the null hypothesis"))"},
                kBold | kRedFont),
    GridFrame(0, 2, 17, 2),
};

}  // namespace Dorn_NormalityJB_cpp

bool NormalityJB(const Range& DataRange, const NormalityOptions& Options) {
  using namespace Dorn_NormalityJB_cpp;
  return RunReport(Options.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kJBRule);
    if (!data) return false;
    const auto n = static_cast<std::int32_t>(WorksheetCount(*data));
    const Range& Anchor = r.Anchor();
    auto relative = [&](std::int32_t row, std::int32_t col) {
      return LocalRef(Anchor.offset(row, col), RefForm::A1Relative);
    };
    r.Names().Text("d", LocalRef(Anchor.offset(1, 0).resize(n, 1), RefForm::A1Relative));
    r.Names().Text("s", relative(10, 3));
    r.Names().Text("k", relative(11, 3));
    r.Names().Text("j", relative(12, 3));
    r.Place(kJBTable, Anchor);
    if (!r.Begin(std::max(n + 1, kTableRows), kColumns)) return false;

    WriteSampleColumn(Anchor, *data, r.Language(), false);
    Anchor.font().setBold(true);
    Anchor.setHorizontalAlignment(sh::xlCenter);
    r.Write(kJBTable, Anchor);
    r.Fill("Level", Options.Level);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Normality
