#pragma once
// The "Chart Information" band of a variable control chart's plan: the chart information's
// tables, the bands of the report, and the entries that come first in its plan, the tables
// and the live datasheet columns their formulas read. The block alone is the plan of these
// entries (PlaceVarChartInfo, WriteVarChartInfo); the chart's report adds its datasheet, its
// criteria tables and its signals to them.

#include <array>

#include "analyses/spc/Dorn_SPC.h"
#include "core/report_plan.h"
#include "platform/sheet/constants.h"

namespace Dorn_SPC {

// The tables of the chart information.
namespace var_chart_info {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// Rows 0 to 3: head and specifications; below them the subgroup size and dates
// (kSubgroupDates); then the specification lines' names and the statistics of individuals,
// factors and the control-chart parameters down to row 38. Every limit and σ line is a
// two-point row: column 2 repeats column 1, and the "X Axes" row gives the x values 1 and k of
// every line.
inline constexpr ReportCell kInfoHead[] = {
    LabelCell(0, 0, {"控制图信息", "Chart Information"}, kBold),
    LabelCell(1, 0, {"规格上限", "Upper Spec"}),
    InputCell(1, 1, "USL", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "={CSL}"}),
    FormulaCell(1, 2, "", R"(=If({USL}="","",{USL}))"),
    LabelCell(2, 0, {"规格中心", "Center Spec"}),
    InputCell(2, 1, "CSL"),
    FormulaCell(2, 2, "", R"(=If({CSL}="","",{CSL}))"),
    LabelCell(3, 0, {"规格下限", "Lower Spec"}),
    InputCell(3, 1, "LSL", kPlain, {sh::xlValidateDecimal, sh::xlLess, "={CSL}"}),
    FormulaCell(3, 2, "", R"(=If({LSL}="","",{LSL}))"),
};
inline constexpr ReportCell kInfoBody[] = {
    NameArea(1, 1, 1, 2, "USLLine"),
    NameArea(2, 1, 1, 2, "CSLLine"),
    NameArea(3, 1, 1, 2, "LSLLine"),
    GridFrame(1, 0, 6, 3),

    LabelCell(8, 0, {"个体的统计量", "Statistics of Individuals"}, kBold),
    LabelCell(9, 0, {"数据个数", "Count"}),
    FormulaCell(9, 1, "Count", "=Count({ValueBlock})"),
    LabelCell(10, 0, {"最小值", "Min"}),
    FormulaCell(10, 1, "Min", "=Min({ValueBlock})"),
    LabelCell(11, 0, {"最大值", "Max"}),
    FormulaCell(11, 1, "Max", "=Max({ValueBlock})"),
    LabelCell(12, 0, {"平均值", "Average"}),
    FormulaCell(12, 1, "Mean", "=Average({ValueBlock})"),
    LabelCell(13, 0, {"标准偏差", "Standard Deviation"}),
    FormulaCell(13, 1, "StDev", "=StDev({ValueBlock})"),
    GridFrame(9, 0, 5, 3),

    LabelCell(15, 0, {"控制图系数", "Control chart coefficients"}, kBold),
    LabelCell(16, 0, "{LocFactorName}", kCentre | kItalic),
    ValueCell(16, 1, "LocFactor"),
    LabelCell(17, 0, "{SigmaDivisorName}", kCentre | kItalic),
    ValueCell(17, 1, "SigmaDivisor"),
    LabelCell(18, 0, "{LowFactorName}", kCentre | kItalic),
    ValueCell(18, 1, "LowFactor"),
    LabelCell(19, 0, "{HighFactorName}", kCentre | kItalic),
    ValueCell(19, 1, "HighFactor"),
    GridFrame(16, 0, 4, 3),

    LabelCell(21, 0, {"控制图参数", "Control chart parameters"}, kBold),
    LabelCell(22, 0, {"个体", "Individuals"}, kItalic),
    LabelCell(23, 0, {"σ估计", "σ Estimate"}, kCentre),
    FormulaCell(23, 1, "SigmaW", "={CL2}/{SigmaDivisor}"),
    LabelCell(24, 0, "{LocChartName}", kItalic),
    LabelCell(25, 0, {"控制下限（LCL）", "Lower control limit (LCL)"}, kCentre),
    FormulaCell(25, 1, "LCL", "={CL}-{LocFactor}*{CL2}"),
    FormulaCell(25, 2, "", "={LCL}"),
    LabelCell(26, 0, {"中心线（CL）", "Centerline (CL)"}, kCentre),
    FormulaCell(26, 1, "CL", "=Average({LocColumn})"),
    FormulaCell(26, 2, "", "={CL}"),
    LabelCell(27, 0, {"控制上限（UCL）", "Upper control limit (UCL)"}, kCentre),
    FormulaCell(27, 1, "UCL", "={CL}+{LocFactor}*{CL2}"),
    FormulaCell(27, 2, "", "={UCL}"),
    StyleArea(25, 0, 3, 3, kYellowFill),
    LabelCell(28, 0, {"σ估计", "σ Estimate"}, kCentre),
    FormulaCell(28, 1, "Sigma1", "=({UCL}-{CL})/3"),
    LabelCell(29, 0, {R"(="-2σ线")", R"(="-2σ line")"}, kCentre),
    FormulaCell(29, 1, "Minus2S", "={CL}-2*{Sigma1}"),
    FormulaCell(29, 2, "", "={Minus2S}"),
    LabelCell(30, 0, {R"(="+2σ线")", R"(="+2σ line")"}, kCentre),
    FormulaCell(30, 1, "Plus2S", "={CL}+2*{Sigma1}"),
    FormulaCell(30, 2, "", "={Plus2S}"),
    LabelCell(31, 0, {R"(="-1σ线")", R"(="-1σ line")"}, kCentre),
    FormulaCell(31, 1, "Minus1S", "={CL}-{Sigma1}"),
    FormulaCell(31, 2, "", "={Minus1S}"),
    LabelCell(32, 0, {R"(="+1σ线")", R"(="+1σ line")"}, kCentre),
    FormulaCell(32, 1, "Plus1S", "={CL}+{Sigma1}"),
    FormulaCell(32, 2, "", "={Plus1S}"),
    LabelCell(33, 0, "{DispChartName}", kItalic),
    LabelCell(34, 0, {"控制下限（LCL）", "Lower control limit (LCL)"}, kCentre),
    FormulaCell(34, 1, "LCL2", R"(=If({LowFactor}="","",{LowFactor}*{CL2}))"),
    FormulaCell(34, 2, "", "={LCL2}"),
    LabelCell(35, 0, {"中心线（CL）", "Centerline (CL)"}, kCentre),
    FormulaCell(35, 1, "CL2", "=Average({DispColumn})"),
    FormulaCell(35, 2, "", "={CL2}"),
    LabelCell(36, 0, {"控制上限（UCL）", "Upper control limit (UCL)"}, kCentre),
    FormulaCell(36, 1, "UCL2", "={HighFactor}*{CL2}"),
    FormulaCell(36, 2, "", "={UCL2}"),
    StyleArea(34, 0, 3, 3, kYellowFill),
    LabelCell(37, 0, {"σ估计", "σ Estimate"}, kCentre),
    FormulaCell(37, 1, "Sigma2", "=({UCL2}-{CL2})/3"),
    LabelCell(38, 0, {"X轴", "X Axes"}, kItalic),
    NumberCell(38, 1, 1),
    // The subgroups up to the last with a location statistic: a subgroup without a reading is a
    // gap inside the charts, not the end of them.
    FormulaCell(38, 2, "k", "=If(Count({LocColumn})=0,0,Match(9.99E+307,{LocColumn}))"),
    NameArea(25, 1, 1, 2, "LCLLine"),
    NameArea(26, 1, 1, 2, "CLLine"),
    NameArea(27, 1, 1, 2, "UCLLine"),
    NameArea(29, 1, 1, 2, "Minus2SLine"),
    NameArea(30, 1, 1, 2, "Plus2SLine"),
    NameArea(31, 1, 1, 2, "Minus1SLine"),
    NameArea(32, 1, 1, 2, "Plus1SLine"),
    NameArea(34, 1, 1, 2, "LCL2Line"),
    NameArea(35, 1, 1, 2, "CL2Line"),
    NameArea(36, 1, 1, 2, "UCL2Line"),
    NameArea(38, 1, 1, 2, "XLine"),
    GridFrame(22, 0, 17, 3),
};

// Rows 40 to 60: capability with the within-subgroup σ, performance with the overall s, the Z
// values and tails of both limits, σ about the target and Cpm. σm sums over the readings of
// the k x n block only: an empty cell is a missing reading. A Z needs a σ above 0.
inline constexpr ReportCell kProcessHead[] = {
    LabelCell(40, 0, {"过程的测量", "Process measure"}, kBold),
};
// The indices of one σ {S}, labelled C or P by {X}: from row 41 with the within-subgroup σ,
// from row 47 with the overall s (ProcessIndicesBinder).
inline constexpr ReportCell kProcessIndices[] = {
    LabelCell(0, 0, "{X}p"),
    FormulaCell(0, 1, "Potential",
                R"(=If(Or({USL}="",{LSL}="",{S}="",{S}=0),"",({USL}-{LSL})/(6*{S})))"),
    StyleArea(0, 0, 1, 3, kYellowFill),
    LabelCell(1, 0, "{X}PU"),
    FormulaCell(1, 1, "Upper",
                R"(=If(Or({USL}="",{Mean}="",{S}="",{S}=0),"",({USL}-{Mean})/(3*{S})))"),
    LabelCell(2, 0, "{X}PL"),
    FormulaCell(2, 1, "Lower",
                R"(=If(Or({LSL}="",{Mean}="",{S}="",{S}=0),"",({Mean}-{LSL})/(3*{S})))"),
    NameArea(1, 1, 2, 1, "UpperLower"),
    LabelCell(3, 0, "{X}pk"),
    FormulaCell(
        3, 1, "Index",
        R"(=If(Or({S}="",{S}=0,{Mean}=""),"",If(And({USL}<>"",{LSL}<>""),Min({UpperLower}),If(And({USL}<>"",{LSL}=""),{Upper},If(And({USL}="",{LSL}<>""),{Lower},"")))))"),
    StyleArea(3, 0, 1, 3, kYellowFill),
    LabelCell(4, 0, "{X}R"),
    FormulaCell(4, 1, "", R"(=If(Or({Potential}="",{Potential}=0),"",1/{Potential}))"),
};
inline constexpr ReportCell kProcessTails[] = {
    LabelCell(53, 0, "Zusl"),
    FormulaCell(53, 1, "Zusl", R"(=If(Or({USL}="",{SigmaW}=0),"",({USL}-{Mean})/{SigmaW}))"),
    LabelCell(54, 0, "Zlsl"),
    FormulaCell(54, 1, "Zlsl", R"(=If(Or({LSL}="",{SigmaW}=0),"",({Mean}-{LSL})/{SigmaW}))"),
    // The tail beyond each limit as Φ(−Z), which keeps its digits where 1 − Φ(Z) would be 0.
    LabelCell(55, 0, "P Zusl"),
    FormulaCell(55, 1, "PZusl", R"(=If({Zusl}="","",NormSDist(-{Zusl})))"),
    LabelCell(56, 0, "P Zlsl"),
    FormulaCell(56, 1, "PZlsl", R"(=If({Zlsl}="","",NormSDist(-{Zlsl})))"),
    LabelCell(57, 0, {"P合计", "P total"}),
    FormulaCell(57, 1, "PTotal", R"(=If(Or({PZusl}="",{PZlsl}=""),"",{PZusl}+{PZlsl}))"),
    LabelCell(59, 0, "σm"),
    ArrayCell(59, 1, "SigmaM",
              R"(=If(Or({CSL}="",{Count}<=1),"",(Sum(If(IsNumber(Offset({First},,,{k},{n})),(Offset({First},,,{k},{n})-{CSL})^2))/({Count}-1))^0.5))"),
    LabelCell(60, 0, "Cpm"),
    FormulaCell(60, 1, "Cpm", R"(=IF(OR({USL}="",{LSL}="",{SigmaM}=""),"",({USL}-{LSL})/(6*{SigmaM})))"),
    GridFrame(41, 0, 20, 3),
};

// Rows 62 to 82: how many plotted statistics fall into each σ zone of each chart, as live
// FREQUENCY arrays over the statistic columns (headers included, which FREQUENCY skips).
inline constexpr ReportCell kZoneTables[] = {
    LabelCell(62, 0, {"水平直方图", "Horizontal histogram"}, kBold),
    LabelCell(63, 0, {"范围", "Range"}, kCentre),
    LabelCell(63, 1, {"界线", "Bins"}, kCentre),
    LabelCell(63, 2, {"个数", "Count"}, kCentre),
    LabelCell(64, 0, "{LocChartName}"),
    LabelCell(65, 0, R"(="≤-3σ")", kCentre),
    LabelCell(66, 0, R"(="-3σ～-2σ")", kCentre),
    LabelCell(67, 0, R"(="-2σ～-1σ")", kCentre),
    LabelCell(68, 0, R"(="-1σ～CL")", kCentre),
    LabelCell(69, 0, R"(="CL～1σ")", kCentre),
    LabelCell(70, 0, R"(="+1σ～+2σ")", kCentre),
    LabelCell(71, 0, R"(="+2σ～+3σ")", kCentre),
    LabelCell(72, 0, R"(="≥+3σ")", kCentre),
    FormulaCell(66, 1, "", "={LCL}"),
    FormulaCell(67, 1, "", "={Minus2S}"),
    FormulaCell(68, 1, "", "={Minus1S}"),
    FormulaCell(69, 1, "", "={CL}"),
    FormulaCell(70, 1, "", "={Plus1S}"),
    FormulaCell(71, 1, "", "={Plus2S}"),
    FormulaCell(72, 1, "", "={UCL}"),
    NameArea(66, 1, 7, 1, "Bins1"),
    ArrayCell(65, 2, "LocCounts", "=Frequency({~LocData},{Bins1})", kPlain, 8, 1),
    NameArea(65, 0, 8, 1, "LocZones"),
    LabelCell(74, 0, "{DispChartName}"),
    LabelCell(75, 0, R"(="≤-3σ")", kCentre),
    LabelCell(76, 0, R"(="-3σ～-2σ")", kCentre),
    LabelCell(77, 0, R"(="-2σ～-1σ")", kCentre),
    LabelCell(78, 0, R"(="-1σ～CL")", kCentre),
    LabelCell(79, 0, R"(="CL～+1σ")", kCentre),
    LabelCell(80, 0, R"(="+1σ～+2σ")", kCentre),
    LabelCell(81, 0, R"(="+2σ～+3σ")", kCentre),
    LabelCell(82, 0, R"(="≥+3σ")", kCentre),
    // The lower bins stop at 0: a dispersion statistic is never negative.
    FormulaCell(76, 1, "", "=If({CL2}-3*{Sigma2}<=0,0,{CL2}-3*{Sigma2})"),
    FormulaCell(77, 1, "", "=If({CL2}-2*{Sigma2}<=0,0,{CL2}-2*{Sigma2})"),
    FormulaCell(78, 1, "", "=If({CL2}-{Sigma2}<=0,0,{CL2}-{Sigma2})"),
    FormulaCell(79, 1, "", "={CL2}"),
    FormulaCell(80, 1, "", "={CL2}+{Sigma2}"),
    FormulaCell(81, 1, "", "={CL2}+2*{Sigma2}"),
    FormulaCell(82, 1, "", "={CL2}+3*{Sigma2}"),
    NameArea(76, 1, 7, 1, "Bins2"),
    ArrayCell(75, 2, "DispCounts", "=Frequency({~DispData},{Bins2})", kPlain, 8, 1),
    NameArea(75, 0, 8, 1, "DispZones"),
    GridFrame(63, 0, 20, 3),
};

}  // namespace var_chart_info
// The report from its anchor: the chart information, the datasheet (ID, date and n
// measurement columns), the statistics, the criteria tables of both charts, the signals and
// the event log, each after a narrow spacer.
inline constexpr Dorn_Func::ReportBand kVarChartBands[] = {
    {"Info"},
    {.name = "Datasheet", .cols = {"n", 2}, .spaced = true},
    {.name = "Statistics", .spaced = true},
    {.name = "LocCriteria", .spaced = true},
    {.name = "DispCriteria", .spaced = true},
    {.name = "Signals", .spaced = true},
    {.name = "Log", .spaced = true},
};

