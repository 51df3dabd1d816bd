// The report of the average-and-range study, written below the data-collection block on its
// own sheet: the data table with its limits, the constants and header, the variation analysis
// (EV, AV, GRR, PV, TV), the percentages with ndc and grades, the additional treatment, the
// chart-source block with its names, then the charts, on a plan of the sheet from A1. The
// tables' rows count from S, the data table's range average, where the plan stands them.

#include <cmath>
#include <string>
#include <vector>

#include "analyses/msa/Dorn_MSA.h"
#include "analyses/msa/Dorn_MSAGRR.h"
#include "analyses/msa/msa_grr_sheet.h"
#include "analyses/msa/msa_study.h"
#include "core/coef_database.h"
#include "core/language.h"
#include "core/ordinal_table.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_MSA {

namespace Dorn_MSAGRRReport_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

// The data table's labels and limit rows; {ApprRanges} and {ApprOverall} are the appraisers'
// average ranges and overall averages (relative lists), {Overall} the grand average.
constexpr ReportCell kDataTable[] = {
    LabelCell(-2, 0, {"零件", "Part"}, kCentre),
    LabelCell(-2, 1, {"平均值", "Average"}),
    LabelCell(-1, 1, {"极差", "Range"}),
    LabelCell(0, 0, {"极差平均值", "Range average"}, kCentre),
    LabelCell(1, 0, "UCL x", kCentre),
    LabelCell(2, 0, "LCL x", kCentre),
    LabelCell(3, 0, "CL x", kCentre),
    FormulaCell(0, 1, "RBar", R"(=IF(IsError(Average({ApprRanges})),"",Average({ApprRanges})))", kLeft),
    FormulaCell(1, 1, "UCLx", "={~Overall}+{~A2Cell}*{~RBar}", kLeft),
    FormulaCell(2, 1, "LCLx", "={~Overall}-{~A2Cell}*{~RBar}", kLeft),
    FormulaCell(3, 1, "CLx", "={~Overall}", kLeft),
    FormulaCell(1, 2, "", "={~UCLx}", kWhiteFont),
    FormulaCell(2, 2, "", "={~LCLx}", kWhiteFont),
    FormulaCell(3, 2, "", "={~CLx}", kWhiteFont),
    LabelCell(0, 4, "X Diff", kCentre),
    LabelCell(1, 4, "UCL R", kCentre),
    LabelCell(2, 4, "LCL R", kCentre),
    LabelCell(3, 4, "CL R", kCentre),
    FormulaCell(0, 5, "XDiff", "=Max({ApprOverall})-Min({ApprOverall})", kLeft),
    FormulaCell(1, 5, "UCLR", "={~D4Cell}*{~RBar}", kLeft),
    FormulaCell(2, 5, "LCLR", R"(=If({~D3Cell}="-",0,{~D3Cell}*{~RBar}))", kLeft),
    FormulaCell(3, 5, "CLR", "={~RBar}", kLeft),
    FormulaCell(1, 6, "", "={~UCLR}", kWhiteFont),
    FormulaCell(2, 6, "", "={~LCLR}", kWhiteFont),
    FormulaCell(3, 6, "", "={~CLR}", kWhiteFont),
    NumberCell(1, 7, 1, kWhiteFont),
    FormulaCell(1, 8, "", "={~PartsCell}", kWhiteFont),
    NameArea(1, 7, 1, 1, "XLeft"),
    NameArea(1, 1, 1, 2, "UCLxPair"),
    NameArea(2, 1, 1, 2, "LCLxPair"),
    NameArea(3, 1, 1, 2, "CLxPair"),
    NameArea(1, 5, 1, 2, "UCLRPair"),
    NameArea(2, 5, 1, 2, "LCLRPair"),
    NameArea(3, 5, 1, 2, "CLRPair"),
    NameArea(1, 7, 1, 2, "XEnds"),
    BoxFrame(-2, 0, 2, 1),
    GridFrame(-2, 1, 2, 1),
    GridFrame(0, 0, 4, 1),
    GridFrame(0, 4, 4, 1),
};
// At the anchor moved n columns right: the average column's grand average and Rp.
constexpr ReportCell kAverageColumn[] = {
    FormulaCell(-2, 2, "Overall", R"(=If(IsError(Average({~PartAverages})),"",Average({~PartAverages})))"),
    FormulaCell(-1, 2, "Rp", kPartRange),
    GridFrame(-1, 2, 1, 1),
};
// At the anchor moved max(n, 8) - 8 columns right: the control-chart constants.
constexpr ReportCell kConstants[] = {
    LabelCell(0, 9, {"系数", "Coef."}, kCentre),
    LabelCell(0, 10, {"值", "Values"}, kCentre),
    LabelCell(1, 9, "D4", kCentre),
    ValueCell(1, 10, "D4Cell", kCentre),
    LabelCell(2, 9, "D3", kCentre),
    ValueCell(2, 10, "D3Cell", kCentre),
    LabelCell(3, 9, "A2", kCentre),
    ValueCell(3, 10, "A2Cell", kCentre),
    GridFrame(0, 9, 4, 2),
};

