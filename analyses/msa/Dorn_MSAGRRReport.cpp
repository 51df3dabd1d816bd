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
    LabelCell(7, 0, {"零件号和名称：", "Part No. & Name:"}),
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
constexpr ReportCell kVariation[] = {
    LabelCell(10, 1, {"极差平均值=", "Range average="}, kRight),
    FormulaCell(10, 2, "RBarCopy", "={~RBar}", kLeft),
    LabelCell(10, 5, "X Diff=", kRight),
    FormulaCell(10, 6, "XDiffCopy", "={~XDiff}", kLeft),
    LabelCell(10, 10, "Rp=", kRight),
    FormulaCell(10, 11, "RpCopy", "={~Rp}", kLeft),

    LabelCell(11, 0, {"重复性 - 设备变差（EV）：", "Repeatability – Equipment Variation (EV)"}),
    LabelCell(12, 0, "EV=", kRight),
    LabelCell(12, 1, "Range avg. × K1", kLeft),
    TextCell(13, 0, "=", kRight),
    FormulaCell(13, 1, "EV", "={~RBarCopy}*{~K1}", kLeft),
    LabelCell(13, 5, "K1=", kCentre),
    ValueCell(13, 6, "K1", kCentre),
    BoxFrame(11, 0, 4, 7),

    LabelCell(15, 0, {"再现性 - 评价人变差（AV）：", "Reproducibility – Appraiser Variation (AV)"}),
    LabelCell(16, 0, "AV=", kRight),
    LabelCell(16, 1, "((X Diff×K2)^2-(EV^2/(nr)))^0.5", kLeft),
    TextCell(17, 0, "=", kRight),
    FormulaCell(17, 1, "AV",
                "=If(IsError((({~XDiffCopy}*{~K2})^2-({~EV}^2/({~PartsCell}*{~TrialsCell})))^0.5),0,"
                "(({~XDiffCopy}*{~K2})^2-({~EV}^2/({~PartsCell}*{~TrialsCell})))^0.5)",
                kLeft),
    LabelCell(18, 0, {"n=零件数", "n=parts"}),
    LabelCell(18, 1, {"r=试验数", "r=trials"}),
    LabelCell(18, 5, "K2=", kCentre),
    ValueCell(18, 6, "K2", kCentre),
    BoxFrame(15, 0, 4, 7),

    LabelCell(19, 0, {"重复性和再现性（GRR）：", "Repeatability & Reproducibility (GRR)"}),
    LabelCell(20, 0, "GRR=", kRight),
    LabelCell(20, 1, "(EV^2+AV^2)^0.5", kLeft),
    TextCell(21, 0, "=", kRight),
    FormulaCell(21, 1, "GRR", "=({~EV}^2+{~AV}^2)^0.5", kLeft),
    BoxFrame(19, 0, 4, 7),

    LabelCell(23, 0, {"零件变差（PV）：", "Part Variation (PV)"}),
    LabelCell(24, 0, "PV=", kRight),
    LabelCell(24, 1, "Rp×K3", kLeft),
    TextCell(25, 0, "=", kRight),
    FormulaCell(25, 1, "PV",
                R"(=If(Left({Denominator},1)="1",{~RpCopy}*{~K3},If({ProcessVar}="","",)"
                R"(If(({ProcessVar}/6)^2<{GRR}^2,"",(({ProcessVar}/6)^2-{GRR}^2)^0.5))))",
                kLeft),
    LabelCell(25, 5, "K3=", kCentre),
    ValueCell(25, 6, "K3", kCentre),
    BoxFrame(23, 0, 4, 7),

    LabelCell(27, 0, {"总变差（TV）：", "Total Variation (TV)"}),
    LabelCell(28, 0, "TV=", kRight),
    LabelCell(28, 1, "(GRR^2+PV^2)^0.5", kLeft),
    TextCell(29, 0, "=", kRight),
    FormulaCell(29, 1, "TV", R"(=If(IsError(({~GRR}^2+{~PV}^2)^0.5),"",({~GRR}^2+{~PV}^2)^0.5))", kLeft),
    BoxFrame(27, 0, 4, 7),

    LabelCell(31, 0, {"表中所用的有关理论和常数的资料参见MSA参考手册第三版",
                      "For information on the theory and constants used in the form see MSA Reference Manual, "
                      "Third edition."}),
    BoxFrame(31, 0, 1, 13),
    BoxFrame(7, 0, 4, 13),
    GridFrame(9, 10, 1, 2),
};

