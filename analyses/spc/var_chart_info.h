#pragma once
// The "Chart Information" band of a variable control chart's plan: the chart information's
// tables, the bands of the report, and the entries that come first in its plan, the tables
// and the live datasheet columns their formulas read. The block alone is the plan of these
// entries (PlaceVarChartInfo, WriteVarChartInfo); the chart's report adds its datasheet, its
// criteria tables and its signals to them.

#include <array>

#include "analyses/spc/Dorn_SPC.h"
#include "core/ordinal_table.h"
#include "core/report_plan.h"
#include "platform/sheet/constants.h"

namespace Dorn_SPC {

// The tables of the chart information.
namespace var_chart_info {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// The head and specifications; below them the subgroup size and dates (kSubgroupDates); then,
// over the head's rows, the specification lines' names and the grid, and below them the
// statistics of individuals, factors and the control-chart parameters. Every limit and σ line is a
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
inline constexpr auto kInfoBody = Rows(
    Row(),
    Framed(3,
           Row(Skip(), NameArea("USLLine", 1, 2)),
           Row(Skip(), NameArea("CSLLine", 1, 2)),
           Row(Skip(), NameArea("LSLLine", 1, 2)),
           EmptyRows(3)),
    Row(),
    Row(LabelCell({"个体的统计量", "Statistics of Individuals"}, kBold)),
    Framed(3,
           Row(LabelCell({"数据个数", "Count"}), FormulaCell("Count", "=Count({ValueBlock})")),
           Row(LabelCell({"最小值", "Min"}), FormulaCell("Min", "=Min({ValueBlock})")),
           Row(LabelCell({"最大值", "Max"}), FormulaCell("Max", "=Max({ValueBlock})")),
           Row(LabelCell({"平均值", "Average"}), FormulaCell("Mean", "=Average({ValueBlock})")),
           Row(LabelCell({"标准偏差", "Standard Deviation"}), FormulaCell("StDev", "=StDev({ValueBlock})"))),
    Row(),
    Row(LabelCell({"控制图系数", "Control chart coefficients"}, kBold)),
    Framed(3,
           Row(LabelCell("{LocFactorName}", kCentre | kItalic), ValueCell("LocFactor")),
           Row(LabelCell("{SigmaDivisorName}", kCentre | kItalic), ValueCell("SigmaDivisor")),
           Row(LabelCell("{LowFactorName}", kCentre | kItalic), ValueCell("LowFactor")),
           Row(LabelCell("{HighFactorName}", kCentre | kItalic), ValueCell("HighFactor"))),
    Row(),
    Row(LabelCell({"控制图参数", "Control chart parameters"}, kBold)),
    Framed(3,
           Row(LabelCell({"个体", "Individuals"}, kItalic)),
           Row(LabelCell({"σ估计", "σ Estimate"}, kCentre), FormulaCell("SigmaW", "={CL2}/{SigmaDivisor}")),
           Row(LabelCell("{LocChartName}", kItalic)),
           Row(Over(StyleArea(3, 3, kYellowFill)), LabelCell({"控制下限（LCL）", "Lower control limit (LCL)"}, kCentre), Over(NameArea("LCLLine", 1, 2)), FormulaCell("LCL", "={CL}-{LocFactor}*{CL2}"), FormulaCell("", "={LCL}")),
           Row(LabelCell({"中心线（CL）", "Centerline (CL)"}, kCentre), Over(NameArea("CLLine", 1, 2)), FormulaCell("CL", "=Average({LocColumn})"), FormulaCell("", "={CL}")),
           Row(LabelCell({"控制上限（UCL）", "Upper control limit (UCL)"}, kCentre), Over(NameArea("UCLLine", 1, 2)), FormulaCell("UCL", "={CL}+{LocFactor}*{CL2}"), FormulaCell("", "={UCL}")),
           Row(LabelCell({"σ估计", "σ Estimate"}, kCentre), FormulaCell("Sigma1", "=({UCL}-{CL})/3")),
           Row(LabelCell({R"(="-2σ线")", R"(="-2σ line")"}, kCentre), Over(NameArea("Minus2SLine", 1, 2)), FormulaCell("Minus2S", "={CL}-2*{Sigma1}"), FormulaCell("", "={Minus2S}")),
           Row(LabelCell({R"(="+2σ线")", R"(="+2σ line")"}, kCentre), Over(NameArea("Plus2SLine", 1, 2)), FormulaCell("Plus2S", "={CL}+2*{Sigma1}"), FormulaCell("", "={Plus2S}")),
           Row(LabelCell({R"(="-1σ线")", R"(="-1σ line")"}, kCentre), Over(NameArea("Minus1SLine", 1, 2)), FormulaCell("Minus1S", "={CL}-{Sigma1}"), FormulaCell("", "={Minus1S}")),
           Row(LabelCell({R"(="+1σ线")", R"(="+1σ line")"}, kCentre), Over(NameArea("Plus1SLine", 1, 2)), FormulaCell("Plus1S", "={CL}+{Sigma1}"), FormulaCell("", "={Plus1S}")),
           Row(LabelCell("{DispChartName}", kItalic)),
           Row(Over(StyleArea(3, 3, kYellowFill)), LabelCell({"控制下限（LCL）", "Lower control limit (LCL)"}, kCentre), Over(NameArea("LCL2Line", 1, 2)), FormulaCell("LCL2", R"(=If({LowFactor}="","",{LowFactor}*{CL2}))"), FormulaCell("", "={LCL2}")),
           Row(LabelCell({"中心线（CL）", "Centerline (CL)"}, kCentre), Over(NameArea("CL2Line", 1, 2)), FormulaCell("CL2", "=Average({DispColumn})"), FormulaCell("", "={CL2}")),
           Row(LabelCell({"控制上限（UCL）", "Upper control limit (UCL)"}, kCentre), Over(NameArea("UCL2Line", 1, 2)), FormulaCell("UCL2", "={HighFactor}*{CL2}"), FormulaCell("", "={UCL2}")),
           Row(LabelCell({"σ估计", "σ Estimate"}, kCentre), FormulaCell("Sigma2", "=({UCL2}-{CL2})/3")),
           // The subgroups up to the last with a location statistic: a subgroup without a reading is a
           // gap inside the charts, not the end of them.
           Row(LabelCell({"X轴", "X Axes"}, kItalic), Over(NameArea("XLine", 1, 2)), NumberCell(1), FormulaCell("k", "=If(Count({LocColumn})=0,0,Match(9.99E+307,{LocColumn}))"))));

// Under the parameters: capability with the within-subgroup σ, performance with the overall s, the Z
// values and tails of both limits, σ about the target and Cpm. σm sums over the readings of
// the k x n block only: an empty cell is a missing reading. A Z needs a σ above 0.
inline constexpr auto kProcessHead = Rows(
    Row(LabelCell({"过程的测量", "Process measure"}, kBold)));
// The indices of one σ {S}, labelled C or P by {X}: under the head with the within-subgroup σ,
// then with the overall s (ProcessIndicesBinder).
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
// Over the indices' two copies (the rows left empty), in one grid with them: the Z values and
// tails, σm and Cpm.
inline constexpr auto kProcessTails = Rows(
    Framed(3,
           EmptyRows(12),
           Row(LabelCell("Zusl"), FormulaCell("Zusl", R"(=If(Or({USL}="",{SigmaW}=0),"",({USL}-{Mean})/{SigmaW}))")),
           Row(LabelCell("Zlsl"), FormulaCell("Zlsl", R"(=If(Or({LSL}="",{SigmaW}=0),"",({Mean}-{LSL})/{SigmaW}))")),
           // The tail beyond each limit as Φ(−Z), which keeps its digits where 1 − Φ(Z) would be 0.
           Row(LabelCell("P Zusl"), FormulaCell("PZusl", R"(=If({Zusl}="","",NormSDist(-{Zusl})))")),
           Row(LabelCell("P Zlsl"), FormulaCell("PZlsl", R"(=If({Zlsl}="","",NormSDist(-{Zlsl})))")),
           Row(LabelCell({"P合计", "P total"}), FormulaCell("PTotal", R"(=If(Or({PZusl}="",{PZlsl}=""),"",{PZusl}+{PZlsl}))")),
           Row(),
           Row(LabelCell("σm"), ArrayCell("SigmaM", R"(=If(Or({CSL}="",{Count}<=1),"",(Sum(If(IsNumber(Offset({First},,,{k},{n})),(Offset({First},,,{k},{n})-{CSL})^2))/({Count}-1))^0.5))")),
           Row(LabelCell("Cpm"), FormulaCell("Cpm", R"(=IF(OR({USL}="",{LSL}="",{SigmaM}=""),"",({USL}-{LSL})/(6*{SigmaM})))"))));

// Under the process measure: how many plotted statistics fall into each σ zone of each chart, as live
// FREQUENCY arrays over the statistic columns (headers included, which FREQUENCY skips).
inline constexpr auto kZoneTables = Rows(
    Row(LabelCell({"水平直方图", "Horizontal histogram"}, kBold)),
    Framed(3,
           Row(LabelCell({"范围", "Range"}, kCentre), LabelCell({"界线", "Bins"}, kCentre), LabelCell({"个数", "Count"}, kCentre)),
           Row(LabelCell("{LocChartName}")),
           Row(Over(NameArea("LocZones", 8)), LabelCell(R"(="≤-3σ")", kCentre), Skip(), ArrayCell("LocCounts", "=Frequency({~LocData},{Bins1})", kPlain, 8, 1)),
           Row(LabelCell(R"(="-3σ～-2σ")", kCentre), Over(NameArea("Bins1", 7)), FormulaCell("", "={LCL}")),
           Row(LabelCell(R"(="-2σ～-1σ")", kCentre), FormulaCell("", "={Minus2S}")),
           Row(LabelCell(R"(="-1σ～CL")", kCentre), FormulaCell("", "={Minus1S}")),
           Row(LabelCell(R"(="CL～1σ")", kCentre), FormulaCell("", "={CL}")),
           Row(LabelCell(R"(="+1σ～+2σ")", kCentre), FormulaCell("", "={Plus1S}")),
           Row(LabelCell(R"(="+2σ～+3σ")", kCentre), FormulaCell("", "={Plus2S}")),
           Row(LabelCell(R"(="≥+3σ")", kCentre), FormulaCell("", "={UCL}")),
           Row(),
           Row(LabelCell("{DispChartName}")),
           Row(Over(NameArea("DispZones", 8)), LabelCell(R"(="≤-3σ")", kCentre), Skip(), ArrayCell("DispCounts", "=Frequency({~DispData},{Bins2})", kPlain, 8, 1)),
           // The lower bins stop at 0: a dispersion statistic is never negative.
           Row(LabelCell(R"(="-3σ～-2σ")", kCentre), Over(NameArea("Bins2", 7)), FormulaCell("", "=If({CL2}-3*{Sigma2}<=0,0,{CL2}-3*{Sigma2})")),
           Row(LabelCell(R"(="-2σ～-1σ")", kCentre), FormulaCell("", "=If({CL2}-2*{Sigma2}<=0,0,{CL2}-2*{Sigma2})")),
           Row(LabelCell(R"(="-1σ～CL")", kCentre), FormulaCell("", "=If({CL2}-{Sigma2}<=0,0,{CL2}-{Sigma2})")),
           Row(LabelCell(R"(="CL～+1σ")", kCentre), FormulaCell("", "={CL2}")),
           Row(LabelCell(R"(="+1σ～+2σ")", kCentre), FormulaCell("", "={CL2}+{Sigma2}")),
           Row(LabelCell(R"(="+2σ～+3σ")", kCentre), FormulaCell("", "={CL2}+2*{Sigma2}")),
           Row(LabelCell(R"(="≥+3σ")", kCentre), FormulaCell("", "={CL2}+3*{Sigma2}"))));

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
    Dorn_Func::Below(Dorn_Func::BandTable("Info", var_chart_info::kProcessHead)),
    // The within indices' cells are the report's names too: a chart whose σ estimate is not a
    // within σ empties them (FillVarChartInfo).
    Dorn_Func::Below(Dorn_Func::BandCopies("Info", var_chart_info::kProcessIndices,
                                           {.count = 2, .stepRows = 6, .bind = "ProcessIndices", .shared = true}),
                     0),
    // The tails under the indices, in one grid with them.
    Dorn_Func::Over(Dorn_Func::BandTable("Info", var_chart_info::kProcessTails)),
    Dorn_Func::Below(Dorn_Func::BandTable("Info", var_chart_info::kZoneTables)),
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