constexpr Rule kDenominators{sh::xlValidateList, 0, "{DenominatorList}"};
constexpr Bilingual kTotalVariation{"1.总变差（TV）", "1. Total Variation (TV)"};
constexpr Bilingual kProcessVariation{"2.过程公差（6σ）", "2. Process Variation (6σ)"};

// The note, the process variation, the title, the header and the rate denominator.
constexpr ReportCell kHeader[] = {
    LabelCell(4, 0,
              {"注释：2次试验D4=3.27，3次试验D4=2.58。UCL R代表了单个极差的控制限。将那些超出控制限的点圈出，识别原因并纠正。"
               "使用与开始时相同的评价人及单位重复这些读数，或除去某些值并从保留的观察值重新获得平均值，重新计算极差平均值。",
               "* D4=3.27 for 2 trials and 2.58 for 3 trials. UCL R represents the limit of individual R's. Circle those "
               "that are beyond this limit. Identify the cause and correct. Repeat these reading using the same "
               "appraiser and unit as originally used or discard values and re-average and re-compute range average "
               "and limiting value from the remaining observations."}),
    LabelCell(5, 0, {"过程公差（6σ）=", "Process Variation (6σ)="}, kRight),
    InputCell(5, 1, "ProcessVar", kLeft, kPositiveRule),
    LabelCell(6, 0, {"量具重复性和再现性报告", "Gage Repeatability and Reproducibility Report"}, kBold | kCentre),
    LabelCell(7, 0, {"零件号和名称：", "Part No. & Name:"}, kPlain, "PartLabel"),
    LabelCell(8, 0, {"特性：", "Characteristics:"}),
    LabelCell(9, 0, {"规格：", "Specification:"}),
    LabelCell(7, 5, {"量具名称：", "Gage Name:"}),
    LabelCell(8, 5, {"量具号：", "Gage No:"}),
    LabelCell(9, 5, {"量具类型：", "Gage Type:"}),
    LabelCell(7, 10, {"日期：", "Date:"}),
    LabelCell(8, 10, {"完成人：", "Performed by:"}),
    LabelCell(9, 10, {"比例的分母", "Denominator of Rate"}),
    InputCell(9, 11, "Denominator", kPlain, kDenominators),
};

