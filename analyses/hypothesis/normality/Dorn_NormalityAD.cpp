// The Anderson-Darling test: the fitted normal distribution at every order statistic, the
// statistic A² as one array formula over that table, its small-sample adjustment A*, the p
// value of A* and the verdict.

#include <algorithm>

#include "analyses/hypothesis/normality/Dorn_Normality.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/characters.h"
#include "platform/sheet/format.h"

namespace Dorn_Normality {

namespace Dorn_NormalityAD_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr std::int32_t kTestRows = 16;
constexpr std::int32_t kColumns = 7;

// Headers of the order-statistic table (the data copy in column 0) and the test area.
// {D} is the data copy, {I}, {F} and {G} the rank numbers and the two probability columns.
constexpr ReportCell kADTable[] = {
    LabelCell(0, 0, {"数据", "Data"}, kCentre),
    LabelCell(0, 1, {"序号", "No."}, kCentre),
    LabelCell(0, 2, "F(Yi)", kCentre, "FHeader"),
    LabelCell(0, 3, "1-F(YN+1-i)", kCentre, "GHeader"),
    LabelCell(0, 5, {"安德森-达令检验", "Anderson-Darling Test"}, kBold),
    LabelCell(2, 5, {"数据", "Data"}, kBold),
    LabelCell(3, 5, {"零假设", "Null Hypothesis"}),
    LabelCell(3, 6, {"是正态分布", "Normal Distribution"}),
    LabelCell(4, 5, {"显著性水平", "Level of Significance"}),
    InputCell(4, 6, "Level", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    LabelCell(5, 5, {"数据个数", "Count"}),
    FormulaCell(5, 6, "Count", "=Count({D})"),
    LabelCell(6, 5, {"平均值", "Mean"}),
    FormulaCell(6, 6, "Mean", "=Average({D})"),
    LabelCell(7, 5, {"标准偏差", "Standard Deviation"}),
    FormulaCell(7, 6, "StDev", "=StDev({D})"),
    GridFrame(3, 5, 5, 2),
    LabelCell(9, 5, {"中间计算", "Intermediate Calculations"}, kBold),
    LabelCell(10, 5, {"AD统计量", "AD Statistic"}),
    ArrayCell(10, 6, "A2", "=-{Count}-(1/{Count})*Sum((2*{I}-1)*(Ln({F})+Ln({G})))"),
    LabelCell(11, 5, {"调整了的AD", "Adjusted AD"}),
    FormulaCell(11, 6, "AStar", "={A2}*(1+0.75/{Count}+2.25/{Count}^2)"),
    LabelCell(12, 5, {"p值", "p Value"}),
    // The four ranges of the D'Agostino-Stephens approximation, chosen live from A*, so that
    // an edit of the data copy keeps the p value right; beyond 13 the p value is 0.
    FormulaCell(12, 6, "P",
                "=If({AStar}>13,0,If({AStar}>=0.6,Exp(1.2937-5.709*{AStar}+0.0186*{AStar}^2),"
                "If({AStar}>=0.34,Exp(0.9177-4.279*{AStar}-1.38*{AStar}^2),"
                "If({AStar}>=0.2,1-Exp(-8.318+42.796*{AStar}-59.938*{AStar}^2),"
                "1-Exp(-13.436+101.14*{AStar}-223.73*{AStar}^2)))))"),
    GridFrame(10, 5, 3, 2),
    LabelCell(14, 5, {"检验结果", "Test Result"}, kBold),
    FormulaCell(15, 5, "",
                {R"(=If({P}<{Level},"拒绝零假设","接受零假设"))",
                 R"(=If({P}<{Level},"Reject the null hypothesis","Accept the null hypothesis"))"},
                kBold | kRedFont),
    GridFrame(15, 5, 1, 2),
};

// Row i of the table: the normal distribution function at the i-th smallest and at the
// i-th largest value; {r} is the row's rank number.
constexpr ReportCell kADRow[] = {
    FormulaCell(1, 2, "", "=NormDist(Small({D},{r}),{Mean},{StDev},True)"),
    FormulaCell(1, 3, "", "=1-NormDist(Large({D},{r}),{Mean},{StDev},True)"),
};

}  // namespace Dorn_NormalityAD_cpp

bool NormalityAD(const Range& DataRange, const NormalityOptions& Options) {
  using namespace Dorn_NormalityAD_cpp;
  return RunReport(Options.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kADRule);
    if (!data) return false;
    const auto n = static_cast<std::int32_t>(WorksheetCount(*data));
    const Range& Anchor = r.Anchor();
    const Range column = Anchor.offset(1, 0).resize(n, 1);
    r.Names().Cell("D", column);
    r.Names().Text("I", LocalRef(column.offset(0, 1), RefForm::A1Relative));
    r.Names().Text("F", LocalRef(column.offset(0, 2), RefForm::A1Relative));
    r.Names().Text("G", LocalRef(column.offset(0, 3), RefForm::A1Relative));
    r.Place(kADTable, Anchor);
    if (!r.Begin(std::max(n + 1, kTestRows), kColumns)) return false;

    CopySample(*data, Anchor.offset(1, 0), false);
    WriteNumbers(column.offset(0, 1), n);
    r.Write(kADRow, Anchor, {.count = n, .bind = [&](std::int32_t, ReportNames& row) {
                               row.Text("r", LocalRef(Anchor.offset(1, 1), RefForm::A1Relative));
                             }, .filled = true});
    r.Write(kADTable, Anchor);
    r.Names().Cells("FHeader").characters(4, 1).font().setSubscript(true);
    r.Names().Cells("GHeader").characters(6, 5).font().setSubscript(true);
    DrawTableGrid(Anchor.resize(n + 1, 4), true, true);
    Anchor.offset(0, 4).entireColumn().setColumnWidth(1);
    r.Fill("Level", Options.Level);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Normality