// A component's share of the rate denominator, in columns H to M beside its box. The share
// of the process variation is the component over the process standard deviation, P / 6; an
// empty component, or a total variation of 0 (every reading the same), has no share.
constexpr ReportCell kRateBox[] = {
    LabelCell(12, 9, "% {What}=", kRight),
    TextCell(13, 9, "=", kRight),
    LabelCell(12, 10, "100[{What}/TV]", kLeft),
    FormulaCell(13, 10, "Rate",
                R"(=If({~X}="","",If(Left({Denominator},1)="1",If(Or({~TV}="",{~TV}=0),"",{~X}/{~TV}),)"
                R"(If({ProcessVar}="","",{~X}/({ProcessVar}/6)))))",
                kLeft),
    BoxFrame(11, 7, 4, 6),
};
// The GRR grade, below the GRR rate (the third rate box's); an empty rate has no grade.
constexpr ReportCell kGrades[] = {
    NameArea(21, 10, 1, 1, "GRRRate"),
    FormulaCell(22, 11, "",
                {R"(=IF({~GRRRate}="","",IF({~GRRRate}>=0.3,"不可接受",IF({~GRRRate}>0.1,"可能可接受","可接受"))))",
                 R"(=IF({~GRRRate}="","",IF({~GRRRate}>=0.3,"Unacceptable",IF({~GRRRate}>0.1,"Maybe Acceptable","Acceptablle"))))"},
                kBold | kRedFont),
    LabelCell(28, 9, "ndc=", kRight),
    TextCell(29, 9, "=", kRight),
    TextCell(30, 9, "~"),
    LabelCell(28, 10, "1.41(PV/GRR)", kLeft),
    FormulaCell(29, 10, "Ndc", R"(=If(IsError(1.41*({~PV}/{~GRR})),"",1.41*({~PV}/{~GRR})))", kLeft),
    FormulaCell(30, 10, "", R"(=If(IsError(Round({~Ndc},0)),"",Round({~Ndc},0)))", kLeft),
    FormulaCell(30, 11, "",
                {R"(=If({~Ndc}="","",If(Round({~Ndc},0)>=5,"可接受","不可接受")))",
                 R"(=If({~Ndc}="","",If(Round({~Ndc},0)>=5,"Acceptable","Unacceptable")))"},
                kBold | kRedFont),
    BoxFrame(27, 7, 4, 6),
};

// The additional treatment: tabled constants and the estimates that look them up. Without
// measurement error (every range 0 and the appraisers' averages equal) the signal-to-noise
// ratio, its ndc and their verdict are empty.
constexpr ReportCell kAdditional[] = {
    LabelCell(33, 0, {"附加处理", "Additional Treatment"}, kBold),
    LabelCell(34, 0, "n", kCentre),
    LabelCell(34, 1, "d2", kCentre),
    LabelCell(34, 2, "d2 *", kCentre),
    NameArea(34, 0, 10, 2, "ConstantsD2"),
    NameArea(34, 0, 10, 3, "ConstantsD2Star"),
    GridFrame(34, 0, 10, 3),
    LabelCell(34, 4, {"估计标准偏差", "Estimate Standard Deviation"}),
    LabelCell(35, 4, {"标准偏差来源", "Source of Std. Dev."}, kCentre),
    LabelCell(36, 4, {"重复性", "Replication"}, kCentre),
    LabelCell(37, 4, {"评价人影响", "Appraiser Effect"}, kCentre),
    LabelCell(38, 4, {"测量误差", "Measurement Error"}, kCentre),
    LabelCell(39, 4, {"样本之间", "Sample to Sample"}, kCentre),
    GridFrame(35, 4, 5, 3),
    LabelCell(35, 7, {"估计值", "Estimate Value"}, kCentre),
    GridFrame(35, 7, 1, 3),
    LabelCell(36, 8, "σ e Hat=", kRight),
    FormulaCell(36, 9, "SigmaE", "={~RBar}/VLOOKUP({~TrialsCell},{~ConstantsD2},2,TRUE)"),
    LabelCell(37, 8, "σ a Hat=", kRight),
    FormulaCell(37, 9, "SigmaA", "={~XDiff}/VLOOKUP({~AppraisersCell},{~ConstantsD2Star},3,TRUE)"),
    LabelCell(38, 8, "σ m Hat=", kRight),
    FormulaCell(38, 9, "SigmaM", "=({~SigmaE}^2+{~SigmaA}^2)^0.5"),
    LabelCell(39, 8, "σ p Hat=", kRight),
    FormulaCell(39, 9, "SigmaP", "={~RpCopy}/VLOOKUP({~PartsCell},{~ConstantsD2Star},3,TRUE)"),
    LabelCell(41, 4, {"信噪比", "Signal to Noise Ratio"}, kCentre),
    LabelCell(42, 4, "ndc", kCentre),
    LabelCell(43, 4, "Acceptability", kCentre),
    GridFrame(41, 4, 3, 3),
    FormulaCell(41, 8, "SignalToNoise", R"(=If({~SigmaM}=0,"",{~SigmaP}/{~SigmaM}))"),
    FormulaCell(42, 8, "Ndc2", R"(=If({~SignalToNoise}="","",1.41*{~SignalToNoise}))"),
    FormulaCell(42, 9, "", R"(=If({~Ndc2}="","","~" & ROUND({~Ndc2},0)))", kLeft),
    FormulaCell(43, 8, "",
                {R"(=If({~Ndc2}="","",IF(ROUND({~Ndc2},0)>=5,"可接受","不可接受")))",
                 R"(=If({~Ndc2}="","",IF(ROUND({~Ndc2},0)>=5,"Acceptable","Unacceptable")))"},
                kBold | kRedFont),
};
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
    Within(BandTable("Study", kVariation, 2)),
    Within(BandArea("Study", "FormReference", 33, 0, 1, {"n", 2})),
    // The rates beside the boxes of EV, AV, GRR and PV, the GRR grade, ndc and its grade.
    Within(BandCopies("Study", kRateBox, {.count = 4, .stepRows = 4, .bind = "Rates"}, 2)),
    Within(BandTable("Study", kGrades, 2)),
    // The additional treatment: d2 and d2* of 2 to 10 values as the form prints them, its
    // merged notes and frames.
    Within(BandTable("Study", kAdditional, 2)),
    Within(BandArea("Study", "FormConstants", 37, 0, 9, 3)),
    Within(BandArea("Study", "DeviationSources", 37, 4, 5, 3)),
    Within(BandArea("Study", "NoiseRows", 43, 4, 3, 3)),
    Within(BandArea("Study", "EstimateHead", 37, 7, 1, 3)),
    Within(BandRowFrame("Study", 38, 7, 4, 3)),
    Within(BandRowFrame("Study", 43, 7, 3, 3)),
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