// EV, AV, GRR, PV and TV with K1 to K3, in columns A to G. PV from a process variation below
// 6 GRR would be the root of a negative number: it is empty, and TV with it.
constexpr auto kVariation = Rows(
    Row(BoxFrame(4, 13)),
    Row(),
    Row(Skip(10), GridFrame(1, 2)),
    Row(Skip(), LabelCell({"极差平均值=", "Range average="}, kRight), FormulaCell("RBarCopy", "={~RBar}", kLeft), Skip(2), LabelCell("X Diff=", kRight), FormulaCell("XDiffCopy", "={~XDiff}", kLeft), Skip(3), LabelCell("Rp=", kRight), FormulaCell("RpCopy", "={~Rp}", kLeft)),
    Row(BoxFrame(4, 7), LabelCell({"重复性 - 设备变差（EV）：", "Repeatability – Equipment Variation (EV)"}, kPlain, "EVHead")),
    Row(LabelCell("EV=", kRight), LabelCell("Range avg. × K1", kLeft)),
    Row(TextCell("=", kRight), FormulaCell("EV", "={~RBarCopy}*{~K1}", kLeft), Skip(3), LabelCell("K1=", kCentre), ValueCell("K1", kCentre)),
    Row(),
    Row(BoxFrame(4, 7), LabelCell({"再现性 - 评价人变差（AV）：", "Reproducibility – Appraiser Variation (AV)"})),
    Row(LabelCell("AV=", kRight), LabelCell("((X Diff×K2)^2-(EV^2/(nr)))^0.5", kLeft)),
    Row(TextCell("=", kRight), FormulaCell("AV", "=If(IsError((({~XDiffCopy}*{~K2})^2-({~EV}^2/({~PartsCell}*{~TrialsCell})))^0.5),0,"
                "(({~XDiffCopy}*{~K2})^2-({~EV}^2/({~PartsCell}*{~TrialsCell})))^0.5)", kLeft)),
    Row(LabelCell({"n=零件数", "n=parts"}), LabelCell({"r=试验数", "r=trials"}), Skip(3), LabelCell("K2=", kCentre), ValueCell("K2", kCentre)),
    Row(BoxFrame(4, 7), LabelCell({"重复性和再现性（GRR）：", "Repeatability & Reproducibility (GRR)"})),
    Row(LabelCell("GRR=", kRight), LabelCell("(EV^2+AV^2)^0.5", kLeft)),
    Row(TextCell("=", kRight), FormulaCell("GRR", "=({~EV}^2+{~AV}^2)^0.5", kLeft)),
    Row(),
    Row(BoxFrame(4, 7), LabelCell({"零件变差（PV）：", "Part Variation (PV)"})),
    Row(LabelCell("PV=", kRight), LabelCell("Rp×K3", kLeft)),
    Row(TextCell("=", kRight), FormulaCell("PV", R"(=If(Left({Denominator},1)="1",{~RpCopy}*{~K3},If({ProcessVar}="","",)"
                R"(If(({ProcessVar}/6)^2<{GRR}^2,"",(({ProcessVar}/6)^2-{GRR}^2)^0.5))))", kLeft), Skip(3), LabelCell("K3=", kCentre), ValueCell("K3", kCentre)),
    Row(),
    Row(BoxFrame(4, 7), LabelCell({"总变差（TV）：", "Total Variation (TV)"})),
    Row(LabelCell("TV=", kRight), LabelCell("(GRR^2+PV^2)^0.5", kLeft)),
    Row(TextCell("=", kRight), FormulaCell("TV", R"(=If(IsError(({~GRR}^2+{~PV}^2)^0.5),"",({~GRR}^2+{~PV}^2)^0.5))", kLeft)),
    Row(),
    Row(BoxFrame(1, 13), LabelCell({"表中所用的有关理论和常数的资料参见MSA参考手册第三版",
                      "For information on the theory and constants used in the form see MSA Reference Manual, "
                      "Third edition."},
                     kPlain, "ReferenceLabel")));

// A component's share of the rate denominator, in columns H to M beside its box. The share
// of the process variation is the component over the process standard deviation, P / 6; an
// empty component, or a total variation of 0 (every reading the same), has no share.
constexpr auto kRateBox = Rows(
    Row(Skip(7), BoxFrame(4, 6)),
    Row(Skip(9), LabelCell("% {What}=", kRight), LabelCell("100[{What}/TV]", kLeft)),
    Row(Skip(9), TextCell("=", kRight), FormulaCell("Rate", R"(=If({~X}="","",If(Left({Denominator},1)="1",If(Or({~TV}="",{~TV}=0),"",{~X}/{~TV}),)"
                R"(If({ProcessVar}="","",{~X}/({ProcessVar}/6)))))", kLeft)));
