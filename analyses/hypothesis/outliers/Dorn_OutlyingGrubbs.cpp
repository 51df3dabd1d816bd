// Grubbs' test, three tests of one sample written once: the largest observation, the smallest,
// and the one of the two farther from the average (the smallest on a tie), each G = |x − x̄|/s
// against the one-sided critical values of the two levels; the two-tailed test takes the
// one-sided value at half the level.

#include <string>
#include <vector>

#include "analyses/hypothesis/outliers/Dorn_Outlying.h"
#include "analyses/hypothesis/outliers/Dorn_OutlyingCoef.h"
#include "analyses/hypothesis/outliers/outliers_shared.h"
#include "analyses/hypothesis/shared/hypothesis.h"
#include "analyses/hypothesis/shared/sample_copy.h"
#include "core/range_checks.h"
#include "core/report_plan.h"

namespace Dorn_Outlying {

namespace Dorn_OutlyingGrubbs_cpp {

using namespace Dorn_Func;

constexpr std::int32_t kBlockRows = 35;

// {DATA} the sorted sample; {C10} .. {C005} the one-sided critical values at 0.1, 0.05, 0.025,
// 0.01 and 0.005 for its count.
constexpr ReportCell kGrubbsTable[] = {
    LabelCell(7, 0, {"中间计算", "Intermediate Calculations"}, kBold),
    LabelCell(8, 0, {"数据个数", "Count"}),
    FormulaCell(8, 1, "", "=Count({DATA})"),
    LabelCell(9, 0, {"平均值", "Average"}),
    FormulaCell(9, 1, "Avg", "=Average({DATA})"),
    LabelCell(10, 0, {"标准偏差", "Standard Deviation"}),
    FormulaCell(10, 1, "Sd", "=StDev({DATA})"),
    LabelCell(11, 0, {"最大值", "Maximum"}),
    FormulaCell(11, 1, "Mx", "=Max({DATA})"),
    LabelCell(12, 0, {"最小值", "Minimum"}),
    FormulaCell(12, 1, "Mn", "=Min({DATA})"),
    LabelCell(14, 0, {"检验结果", "Test Result"}, kBold),
    LabelCell(15, 0, {"1、上侧检验", "1. Upper-Tail Test"}),
    LabelCell(16, 0, {"    检验目标", "    Target Testing Data"}),
    FormulaCell(16, 1, "UT", "={Mx}"),
    LabelCell(17, 0, {"    格拉布斯统计量G", "    Grubbs Statistic"}),
    FormulaCell(17, 1, "UG", "=Abs({UT}-{Avg})/{Sd}"),
    LabelCell(18, 0, {"    检出临界值", "    Critical Value for Detection"}),
    FormulaCell(18, 1, "UCd", "=If({LVD}=0.1,{C10},If({LVD}=0.05,{C05},If({LVD}=0.025,{C025},If({LVD}=0.01,{C01},{C005}))))"),
    LabelCell(19, 0, {"    剔除临界值", "    Critical Value for Remove"}),
    FormulaCell(19, 1, "UCr", "=If({LVR}=0.1,{C10},If({LVR}=0.05,{C05},If({LVR}=0.025,{C025},If({LVR}=0.01,{C01},{C005}))))"),
    LabelCell(22, 0, {"2、下侧检验", "2. Lower-Tail Test"}),
    LabelCell(23, 0, {"    检验目标", "    Target Testing Data"}),
    FormulaCell(23, 1, "LT", "={Mn}"),
    LabelCell(24, 0, {"    格拉布斯统计量G", "    Grubbs Statistic"}),
    FormulaCell(24, 1, "LG", "=Abs({LT}-{Avg})/{Sd}"),
    LabelCell(25, 0, {"    检出临界值", "    Critical Value for Detection"}),
    FormulaCell(25, 1, "LCd", "={UCd}"),
    LabelCell(26, 0, {"    剔除临界值", "    Critical Value for Remove"}),
    FormulaCell(26, 1, "LCr", "={UCr}"),
    LabelCell(29, 0, {"3、双侧检验", "3. Two-Tailed Test"}),
    LabelCell(30, 0, {"    检验目标", "    Target Testing Data"}),
    FormulaCell(30, 1, "", "=If({UG}>{LG},{UT},{LT})"),
    LabelCell(31, 0, {"    格拉布斯统计量G", "    Grubbs Statistic"}),
    FormulaCell(31, 1, "TG", "=If({UG}>{LG},{UG},{LG})"),
    LabelCell(32, 0, {"    检出临界值", "    Critical Value for Detection"}),
    FormulaCell(32, 1, "TCd",
                "=If({LVD}/2=0.1,{C10},If({LVD}/2=0.05,{C05},If({LVD}/2=0.025,{C025},If({LVD}/2=0.01,{C01},{C005}))))"),
    LabelCell(33, 0, {"    剔除临界值", "    Critical Value for Remove"}),
    FormulaCell(33, 1, "TCr",
                "=If({LVR}/2=0.1,{C10},If({LVR}/2=0.05,{C05},If({LVR}/2=0.025,{C025},If({LVR}/2=0.01,{C01},{C005}))))"),
    // The verdict of each test under its rows.
    NameArea(20, 0, 1, 1, "UpperVerdict"),
    NameArea(27, 0, 1, 1, "LowerVerdict"),
    NameArea(34, 0, 1, 1, "TwoVerdict"),
    GridFrame(0, 0, kBlockRows, 2),
};

}  // namespace Dorn_OutlyingGrubbs_cpp

bool OutlyingGrubbs(const Range& DataRange, const OutlyingOptions& Options) {
  using namespace Dorn_OutlyingGrubbs_cpp;
  return RunReport(Options.output, [&](Report& r) {
    const OutlierReport spec{{"正态异常值格拉布斯检验法", "Grubbs Test for Outlying Detection"},
                             "0.1,0.05,0.025,0.01,0.005", kGrubbsRule, 100, true};
    std::optional<Range> data = OutlierSample(r, DataRange, spec);
    if (!data) return false;
    std::vector<PlanEntry> entries;
    AddOutlierHead(entries, spec);
    entries.push_back(BandTable("Test", kGrubbsTable));
    ReportLayout lay(r, {Dorn_HypoEsti::kSampleBands, entries}, {{"n", WorksheetCount(*data)}});
    NameOutlierHead(r, spec);
    ReportNames& names = r.Names();
    const std::string coef = GetGrubbsCoef(names.Cells("DATA").rows().count());
    Dorn_HypoEsti::NameTabledValues(names, coef, {"C10", "C05", "C025", "C01", "C005"});
    if (!lay.Begin()) return false;

    lay.Write({OutlierCopy(*data)});
    FillOutlierLevels(r, Options.RemoveLevel, Options.DetectionLevel);
    WriteVerdict(r, names, kVerdict, {"UpperVerdict", "UG", "UCr", "UCd"});
    WriteVerdict(r, names, kVerdict, {"LowerVerdict", "LG", "LCr", "LCd"});
    WriteVerdict(r, names, kVerdict, {"TwoVerdict", "TG", "TCr", "TCd"});
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Outlying
