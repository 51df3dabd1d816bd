// The report of the average-and-range study, written below the data-collection block on its
// own sheet: the data table with its limits, the constants and header, the variation analysis
// (EV, AV, GRR, PV, TV), the percentages with ndc and grades, the additional treatment, the
// chart-source block with its names, then the charts. Rows count from S, the data table's
// range average; the tables below are placed at A(S), so their rows are offsets from S.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/msa/Dorn_MSA.h"
#include "analyses/msa/Dorn_MSAGRR.h"
#include "analyses/msa/msa_study.h"
#include "core/coef_database.h"
#include "core/globals.h"
#include "core/references.h"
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
    FormulaCell(-1, 2, "Rp", "=Max({~PartAverages})-Min({~PartAverages})"),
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

constexpr Rule kPositive{sh::xlValidateDecimal, sh::xlGreater, "0", {}, sh::xlValidAlertStop};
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
    InputCell(5, 1, "ProcessVar", kLeft, kPositive),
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
// The GRR grade, below the GRR rate; an empty rate has no grade.
constexpr ReportCell kGrades[] = {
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

// The chart-source block's header, at its anchor.
constexpr ReportCell kSourceHead[] = {
    LabelCell(0, 2, {"X轴", "X Axes"}, kCentre),
    LabelCell(0, 3, {"散点图", "Scatter Plot"}, kCentre),
    LabelCell(0, 4, {"误差图", "Error Charts"}, kCentre),
    LabelCell(0, 5, {"残差", "Residual"}, kCentre),
    LabelCell(0, 6, {"评价人", "Appraiser"}, kCentre),
};

constexpr std::int32_t kReportRows = 46;  // rows S - 2 to S + 43

// The study's cells: the data block, the report's rows and the chart-source block.
struct StudyAreas {
  Range data, report, source;
};

StudyAreas AreasOf(sh::Worksheet& ws, const GRRLayout& L) {
  const std::int32_t S = L.S();
  const std::int32_t right = std::max(13, L.AverageColumn());
  const std::int32_t anchor = L.SourceAnchorColumn();
  return {ws.range(ws.cells(1, 1), ws.cells(L.LastRow(), L.AverageColumn())),
          ws.range(ws.cells(S - 2, 1), ws.cells(S - 3 + kReportRows, right)),
          ws.range(ws.cells(3, anchor + 2), ws.cells(3 + L.Observations(), anchor + 6))};
}

// The chart-source block: one row per observation, part by part, appraiser by appraiser,
// trial by trial, with its x position, its reading, its deviation from its part's average
// and its appraiser.
void WriteChartSources(Report& r, sh::Worksheet& ws, const GRRLayout& L, const Range& anchor) {
  ws.range(anchor.offset(0, 2), anchor.offset(0, 6)).entireColumn().setColumnWidth(0.5);
  r.Write(kSourceHead, anchor);
  const std::int32_t count = L.Observations();
  platform::formula::Array xs(count, 1), appraisers(count, 1);
  const std::int32_t averageRow = L.S() - 2;
  std::int32_t p = 0;
  for (std::int32_t k = 1; k <= L.n; ++k) {
    const std::string partAverage = LocalRef(ws.cells(averageRow, L.PartColumn(k)));
    for (std::int32_t i = 1; i <= L.a; ++i)
      for (std::int32_t j = 1; j <= L.r; ++j, ++p) {
        xs.at(p, 0) = Value(double(L.n * k + (i - 1) * L.r + j));
        appraisers.at(p, 0) = Value(double(i));
        const std::string reading = LocalRef(ws.cells(L.BlockRow(i) + j - 1, L.PartColumn(k)), RefForm::A1Relative);
        Range plot = anchor.offset(p + 1, 3);
        plot.setFormula(FillWith(ReportNames(), R"(=If({Reading}="","",{Reading}))", {{"Reading", reading}}));
        plot.offset(0, 1).setFormula(FillWith(ReportNames(), R"(=If(IsError({Own}-{PartAverage}),"",{Own}-{PartAverage}))",
                                              {{"Own", LocalRef(plot, RefForm::A1Relative)}, {"PartAverage", partAverage}}));
      }
  }
  anchor.offset(1, 2).resize(count, 1).setValue(xs);
  anchor.offset(1, 6).resize(count, 1).setValue(appraisers);
  anchor.offset(0, 2).resize(count + 1, 5).font().setColor(sh::rgb(255, 255, 255));
}

// The a(r + 2) + 5 sheet-level names the charts read, each an OFFSET from a fixed cell whose
// extent follows the sheet's count cells.
void DefineChartNames(Report& r, sh::Worksheet& ws, const GRRLayout& L, const Range& anchor) {
  // The parts count in E3, the appraisers and trials in B3 and B4.
  auto row = [&](std::int32_t sheetRow) {
    return FillWith(ReportNames(), "=Offset({First},,,,$E$3)", {{"First", LocalRef(ws.cells(sheetRow, 3))}});
  };
  auto column = [&](std::int32_t offset) {
    return FillWith(ReportNames(), "=Offset({First},,,$E$3*$B$3*$B$4)", {{"First", LocalRef(anchor.offset(1, offset))}});
  };
  r.DefineName("XHAxes", row(4));
  for (std::int32_t i = 1; i <= L.a; ++i) {
    const std::int32_t f = L.BlockRow(i);
    r.DefineName("Avg_" + std::to_string(i), row(f + L.r));
    r.DefineName("Range_" + std::to_string(i), row(f + L.r + 1));
    for (std::int32_t j = 1; j <= L.r; ++j) r.DefineName("Appr" + AppraiserLetter(i) + std::to_string(j), row(f + j - 1));
  }
  r.DefineName("AvgT", row(L.S() - 2));
  r.DefineName("XVAxes", column(2));
  r.DefineName("ScatterPlot", column(3));
  r.DefineName("ErrorCharts", column(4));
}

// Merges a row's cells from column A over `columns` columns.
void MergeAcross(sh::Worksheet& ws, std::int32_t row, std::int32_t columns) {
  ws.range(ws.cells(row, 1), ws.cells(row, columns)).merge();
}

// The rates beside the boxes of EV, AV, GRR and PV, the GRR grade, ndc and its grade.
void WriteRatesAndGrades(Report& r, const Range& A) {
  ReportNames& names = r.Names();
  const char* components[] = {"EV", "AV", "GRR", "PV"};
  for (int b = 0; b < 4; ++b) {
    const Range box = A.offset(4 * b, 0);
    ReportNames rate(&names);
    rate.Text("What", components[b]);
    rate.Cell("X", names.Cells(components[b]));
    WriteCells(kRateBox, box, rate, r.Language());
    if (b == 2) names.Cell("GRRRate", rate.Cells("Rate"));
  }
  r.Write(kGrades, A);
}

// The additional treatment: d2 and d2* of 2 to 10 values as the study's form prints them, its
// merged notes and frames.
void WriteAdditionalTreatment(Report& r, sh::Worksheet& ws, const Range& A) {
  r.Write(kAdditional, A);
  for (std::int32_t m = 0; m < 9; ++m) {
    A.offset(35 + m, 0).setValue(Value(double(m + 2)));
    A.offset(35 + m, 1).setValue(Value(kFormD2[m]));
    A.offset(35 + m, 2).setValue(Value(kFormD2Star[m]));
  }
  for (std::int32_t row : {35, 36, 37, 38, 39, 41, 42, 43}) ws.range(A.offset(row, 4), A.offset(row, 6)).merge();
  ws.range(A.offset(35, 7), A.offset(35, 9)).merge();
  DrawTableGrid(ws.range(A.offset(36, 7), A.offset(39, 9)), false, true);
  DrawTableGrid(ws.range(A.offset(41, 7), A.offset(43, 9)), false, true);
}

}  // namespace Dorn_MSAGRRReport_cpp