// The GRR grade, below the GRR rate (the third rate box's); an empty rate has no grade.
constexpr auto kGrades = Rows(
    Row(Skip(10), NameArea("GRRRate")),
    Row(Skip(11), FormulaCell("", {R"(=IF({~GRRRate}="","",IF({~GRRRate}>=0.3,"不可接受",IF({~GRRRate}>0.1,"可能可接受","可接受"))))",
                 R"(=IF({~GRRRate}="","",IF({~GRRRate}>=0.3,"Unacceptable",IF({~GRRRate}>0.1,"Maybe Acceptable","Acceptablle"))))"}, kBold | kRedFont)),
    EmptyRows(4),
    Row(Skip(7), BoxFrame(4, 6)),
    Row(Skip(9), LabelCell("ndc=", kRight), LabelCell("1.41(PV/GRR)", kLeft)),
    Row(Skip(9), TextCell("=", kRight), FormulaCell("Ndc", R"(=If(IsError(1.41*({~PV}/{~GRR})),"",1.41*({~PV}/{~GRR})))", kLeft)),
    Row(Skip(9), TextCell("~"), FormulaCell("", R"(=If(IsError(Round({~Ndc},0)),"",Round({~Ndc},0)))", kLeft), FormulaCell("", {R"(=If({~Ndc}="","",If(Round({~Ndc},0)>=5,"可接受","不可接受")))",
                 R"(=If({~Ndc}="","",If(Round({~Ndc},0)>=5,"Acceptable","Unacceptable")))"}, kBold | kRedFont)));

// The additional treatment: tabled constants and the estimates that look them up. Without
// measurement error (every range 0 and the appraisers' averages equal) the signal-to-noise
// ratio, its ndc and their verdict are empty.
constexpr auto kAdditional = Rows(
    Row(LabelCell({"附加处理", "Additional Treatment"}, kBold)),
    Row(Over(NameArea("ConstantsD2", 10, 2)), Over(NameArea("ConstantsD2Star", 10, 3)), GridFrame(10, 3), LabelCell("n", kCentre), LabelCell("d2", kCentre), LabelCell("d2 *", kCentre), Skip(), LabelCell({"估计标准偏差", "Estimate Standard Deviation"})),
    Row(Skip(4), GridFrame(5, 3), LabelCell({"标准偏差来源", "Source of Std. Dev."}, kCentre, "SourcesHead"), Skip(2), GridFrame(1, 3), LabelCell({"估计值", "Estimate Value"}, kCentre)),
    Row(Skip(4), LabelCell({"重复性", "Replication"}, kCentre), Skip(3), LabelCell("σ e Hat=", kRight), FormulaCell("SigmaE", "={~RBar}/VLOOKUP({~TrialsCell},{~ConstantsD2},2,TRUE)")),
    Row(Skip(4), LabelCell({"评价人影响", "Appraiser Effect"}, kCentre), Skip(3), LabelCell("σ a Hat=", kRight), FormulaCell("SigmaA", "={~XDiff}/VLOOKUP({~AppraisersCell},{~ConstantsD2Star},3,TRUE)")),
    Row(Skip(4), LabelCell({"测量误差", "Measurement Error"}, kCentre), Skip(3), LabelCell("σ m Hat=", kRight), FormulaCell("SigmaM", "=({~SigmaE}^2+{~SigmaA}^2)^0.5")),
    Row(Skip(4), LabelCell({"样本之间", "Sample to Sample"}, kCentre), Skip(3), LabelCell("σ p Hat=", kRight), FormulaCell("SigmaP", "={~RpCopy}/VLOOKUP({~PartsCell},{~ConstantsD2Star},3,TRUE)")),
    Row(),
    Row(Skip(4), GridFrame(3, 3), LabelCell({"信噪比", "Signal to Noise Ratio"}, kCentre), Skip(3), FormulaCell("SignalToNoise", R"(=If({~SigmaM}=0,"",{~SigmaP}/{~SigmaM}))")),
    Row(Skip(4), LabelCell("ndc", kCentre), Skip(3), FormulaCell("Ndc2", R"(=If({~SignalToNoise}="","",1.41*{~SignalToNoise}))"), FormulaCell("", R"(=If({~Ndc2}="","","~" & ROUND({~Ndc2},0)))", kLeft)),
    Row(Skip(4), LabelCell("Acceptability", kCentre), Skip(3), FormulaCell("", {R"(=If({~Ndc2}="","",IF(ROUND({~Ndc2},0)>=5,"可接受","不可接受")))",
                 R"(=If({~Ndc2}="","",IF(ROUND({~Ndc2},0)>=5,"Acceptable","Unacceptable")))"}, kBold | kRedFont)));
