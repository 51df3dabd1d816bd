// Grubbs' test, three tests of one sample written once: the largest observation, the smallest,
// and the one of the two farther from the average (the smallest on a tie), each G = |x − x̄|/s
// against the one-sided critical values of the two levels; the two-tailed test takes the
// one-sided value at half the level.

#include "analyses/hypothesis/outliers/Dorn_Outlying.h"
#include "analyses/hypothesis/outliers/Dorn_OutlyingCoef.h"
#include "analyses/hypothesis/outliers/outliers_shared.h"
#include "core/Dorn_Func.h"

namespace Dorn_Outlying {

namespace Dorn_OutlyingGrubbs_cpp {

using namespace Dorn_Func;

constexpr std::int32_t kBlockRows = 35;

// {DATA} the sorted sample; {C10} .. {C005} the one-sided critical values at 0.1, 0.05, 0.025,
// 0.01 and 0.005 for its count.
constexpr ReportCell kGrubbsTable[] = {
    LabelCell(7, 2, {"中间计算", "Intermediate Calculations"}, kBold),
    LabelCell(8, 2, {"数据个数", "Count"}),
    FormulaCell(8, 3, "", "=Count({DATA})"),
    LabelCell(9, 2, {"平均值", "Average"}),
    FormulaCell(9, 3, "Avg", "=Average({DATA})"),
    LabelCell(10, 2, {"标准偏差", "Standard Deviation"}),
    FormulaCell(10, 3, "Sd", "=StDev({DATA})"),
    LabelCell(11, 2, {"最大值", "Maximum"}),
    FormulaCell(11, 3, "Mx", "=Max({DATA})"),
    LabelCell(12, 2, {"最小值", "Minimum"}),
    FormulaCell(12, 3, "Mn", "=Min({DATA})"),
    LabelCell(14, 2, {"检验结果", "Test Result"}, kBold),
    LabelCell(15, 2, {"1、上侧检验", "1. Upper-Tail Test"}),
    LabelCell(16, 2, {"    检验目标", "    Target Testing Data"}),
    FormulaCell(16, 3, "UT", "={Mx}"),
    LabelCell(17, 2, {"    格拉布斯统计量G", "    Grubbs Statistic"}),
    FormulaCell(17, 3, "UG", "=Abs({UT}-{Avg})/{Sd}"),
    LabelCell(18, 2, {"    检出临界值", "    Critical Value for Detection"}),
    FormulaCell(18, 3, "UCd", "=If({LVD}=0.1,{C10},If({LVD}=0.05,{C05},If({LVD}=0.025,{C025},If({LVD}=0.01,{C01},{C005}))))"),
    LabelCell(19, 2, {"    剔除临界值", "    Critical Value for Remove"}),
    FormulaCell(19, 3, "UCr", "=If({LVR}=0.1,{C10},If({LVR}=0.05,{C05},If({LVR}=0.025,{C025},If({LVR}=0.01,{C01},{C005}))))"),
    LabelCell(22, 2, {"2、下侧检验", "2. Lower-Tail Test"}),
    LabelCell(23, 2, {"    检验目标", "    Target Testing Data"}),
    FormulaCell(23, 3, "LT", "={Mn}"),
    LabelCell(24, 2, {"    格拉布斯统计量G", "    Grubbs Statistic"}),
    FormulaCell(24, 3, "LG", "=Abs({LT}-{Avg})/{Sd}"),
    LabelCell(25, 2, {"    检出临界值", "    Critical Value for Detection"}),
    FormulaCell(25, 3, "LCd", "={UCd}"),
    LabelCell(26, 2, {"    剔除临界值", "    Critical Value for Remove"}),
    FormulaCell(26, 3, "LCr", "={UCr}"),
    LabelCell(29, 2, {"3、双侧检验", "3. Two-Tailed Test"}),
    LabelCell(30, 2, {"    检验目标", "    Target Testing Data"}),
    FormulaCell(30, 3, "", "=If({UG}>{LG},{UT},{LT})"),
    LabelCell(31, 2, {"    格拉布斯统计量G", "    Grubbs Statistic"}),
    FormulaCell(31, 3, "TG", "=If({UG}>{LG},{UG},{LG})"),
    LabelCell(32, 2, {"    检出临界值", "    Critical Value for Detection"}),
    FormulaCell(32, 3, "TCd",
                "=If({LVD}/2=0.1,{C10},If({LVD}/2=0.05,{C05},If({LVD}/2=0.025,{C025},If({LVD}/2=0.01,{C01},{C005}))))"),
    LabelCell(33, 2, {"    剔除临界值", "    Critical Value for Remove"}),
    FormulaCell(33, 3, "TCr",
                "=If({LVR}/2=0.1,{C10},If({LVR}/2=0.05,{C05},If({LVR}/2=0.025,{C025},If({LVR}/2=0.01,{C01},{C005}))))"),
};

}  // namespace Dorn_OutlyingGrubbs_cpp

bool OutlyingGrubbs(const Range& DataRange, const OutlyingOptions& Options) {
  using namespace Dorn_OutlyingGrubbs_cpp;
  return RunReport(Options.output, [&](Report& r) {
    const OutlierReport spec{{"正态异常值格拉布斯检验法", "Grubbs Test for Outlying Detection"},
                             "0.1,0.05,0.025,0.01,0.005", kGrubbsRule, 100, true};
    std::optional<Range> values =
        BeginOutlierReport(r, DataRange, spec, kBlockRows, Options.RemoveLevel, Options.DetectionLevel);
    if (!values) return false;
    const Range& Anchor = r.Anchor();
    ReportNames& names = r.Names();
    names.Cell("DATA", *values);
    const std::string coef = GetGrubbsCoef(values->rows().count());
    const char* const items[] = {"C10", "C05", "C025", "C01", "C005"};
    for (int i = 0; i < 5; ++i) names.Text(items[i], GetSplitItem(",", coef, i));
    r.Write(kGrubbsTable, Anchor);
    auto cell = [&](const char* name) { return names.Cells(name); };
    WriteVerdict(r, Anchor.offset(20, 2), kVerdict, LocalRef(cell("UG")), cell("UCr"), cell("UCd"));
    WriteVerdict(r, Anchor.offset(27, 2), kVerdict, LocalRef(cell("LG")), cell("LCr"), cell("LCd"));
    WriteVerdict(r, Anchor.offset(34, 2), kVerdict, LocalRef(cell("TG")), cell("TCr"), cell("TCd"));
    DrawTableGrid(Anchor.offset(0, 2).resize(kBlockRows, 2), true, true);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Outlying