Range GRRReadings(platform::sheet::Worksheet& ws, const GRRLayout& L) {
  auto block = [&](std::int32_t i) {
    return ws.range(ws.cells(L.BlockRow(i), L.PartColumn(1)), ws.cells(L.BlockRow(i) + L.r - 1, L.PartColumn(L.n)));
  };
  Range readings = block(1);
  for (std::int32_t i = 2; i <= L.a; ++i) readings = Dorn_Func::ExcelApp->unionOf(readings, block(i));
  return readings;
}

bool BuildGRRReport(const Range& DataRange, const GRROptions& Options) {
  using namespace Dorn_MSAGRRReport_cpp;
  const GRRLayout L = Options.Layout();
  sh::Worksheet& ws = DataRange.worksheet();
  OutputOptions out;
  out.target = ws.range("A1");
  out.includeFormula = Options.IncludeFormula;
  out.language = UILanguage;
  const std::int32_t lang = out.language;
  return RunReport(out, [&](Report& r) {
    const std::int32_t S = L.S(), n = L.n;
    const StudyAreas areas = AreasOf(ws, L);
    if (!r.Data(GRRReadings(ws, L), kGRRRule)) return false;
    const Range anchor = ws.cells(3, L.SourceAnchorColumn());
    DefineChartNames(r, ws, L, anchor);
    // The study writes below its block and beside it; the block is its input, frozen with it.
    const ReportArea study[] = {{.cells = areas.data, .written = false}, {.cells = areas.report}, {.cells = areas.source}};
    if (!r.BeginAreas(study)) return false;

    const Range A = ws.cells(S, 1);  // A(S): the tables' rows are offsets from it
    ReportNames& names = r.Names();
    std::string appraiserAverages, appraiserRanges, appraiserOverall;
    for (std::int32_t i = 1; i <= L.a; ++i) {
      const std::int32_t f = L.BlockRow(i);
      const std::string sep = i > 1 ? "," : "";
      appraiserAverages += sep + LocalRef(ws.cells(f + L.r, 3), RefForm::A1Relative);
      appraiserRanges += sep + LocalRef(ws.cells(f + L.r + 1, L.AverageColumn()), RefForm::A1Relative);
      appraiserOverall += sep + LocalRef(ws.cells(f + L.r, L.AverageColumn()), RefForm::A1Relative);
    }
    names.Text("ApprRanges", appraiserRanges);
    names.Text("ApprOverall", appraiserOverall);
    names.Cell("PartAverages", ws.range(ws.cells(S - 2, 3), ws.cells(S - 2, L.PartColumn(n))));
    names.Cell("PartsCell", ws.range("E3"));
    names.Cell("TrialsCell", ws.range("B4"));
    names.Cell("AppraisersCell", ws.range("B3"));
    names.Text("DenominatorList", std::string(kTotalVariation.in(lang)) + "," + std::string(kProcessVariation.in(lang)));
    const Range constants = A.offset(0, std::max(n, 8) - 8);
    for (auto [table, at] : {std::pair{std::span<const ReportCell>(kConstants), constants},
                             std::pair{std::span<const ReportCell>(kAverageColumn), A.offset(0, n)},
                             std::pair{std::span<const ReportCell>(kDataTable), A},
                             std::pair{std::span<const ReportCell>(kHeader), A},
                             std::pair{std::span<const ReportCell>(kVariation), A}})
      r.Place(table, at);

    // The data table: part averages (part 1's formula copied to the others), the grand
    // average and Rp, then the range average and the limits.
    Range firstPart = A.offset(-2, 2);
    firstPart.setFormula(R"(=If(IsError(Average()" + appraiserAverages + R"()),"",Average()" + appraiserAverages + "))");
    firstPart.copy(firstPart.offset(0, 1).resize(1, n - 1));
    r.Write(kAverageColumn, A.offset(0, n));
    DrawTableGrid(firstPart.resize(1, n + 1), true, true);
    DrawTableGrid(firstPart.offset(1, 0).resize(1, n), false, true);
    r.Write(kConstants, constants);
    const double D4 = GetCtrChartCoef(L.r, "D4"), D3 = GetCtrChartCoef(L.r, "D3"), A2 = GetCtrChartCoef(L.r, "A2");
    r.Fill("D4Cell", D4);
    if (D3 == 0) r.Fill("D3Cell", std::string_view("-"));
    else r.Fill("D3Cell", D3);
    r.Fill("A2Cell", A2);
    r.Write(kDataTable, A);
    DrawTableGrid(A.offset(0, 1).resize(4, 3), false, true);
    DrawTableGrid(A.offset(0, 5).resize(4, std::max(4, n - 4)), false, true);

    // Constants' note, process variation, title, header and rate denominator.
    r.Write(kHeader, A);
    const std::int32_t formWidth = n < 9 ? 11 : n + 3;
    MergeAcross(ws, S + 4, formWidth);
    Range note = ws.range(ws.cells(S + 4, 1), ws.cells(S + 4, formWidth));
    note.format().setWrapText(true);
    note.setVerticalAlignment(sh::xlTop);
    note.setRowHeight(35);
    DrawTableGrid(note, false, false);
    r.Fill("ProcessVar", Options.ProcessVariation);
    Range title = ws.cells(S + 6, 1);
    title.font().setSize(ByLang(lang, 12.0, 10.0));
    MergeAcross(ws, S + 6, n + 3);
    ws.range(ws.cells(S + 6, 1), ws.cells(S + 6, n + 3)).setVerticalAlignment(sh::xlTop);
    title.setRowHeight(23);
    r.Fill("Denominator", (Options.EstimateTVWithPV ? kProcessVariation : kTotalVariation).in(lang));

    // EV, AV, GRR, PV and TV with K1 to K3.
    const double d2Star = GetMSAd2Star(L.a * L.n, L.r);
    const double d = d2Star > 0 ? d2Star : GetMSAd2(L.r);
    const double k2 = GetMSAd2Star(1, L.a), k3 = GetMSAd2Star(1, L.n);
    if (d == 0 || k2 == 0 || k3 == 0) throw std::runtime_error("Division by zero");
    r.Write(kVariation, A);
    DrawTableGrid(ws.range(ws.cells(S + 7, 1), ws.cells(S + 10, 13)), false, false);
    DrawTableGrid(ws.range(ws.cells(S + 9, 11), ws.cells(S + 9, 12)), true, true);
    r.Fill("K1", RoundHalfEven4(1 / d));
    r.Fill("K2", RoundHalfEven4(1 / k2));
    r.Fill("K3", RoundHalfEven4(1 / k3));
    MergeAcross(ws, S + 31, n + 2);

    WriteRatesAndGrades(r, A);
    WriteAdditionalTreatment(r, ws, A);

    // The chart sources, then the charts over calculated cells.
    WriteChartSources(r, ws, L, anchor);
    ws.calculate();
    r.CalculateNow();
    r.ClearCharts();
    GRRChartContext context{&ws, L, ws.range("A2:M2").width(), ws.range("A3").height(), anchor.address(), lang};
    DrawGRRStackedAverage(context);
    r.Notice(DrawGRRCharts(context));
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_MSA