// The tabled d2 and d2* for 2 to 10 values, literal as the form prints them.
constexpr double kFormD2[] = {1.128, 1.693, 2.059, 2.326, 2.534, 2.704, 2.847, 2.97, 3.078};
constexpr double kFormD2Star[] = {1.41, 1.906, 2.237, 2.477, 2.669, 2.827, 2.961, 3.076, 3.178};

// The chart-source block's header.
constexpr ReportCell kSourceHead[] = {
    LabelCell(0, 0, {"X轴", "X Axes"}, kCentre),
    LabelCell(0, 1, {"散点图", "Scatter Plot"}, kCentre),
    LabelCell(0, 2, {"误差图", "Error Charts"}, kCentre),
    LabelCell(0, 3, {"残差", "Residual"}, kCentre),
    LabelCell(0, 4, {"评价人", "Appraiser"}, kCentre),
};

// The study's sheet from A1: the data-collection block (the Design sheet's places), the
// report below it (46 rows from the part averages, as wide as the block and 13 columns at
// least) and, a column right of it, the chart sources. The report's tables stand at A(S), two
// rows below the report's first, where the part averages stand.
constexpr ReportBand kBands[] = {{"Study"}, {.name = "Gap", .cols = 1}, {"Sources"}};
constexpr PlanEntry kReportEntries[] = {
    Below(BandArea("Study", "StudyReport", 0, 0, 46, AtLeast({"n", 3}, 13)), 0),
    // The data table: part averages (part 1's formula copied to the others), the grand
    // average and Rp, the constants, then the range average and the limits.
    Within(BandArea("Study", "PartAverages", 0, 2, 1, "n")),
    Within(BandTable("Study", kAverageColumn, 2), "n"),
    Within(BandFrame("Study", 0, 2, 1, {"n", 1})),
    Within(BandRowFrame("Study", 1, 2, 1, "n")),
    Within(BandTable("Study", kConstants, 2), AtLeast({"n", -8}, 0)),
    Within(BandTable("Study", kDataTable, 2)),
    Within(BandRowFrame("Study", 2, 1, 4, 3)),
    Within(BandRowFrame("Study", 2, 5, 4, AtLeast({"n", -4}, 4))),
    // The constants' note, the process variation, the title, the header and the rate
    // denominator; the note over the form's columns, 11 at least, the title over the block's.
    Within(BandTable("Study", kHeader, 2)),
    Within(BandArea("Study", "FormNote", 6, 0, 1, AtLeast({"n", 3}, 11))),
    Within(BandArea("Study", "FormTitle", 8, 0, 1, {"n", 3})),
    // EV, AV, GRR, PV and TV with K1 to K3, the reference over the parts' columns.
    AtRowOf(BandTable("Study", kVariation), "PartLabel"),
    AtRowOf(BandArea("Study", "FormReference", 0, 0, 1, {"n", 2}), "ReferenceLabel"),
    // The rates beside the boxes of EV, AV, GRR and PV, the GRR grade, ndc and its grade.
    AtRowOf(BandCopies("Study", kRateBox, {.count = 4, .stepRows = 4, .bind = "Rates"}), "EVHead"),
    AtRowOf(BandTable("Study", kGrades), "GRR"),
    // The additional treatment: d2 and d2* of 2 to 10 values as the form prints them, its
    // merged notes and frames.
    BelowWithin(BandTable("Study", kAdditional)),
    AtRowOf(BandArea("Study", "FormConstants", 1, 0, 9, 3), "ConstantsD2"),
    AtRowOf(BandArea("Study", "DeviationSources", 0, 4, 5, 3), "SourcesHead"),
    AtRowOf(BandArea("Study", "NoiseRows", 0, 4, 3, 3), "SignalToNoise"),
    AtRowOf(BandArea("Study", "EstimateHead", 0, 7, 1, 3), "SourcesHead"),
    AtRowOf(BandRowFrame("Study", 0, 7, 4, 3), "SigmaE"),
    AtRowOf(BandRowFrame("Study", 0, 7, 3, 3), "SignalToNoise"),
    // The chart sources: a head, then one row per observation.
    BandTable("Sources", kSourceHead, 2),
    BandArea("Sources", "XPositions", 3, 0, "obs", 1),
    BandArea("Sources", "Readings", 3, 1, "obs", 1),
    BandArea("Sources", "Deviations", 3, 2, "obs", 1),
    BandArea("Sources", "AppraiserNumbers", 3, 4, "obs", 1),
    BandArea("Sources", "SourceBlock", 2, 0, {"obs", 1}, 5),
};
constexpr auto kEntries = Joined(kGRRSheetEntries, kReportEntries);
constexpr ReportPlan kPlan{kBands, kEntries};