// The chart information, and the cells of the datasheet it reads: the first measurement and
// the columns from the first subgroup row down to the sheet's last row, so that subgroups
// typed below the datasheet count (the zone counts read the statistic columns from their
// heads, relative).
inline constexpr std::array kVarChartInfoEntries = {
    Dorn_Func::BandTable("Info", var_chart_info::kInfoHead),
    Dorn_Func::BandTable("Info", kSubgroupDates),
    Dorn_Func::BandTable("Info", var_chart_info::kInfoBody),
    Dorn_Func::BandTable("Info", var_chart_info::kProcessHead),
    // The within indices' cells are the report's names too: a chart whose σ estimate is not a
    // within σ empties them (FillVarChartInfo).
    Dorn_Func::BandCopies("Info", var_chart_info::kProcessIndices,
                          {.count = 2, .stepRows = 6, .bind = "ProcessIndices", .shared = true},
                          41),
    Dorn_Func::BandTable("Info", var_chart_info::kProcessTails),
    Dorn_Func::BandTable("Info", var_chart_info::kZoneTables),
    Dorn_Func::BandArea("Datasheet", "First", 4, 2, 1, 1),
    Dorn_Func::BandColumn("Datasheet", "DateColumn", 4, 1),
    Dorn_Func::BandColumn("Datasheet", "ValueBlock", 4, 2, "n"),
    Dorn_Func::BandColumn("Statistics", "LocColumn", 4, 0),
    Dorn_Func::BandColumn("Statistics", "DispColumn", 4, 1),
    Dorn_Func::BandColumn("Statistics", "LocData", 3, 0),
    Dorn_Func::BandColumn("Statistics", "DispData", 3, 1),
};

// The binder of the process indices' two copies: the within-subgroup σ and C, then the
// overall s and P. Every writer of the block's plan passes it to Write.
Dorn_Func::PlanHook ProcessIndicesBinder(const Dorn_Func::ReportNames& names);

}  // namespace Dorn_SPC