// The chart-source columns, one row per observation, part by part, appraiser by appraiser,
// trial by trial: its x position, its reading, its deviation from its part's average and its
// appraiser.
void WriteSourceColumns(const ReportNames& names, sh::Worksheet& ws, const GRRLayout& L) {
  const std::int32_t count = L.Observations();
  platform::formula::Array xs(count, 1), appraisers(count, 1);
  const Range readings = names.Cells("Readings"), deviations = names.Cells("Deviations");
  const Range averages = names.Cells("PartAverages");
  std::vector<Range> trials;
  for (std::int32_t i = 1; i <= L.a; ++i) trials.push_back(GRRAppraiserArea(ws, L, "TrialRows", i));
  std::int32_t p = 1;
  for (std::int32_t k = 1; k <= L.n; ++k) {
    const std::string partAverage = LocalRef(averages.cells(1, k));
    for (std::int32_t i = 1; i <= L.a; ++i)
      for (std::int32_t j = 1; j <= L.r; ++j, ++p) {
        xs.at(p - 1, 0) = Value(double(L.n * k + (i - 1) * L.r + j));
        appraisers.at(p - 1, 0) = Value(double(i));
        const std::string reading = LocalRef(trials[i - 1].cells(j, k), RefForm::A1Relative);
        Range plot = readings.cells(p, 1);
        plot.setFormula(FillWith(ReportNames(), R"(=If({Reading}="","",{Reading}))", {{"Reading", reading}}));
        deviations.cells(p, 1).setFormula(
            FillWith(ReportNames(), R"(=If(IsError({Own}-{PartAverage}),"",{Own}-{PartAverage}))",
                     {{"Own", LocalRef(plot, RefForm::A1Relative)}, {"PartAverage", partAverage}}));
      }
  }
  names.Cells("XPositions").setValue(xs);
  names.Cells("AppraiserNumbers").setValue(appraisers);
}

// The a(r + 2) + 5 sheet-level names the charts read, each an OFFSET from a fixed cell whose
// extent follows the sheet's count cells.
void DefineChartNames(Report& r, sh::Worksheet& ws, const GRRLayout& L) {
  const ReportNames& names = r.Names();
  auto row = [&](const Range& first) {
    return FillWith(names, "=Offset({First},,,,{PartsCell})", {{"First", LocalRef(first)}});
  };
  auto column = [&](std::string_view area) {
    return FillWith(names, "=Offset({First},,,{PartsCell}*{AppraisersCell}*{TrialsCell})",
                    {{"First", LocalRef(names.Cells(area).cells(1, 1))}});
  };
  r.DefineName("XHAxes", row(names.Cells("PartNumbers").cells(1, 1)));
  for (std::int32_t i = 1; i <= L.a; ++i) {
    const Range statistics = GRRAppraiserArea(ws, L, "AverageRows", i);
    r.DefineName("Avg_" + std::to_string(i), row(statistics.cells(1, 1)));
    r.DefineName("Range_" + std::to_string(i), row(statistics.cells(2, 1)));
    const Range trials = GRRAppraiserArea(ws, L, "TrialRows", i);
    for (std::int32_t j = 1; j <= L.r; ++j)
      r.DefineName("Appr" + AppraiserLetter(i) + std::to_string(j), row(trials.cells(j, 1)));
  }
  r.DefineName("AvgT", row(names.Cells("PartAverages").cells(1, 1)));
  r.DefineName("XVAxes", column("XPositions"));
  r.DefineName("ScatterPlot", column("Readings"));
  r.DefineName("ErrorCharts", column("Deviations"));
}

// The appraisers' average rows, average ranges and overall averages on the data block, as
// the data table's formulas list them.
void NameAppraiserCells(ReportNames& names, sh::Worksheet& ws, const GRRLayout& L) {
  std::string averages, ranges, overall;
  for (std::int32_t i = 1; i <= L.a; ++i) {
    // The average and range rows, and their averages in the average column right of them.
    const Range statistics = GRRAppraiserArea(ws, L, "AverageRows", i);
    const std::string sep = i > 1 ? "," : "";
    averages += sep + LocalRef(statistics.cells(1, 1), RefForm::A1Relative);
    ranges += sep + LocalRef(statistics.cells(2, L.n + 1), RefForm::A1Relative);
    overall += sep + LocalRef(statistics.cells(1, L.n + 1), RefForm::A1Relative);
  }
  names.Text("ApprAverages", averages);
  names.Text("ApprRanges", ranges);
  names.Text("ApprOverall", overall);
}

// The writers of the study's areas and the binder of its rate boxes.
std::vector<PlanHook> StudyHooks(Report& r, sh::Worksheet& ws, const GRRLayout& L) {
  const std::int32_t lang = r.Language();
  ReportNames& names = r.Names();
  auto mergeRows = [](const Range& at) {
    for (std::int32_t row = 1; row <= at.rows().count(); ++row) at.rows().item(row).merge();
  };
  return {
      {"PartAverages",
       [&names, n = L.n](const Range& at) {
         Range first = at.cells(1, 1);
         first.setFormula(names.Fill(R"(=If(IsError(Average({ApprAverages})),"",Average({ApprAverages})))"));
         first.copy(at.cells(1, 2).resize(1, n - 1));
       }},
      {"FormNote",
       [](const Range& at) {
         at.merge();
         at.format().setWrapText(true);
         at.setVerticalAlignment(sh::xlTop);
         at.setRowHeight(35);
         DrawTableGrid(at, false, false);
       }},
      {"FormTitle",
       [lang](const Range& at) {
         at.cells(1, 1).font().setSize(ByLang(lang, 12.0, 10.0));
         at.merge();
         at.setVerticalAlignment(sh::xlTop);
         at.cells(1, 1).setRowHeight(23);
       }},
      {"FormReference", [](const Range& at) { at.merge(); }},
      {.name = "Rates",
       .bind = [&names](std::int32_t i, ReportNames& rate) {
         constexpr const char* kComponents[] = {"EV", "AV", "GRR", "PV"};
         rate.Text("What", kComponents[i]);
         rate.Cell("X", names.Cells(kComponents[i]));
       }},
      {"FormConstants",
       [](const Range& at) {
         for (std::int32_t m = 0; m < 9; ++m) {
           at.cells(m + 1, 1).setValue(Value(double(m + 2)));
           at.cells(m + 1, 2).setValue(Value(kFormD2[m]));
           at.cells(m + 1, 3).setValue(Value(kFormD2Star[m]));
         }
       }},
      {"DeviationSources", mergeRows},
      {"NoiseRows", mergeRows},
      {"EstimateHead", [](const Range& at) { at.merge(); }},
      {"SourceBlock",
       [&r, &ws, L](const Range& at) {
         at.entireColumn().setColumnWidth(0.5);
         WriteSourceColumns(r.Names(), ws, L);
         at.font().setColor(sh::rgb(255, 255, 255));
       }},
  };
}

}  // namespace Dorn_MSAGRRReport_cpp

Range GRRReadings(platform::sheet::Worksheet& ws, const GRRLayout& L) {
  Range readings = GRRAppraiserArea(ws, L, "TrialRows", 1);
  for (std::int32_t i = 2; i <= L.a; ++i)
    readings = readings.application().unionOf(readings, GRRAppraiserArea(ws, L, "TrialRows", i));
  return readings;
}

bool BuildGRRReport(const Range& DataRange, const GRROptions& Options, std::int32_t Language) {
  using namespace Dorn_MSAGRRReport_cpp;
  const GRRLayout L = Options.Layout();
  sh::Worksheet& ws = DataRange.worksheet();
  const OutputOptions out = StudySheetOutput(DataRange, Options.IncludeFormula, Language);
  const std::int32_t lang = out.language;
  return RunReport(out, [&](Report& r) {
    if (!r.Data(GRRReadings(ws, L), kGRRRule)) return false;
    const auto sheet = GRRSheetCounts(L);
    const PlanCount counts[] = {sheet[0], sheet[1], sheet[2], sheet[3], {"obs", L.Observations()}};
    ReportLayout lay(r, kPlan, counts);
    DefineChartNames(r, ws, L);
    r.DrawsChartsOn();
    // The study writes below its block and beside it; the block is its input, frozen with it.
    if (!lay.BeginAreas({{.name = "DataBlock", .written = false}, {.name = "StudyReport"}, {.name = "SourceBlock"}}))
      return false;
    ReportNames& names = r.Names();
    NameAppraiserCells(names, ws, L);
    names.Text("DenominatorList", std::string(kTotalVariation.in(lang)) + "," + std::string(kProcessVariation.in(lang)));
    const double D4 = GetCtrChartCoef(L.r, "D4"), D3 = GetCtrChartCoef(L.r, "D3"), A2 = GetCtrChartCoef(L.r, "A2");
    const double d2Star = GetMSAd2Star(L.a * L.n, L.r);
    const double d = d2Star > 0 ? d2Star : GetMSAd2(L.r);
    const double k2 = GetMSAd2Star(1, L.a), k3 = GetMSAd2Star(1, L.n);
    if (d == 0 || k2 == 0 || k3 == 0) throw std::runtime_error("Division by zero");
    lay.Write(StudyHooks(r, ws, L));
    r.Fill("D4Cell", D4);
    if (D3 == 0) r.Fill("D3Cell", std::string_view("-"));
    else r.Fill("D3Cell", D3);
    r.Fill("A2Cell", A2);
    r.Fill("ProcessVar", Options.ProcessVariation);
    r.Fill("Denominator", (Options.EstimateTVWithPV ? kProcessVariation : kTotalVariation).in(lang));
    r.Fill("K1", RoundHalfEven4(1 / d));
    r.Fill("K2", RoundHalfEven4(1 / k2));
    r.Fill("K3", RoundHalfEven4(1 / k3));

    // The charts over calculated cells.
    ws.calculate();
    r.CalculateNow();
    r.ClearCharts();
    GRRChartContext context{&ws, L, ws.range("A2:M2").width(), ws.range("A3").height(), &r.Names(), lang};
    DrawGRRStackedAverage(context);
    r.Notice(DrawGRRCharts(context));
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_MSA
