// The regression analysis of a filled two-level design sheet: a copy of the design, the
// coded model matrix, effects and coefficients, model summary and analysis of variance,
// then the plot tables, a residual normality test and the charts, all live formulas over
// the report's sheet-level names. The whole extent, down to the last chart, is taken at
// once: refused where it meets the design range, asked about, cleared.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/doe2k_analysis.h"
#include "core/Dorn_Func.h"
#include "core/report_layout.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_DOE {

namespace sh = platform::sheet;
using platform::formula::Value;

std::string RelRef(const Range& r) { return Dorn_Func::LocalRef(r, Dorn_Func::RefForm::A1Relative); }
std::string AbsRef(const Range& r) { return Dorn_Func::LocalRef(r, Dorn_Func::RefForm::A1); }

void MarkRed(const Range& cells, std::int32_t op, const std::string& bound) {
  Range(cells).formatConditions().add(sh::xlCellValue, op, bound).setFontColor(sh::rgb(255, 0, 0));
}

namespace Dorn_DOEFactorialAnalysis_cpp {

std::string Num(std::int64_t v) { return std::to_string(v); }

struct Refusal {
  std::string zh, en;
};

// Whether averaging over blocks and averaging over settings commute for the runs of the design
// range `D`: P_B P_S is symmetric, n(b_i, s_j) / (n(b_i) n(s_j)) the same with i and j swapped
// for every two runs, as it is where each setting falls in the blocks it meets alike.
bool BlocksCommuteWithSettings(const Range& D, std::int32_t factors, std::int32_t runs) {
  std::map<std::string, std::int64_t> blockOf, settingOf;
  std::vector<std::pair<std::int64_t, std::int64_t>> run(runs);
  for (std::int32_t i = 0; i < runs; ++i) {
    std::string setting;
    for (std::int32_t j = 1; j <= factors; ++j) {
      const Value level = D.offset(13 + i, 7 + j).value();
      setting += level == D.offset(9, j).value() ? '0' : level == D.offset(10, j).value() ? '2' : '1';
    }
    const std::string block = D.offset(13 + i, 6).text();
    run[i] = {blockOf.emplace(block, blockOf.size()).first->second, settingOf.emplace(setting, settingOf.size()).first->second};
  }
  const std::size_t S = settingOf.size();
  std::vector<std::int64_t> nb(blockOf.size()), ns(S), nbs(blockOf.size() * S);
  for (const auto& [b, s] : run) ++nb[b], ++ns[s], ++nbs[b * S + s];
  std::sort(run.begin(), run.end());
  run.erase(std::unique(run.begin(), run.end()), run.end());  // the cells that hold runs
  for (const auto& [b, s] : run)
    for (const auto& [b2, s2] : run)
      if (nbs[b * S + s2] * nb[b2] * ns[s] != nbs[b2 * S + s] * nb[b] * ns[s2]) return false;
  return true;
}

// The model the design sheet states, or none for a range that holds no design table, with
// `refusal` saying why.
std::optional<FactorialModel> ReadModel(const Range& D, Refusal& refusal) {
  const Dorn_Func::Bilingual notDesign{"所选范围不是试验设计表！", "The design table range holds no design table!"};
  const auto Tell = [&](const Dorn_Func::Bilingual& message) { refusal = {std::string(message.zh), std::string(message.en)}; };
  const std::int32_t R = D.rows().count(), C = D.columns().count();
  const auto factors = WholeCell(D.cells(3, 2)), blocks = WholeCell(D.cells(6, 2)), centres = WholeCell(D.cells(7, 2)),
             count = WholeCell(D.cells(9, 8));
  if (R < 14 || !factors || !blocks || !centres || !count || *factors < 2 || *factors > 15 || *blocks < 1 ||
      *centres < 0 || *count < 1 || C != *factors + 9) {
    Tell(notDesign);
    return std::nullopt;
  }
  FactorialModel m;
  m.terms = SplitTerms(D.cells(8, 8).text());
  for (const std::string& t : m.terms)
    for (char ch : t)
      if (ch < 'A' || ch >= 'A' + *factors || std::count(t.begin(), t.end(), ch) > 1) {
        Tell(notDesign);
        return std::nullopt;
      }
  if (m.T() != *count) {
    Tell(notDesign);
    return std::nullopt;
  }
  if (!InteractionsHaveMainEffects(m.terms)) {
    Tell({"交互作用项的每个因子都必须选为主效应！", "Each factor of an interaction must be selected as a main effect!"});
    return std::nullopt;
  }
  // The runs the design states: the runs of a replicate times the replicates, and each
  // block's centre points once per combination of the text factors' levels.
  const auto runs = WholeCell(D.cells(4, 2)), replicates = WholeCell(D.cells(5, 2));
  if (!runs || !replicates || *runs < 1 || *replicates < 1) {
    Tell(notDesign);
    return std::nullopt;
  }
  const std::int64_t designed =
      StatedRuns(D, {.factors = *factors, .runs = *runs, .blocks = *blocks, .centerPoints = *centres,
                     .replicates = *replicates});
  if (designed != R - 13) {
    const std::string zh = "试验设计有" + Num(designed) + "次运行，所选的试验设计表范围有" + Num(R - 13) + "次！";
    const std::string en =
        "The design has " + Num(designed) + " runs; the design table range holds " + Num(R - 13) + "!";
    Tell({zh, en});
    return std::nullopt;
  }
  // Main effects first, as the coded columns and the charts take them.
  std::stable_partition(m.terms.begin(), m.terms.end(), [](const std::string& t) { return t.size() == 1; });
  m.factors = *factors;
  m.blocks = *blocks;
  m.centre = *centres > 0 ? 1 : 0;
  m.runs = R - 13;
  m.mains = static_cast<std::int32_t>(std::count_if(m.terms.begin(), m.terms.end(), [](const std::string& t) { return t.size() == 1; }));
  m.acrossBlocks = BlocksCommuteWithSettings(D, m.factors, m.runs);
  return m;
}

// The responses y^λ is defined for: any number for a whole λ above 0, none below 0 for
// another λ above 0, and numbers above 0 for the logarithm (λ 0) and for λ below 0, as the
// Box-Cox transformation takes them.
Dorn_Func::Domain ResponseDomain(double lambda) {
  if (lambda > 0) return lambda == std::floor(lambda) ? Dorn_Func::Domain::Any : Dorn_Func::Domain::NotNegative;
  return Dorn_Func::Domain::Positive;
}

using Dorn_Func::ArrayCell, Dorn_Func::FormulaCell, Dorn_Func::GridFrame, Dorn_Func::LabelCell, Dorn_Func::ReportCell,
    Dorn_Func::ReportNames;
using Dorn_Func::kBold, Dorn_Func::kPercent;

// The Statistics block from its title: the run count, the model's terms, the averages.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"试验次数N", "N"}),
    LabelCell(2, 0, {"回归项P", "Terms(P)"}),
    LabelCell(3, 0, {"总平均值", "Total Avg."}),
    LabelCell(4, 0, {"中心点总数", "Ct Pt"}),
    LabelCell(5, 0, {"中心点平均值", "Avg of Ct Pt"}),
    FormulaCell(1, 1, "", "=COUNT(Y)"),
    FormulaCell(2, 1, "", "=Terms+IF(CtPts>0,1,0)+Blocks"),
    FormulaCell(3, 1, "", "=AVERAGE(Y)"),
    FormulaCell(4, 1, "Centres", "=COUNTIF(CtPt,1)"),
    // No centre points, no average of them.
    FormulaCell(5, 1, "", R"(=IF({Centres}=0,"",SUMPRODUCT(CtPt,Y)/{Centres}))"),
    GridFrame(1, 0, 5, 2),
};

void WriteStatisticsBlock(const Range& ST, std::int32_t lang) {
  ReportNames names;
  Dorn_Func::WriteCells(kStatistics, ST, names, lang);
}

// The model summary under S, from the statistics title.
constexpr ReportCell kModelSummary[] = {
    LabelCell(20, 0, {"R平方", "R-Sq"}),
    LabelCell(21, 0, {"调整的R平方", "R-Sq (Adj)"}),
    LabelCell(22, 0, {"PRESS", "PRESS"}),
    LabelCell(23, 0, {"预测的R平方", "R-Sq (Pre)"}),
    LabelCell(24, 0, {"PSE", "PSE"}),
    LabelCell(25, 0, {"排列图T值", "T-Value of Pareto"}),
    LabelCell(26, 0, {"误差幅度", "Margin of Error"}),
    FormulaCell(20, 1, "", "=IF(1-SUMSQ(Re)/DEVSQ(Y)<0,0,1-SUMSQ(Re)/DEVSQ(Y))", kPercent),
    FormulaCell(21, 1, "", R"(=IF(ISERROR(S^2/(DEVSQ(Y)/(N-1))),"",IF(1-S^2/(DEVSQ(Y)/(N-1))<0,0,1-S^2/(DEVSQ(Y)/(N-1)))))",
                kPercent),
    // PRESS leaves each run out in turn: undefined while a run has leverage 1.
    ArrayCell(22, 1, "Press", R"(=IF(MIN(1-Hi)<1E-12,"",SUMSQ(Re/(1-Hi))))"),
    FormulaCell(23, 1, "", R"(=IF({~Press}>DEVSQ(Y),"",1-{~Press}/DEVSQ(Y)))", kPercent),
    ArrayCell(24, 1, "PSE", R"(=1.5*MEDIAN(IF(ABS({~Effects})<2.5*(1.5*MEDIAN(ABS({~Effects}))),ABS({~Effects}),"")))"),
    FormulaCell(25, 1, "", R"(=IF({~ResidualDF}=0,"",TINV(Level,N-P)))"),
    // Lenth's margin of error takes T / 3 degrees of freedom: none for fewer than three terms.
    FormulaCell(26, 1, "", R"(=IF({~TermCount}<3,"",TINV(Level,{~TermCount}/3)*{~PSE}))"),
    GridFrame(19, 0, 8, 2),
};

void WriteModelSummary(const FactorialLayout& at, std::int32_t T, std::int32_t lang) {
  ReportNames names;
  names.Cell("Effects", at.statistics.offset(11, 2).resize(1, T));
  names.Cell("ResidualDF", at.residualDF());
  names.Cell("TermCount", at.anchor.offset(8, 7));
  Dorn_Func::WriteCells(kModelSummary, at.statistics, names, lang);
}

// Effects and coefficients from the statistics title: the constant in column 1, term i in
// i + 1, then curvature and blocks; each coefficient's t and p value on the residual error's
// degrees of freedom.
constexpr ReportCell kEffectsHead[] = {
    LabelCell(7, 0, {"效应系数计算", "Calculation of Effects and Coefficients"}, kBold),
    LabelCell(9, 0, {"低水平均值", "Avg of Lower Level"}),
    LabelCell(10, 0, {"高水平均值", "Avg of High Level"}),
    LabelCell(11, 0, {"效应", "Effect"}),
    LabelCell(12, 0, {"系数", "Coefficient"}),
    LabelCell(13, 0, {"系数标准误差", "St. Error of Coef."}),
    LabelCell(14, 0, {"平方和", "Sum of Squre"}),
    LabelCell(15, 0, {"T值", "T-Value"}),
    LabelCell(16, 0, {"p值", "p-Value"}),
    LabelCell(17, 0, {"效应率", "Ratio effects"}),
};
// A term's column over its coded column {X}. A term's standard error is over its own coded
// column: a text factor's centre rows count.
constexpr ReportCell kTermColumn[] = {
    ArrayCell(9, 0, "Low", "=SUM(({~X}=-1)*Y)/SUM(N({~X}=-1))"),
    ArrayCell(10, 0, "High", "=SUM(({~X}=1)*Y)/SUM(N({~X}=1))"),
    FormulaCell(11, 0, "Effect", "={~High}-{~Low}"),
    FormulaCell(12, 0, "", "={~Effect}/2"),
    FormulaCell(13, 0, "", R"(=IF(S="","",S/SUMSQ({~X})^0.5))"),
    ArrayCell(14, 0, "", "={Effect}^2*SUM(N({~X}=1))/2"),
    FormulaCell(17, 0, "", "=EXP({~Effect} )"),
};
constexpr ReportCell kConstant[] = {
    ArrayCell(12, 0, "", R"(=AVERAGE(IF(CtPt=0,Y,"")))"),
    FormulaCell(13, 0, "", R"(=IF(S="","",S/COUNTIF(CtPt,0)^0.5))"),
};
constexpr ReportCell kCurvature[] = {
    ArrayCell(12, 0, "", R"(=AVERAGE(IF(CtPt=1,Y,""))-AVERAGE(IF(CtPt=0,Y,"")))"),
    ArrayCell(13, 0, "",
              R"(=IF(S="","",S/(COUNTIF(CtPt,0)*COUNTIF(CtPt,1)/(COUNTIF(CtPt,0)+COUNTIF(CtPt,1)))^0.5))"),
};
constexpr ReportCell kBlockColumn[] = {
    ArrayCell(12, 0, "", R"(=(AVERAGE(IF(Block={i},Y,""))-AVERAGE(IF(Block<>{i},Y,"")))*(Blocks-1)/Blocks)"),
    ArrayCell(13, 0, "",
              R"(=IF(S="","",S/(COUNTIF(Block,1)*COUNTIF(Block,"<>1")/(COUNTIF(Block,1)+COUNTIF(Block,"<>1")))^0.5*)"
              R"((Blocks-1)/Blocks))"),
};
// Every p value, curvature and blocks included, on the residual error's degrees of freedom.
constexpr ReportCell kCoefficientTest[] = {
    Dorn_Func::NameArea(12, 0, 1, 1, "C"),
    Dorn_Func::NameArea(13, 0, 1, 1, "E"),
    FormulaCell(15, 0, "V", R"(=IF(ISERROR({C}/{E}),"",{C}/{E}))"),
    FormulaCell(16, 0, "", R"(=IF(ISERROR(TDIST(ABS({~V}),{ResidualDF},2)),"",TDIST(ABS({~V}),{ResidualDF},2)))"),
};

void WriteEffectsAndCoefficients(const FactorialModel& m, const FactorialLayout& at, std::int32_t lang) {
  const Range& ST = at.statistics;
  const std::int32_t T = m.T(), P = m.P(), c = m.centre;
  ReportNames names;
  names.Cell("TermsP", ST.offset(2, 1));
  names.Cell("ResidualDF", at.residualDF());
  const ReportCell header[] = {
      ArrayCell(8, 1, "", "=OFFSET(Matrix,-1,,1,{TermsP})", Dorn_Func::kCentre, 1, P),
  };
  Dorn_Func::WriteCells(kEffectsHead, ST, names, lang);
  Dorn_Func::WriteCells(header, ST, names, lang);
  Dorn_Func::WriteRepeated(kTermColumn, ST.offset(0, 2),
                           {.count = T,
                            .stepRows = 0,
                            .stepCols = 1,
                            .bind =
                                [&](std::int32_t i, ReportNames& term) {
                                  term.Cell("X", at.setting.offset(6, i + 3).resize(m.runs, 1));
                                }},
                           names, lang);
  Dorn_Func::WriteCells(kConstant, ST.offset(0, 1), names, lang);
  if (c) Dorn_Func::WriteCells(kCurvature, ST.offset(0, T + 2), names, lang);
  Dorn_Func::WriteRepeated(kBlockColumn, ST.offset(0, T + 2 + c),
                           {.count = m.blocks - 1, .stepRows = 0, .stepCols = 1}, names, lang);
  Dorn_Func::WriteRepeated(kCoefficientTest, ST.offset(0, 1), {.count = P, .stepRows = 0, .stepCols = 1}, names,
                           lang);
  names.Cell("Alpha", at.setting.offset(2, 1));
  MarkRed(ST.offset(16, 1).resize(1, P), sh::xlLess, names.Fill("={Alpha}"));
  Dorn_Func::DrawTableGrid(ST.offset(8, 0).resize(10, P + 1), true, true);
}

// The fitted values: fixed-length forms over the coefficient row, whatever the block count;
// with centre points their curvature, with blocks the blocks' effects.
constexpr std::string_view kFit[2][2] = {
    {"=MMULT({~TermMatrix},TRANSPOSE({~TermCoefs}))",
     "=MMULT({~TermMatrix},TRANSPOSE({~TermCoefs}))+MMULT({~BlockCodes},TRANSPOSE({~BlockCoefs}))-(Block=Blocks)*"
     "SUM({~BlockCoefs})"},
    {"=MMULT({~TermMatrix},TRANSPOSE({~TermCoefs}))+IF(CtPt=1,{~Curvature},0)",
     "=MMULT({~TermMatrix},TRANSPOSE({~TermCoefs}))+IF(CtPt=1,{~Curvature},0)+MMULT({~BlockCodes},TRANSPOSE("
     "{~BlockCoefs}))-(Block=Blocks)*SUM({~BlockCoefs})"},
};
// The run diagnostics from the fitted values' column, one formula down the runs. Without
// residual degrees of freedom S is undefined, and so is every statistic over it; a run of
// leverage 1 (to 1E-12) is fitted exactly, its scaled residuals undefined; the deleted
// residuals need two degrees of freedom, one left when the run is.
constexpr ReportCell kRunDiagnostics[] = {
    FormulaCell(0, 1, "", R"(=IF({DF}=0,"",SQRT({~Hi}*S^2)))"),
    FormulaCell(0, 3, "", R"(=IF(OR({DF}=0,1-{~Hi}<1E-12),"",{~Res}/(S^2*(1-{~Hi}))^0.5))"),
    FormulaCell(0, 4, "", R"(=IF(OR({DF}<2,1-{~Hi}<1E-12),"",{~Res}*((N-P-1)/(SUMSQ(Re)*(1-{~Hi})-{~Res}^2))^0.5))"),
    FormulaCell(0, 6, "", R"(=IF(OR({DF}=0,1-{~Hi}<1E-12),"",{~Res}^2/(S^2*P)*({~Hi}/(1-{~Hi})^2)))"),
    FormulaCell(0, 7, "", R"(=IF({~Del}="","",{~Del}*SQRT({~Hi}/(1-{~Hi}))))"),
};
constexpr ReportCell kS[] = {
    LabelCell(19, 0, {"S", "S"}),
    FormulaCell(19, 1, "",
                R"(=IF(ISERROR((SUMSQ({~Residuals})/{~DF})^0.5),"",(SUMSQ({~Residuals})/{~DF})^0.5))"),
};

void WriteFits(const FactorialModel& m, const FactorialLayout& at, std::int32_t lang) {
  const Range& ST = at.statistics;
  const std::int32_t N = m.runs, T = m.T(), P = m.P(), c = m.centre, B = m.blocks;
  auto code = [&](std::int32_t col) { return at.setting.offset(6, col).resize(N, 1); };
  const Range matrix = at.setting.offset(6, 2).resize(N, P);
  ReportNames names;
  names.Cell("TermMatrix", matrix.resize(N, T + 1));
  names.Cell("TermCoefs", ST.offset(12, 1).resize(1, T + 1));
  names.Cell("Curvature", ST.offset(12, T + 2));
  names.Cell("BlockCodes", code(T + 3 + c).resize(N, std::max(B - 1, 1)));
  names.Cell("BlockCoefs", ST.offset(12, T + 2 + c).resize(1, std::max(B - 1, 1)));
  names.Cell("Matrix", matrix);
  names.Cell("Heads", at.setting.offset(5, 2).resize(1, P));
  names.Cell("YColumn", code(P + 2));
  names.Cell("Fits", code(P + 3));
  names.Cell("Residuals", code(P + 5));
  names.Cell("DF", at.residualDF());
  names.Cell("Res", code(P + 5).resize(1, 1));
  names.Cell("Hi", code(P + 8).resize(1, 1));
  names.Cell("Del", code(P + 7).resize(1, 1));
  // Leverages: each run's row of the model matrix against the inverse of X'X, x(X'X)^-1x',
  // all runs in one array formula, so the inverse is formed once per recalculation.
  const ReportCell fits[] = {
      ArrayCell(0, 0, "", kFit[c][B > 1 ? 1 : 0], Dorn_Func::kPlain, N),
      ArrayCell(0, 2, "", "={YColumn}-{Fits}", Dorn_Func::kPlain, N),
      ArrayCell(0, 5, "", "=MMULT(MMULT({Matrix},MINVERSE(MMULT(TRANSPOSE({Matrix}),{Matrix})))*{Matrix},TRANSPOSE(COLUMN({Heads})^0))",
                Dorn_Func::kPlain, N),
  };
  Dorn_Func::WriteCells(fits, code(P + 3), names, lang);
  Dorn_Func::WriteCells(kS, ST, names, lang);
  Dorn_Func::WriteRepeated(kRunDiagnostics, code(P + 3), {.count = N, .filled = true}, names, lang);
}

// The design copy's run order, block rank and random numbers tied to the design's.
void WriteDesignCopy(const Range& D, const Range& A, std::int32_t N, std::int32_t lang) {
  D.copy(A);
  ReportNames names;
  const auto link = [&](std::string_view name, const Range& cells) {
    if (&cells.worksheet() == &A.worksheet())
      names.Cell(name, cells);
    else
      names.Data(name, cells);
  };
  link("Order", D.offset(13, 1).resize(N, 1));
  link("Ranks", D.offset(13, 2).resize(N, 2));
  link("Randoms", D.offset(13, 4).resize(N, 1));
  const ReportCell links[] = {
      ArrayCell(13, 1, "", "={~Order}", Dorn_Func::kPlain, N),
      ArrayCell(13, 2, "", "={~Ranks}", Dorn_Func::kPlain, N, 2),
      ArrayCell(13, 4, "", "={~Randoms}", Dorn_Func::kPlain, N),
  };
  Dorn_Func::WriteCells(links, A, names, lang);
}

// The Setting block (λ and the significance level, the user's to change) and the Coding
// block: the model matrix, the transformed response and the heads of the fit columns.
constexpr ReportCell kSetting[] = {
    LabelCell(0, 0, {"设置", "Setting"}, kBold),
    LabelCell(1, 0, "λ"),
    Dorn_Func::InputCell(1, 1, "Lambda", Dorn_Func::kPlain,
                         {sh::xlValidateDecimal, sh::xlBetween, "-5", "5"}),
    LabelCell(2, 0, {"显著性水平", "Level of Significance"}),
    Dorn_Func::InputCell(2, 1, "Alpha", Dorn_Func::kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    GridFrame(1, 0, 2, 2),
    LabelCell(4, 0, {"代码化", "Coding"}, kBold),
    LabelCell(5, 2, {"常量", "Constant"}),
};
constexpr std::string_view kMainEffect = "=IF({~F}={~Lower},-1,IF({~F}={~Upper},1,0))";
constexpr ReportCell kFitHeads[] = {
    LabelCell(0, 0, {"拟合值", "Fitted Value"}),
    LabelCell(0, 1, {"拟合值标准误", "St Error of Fitted Value"}),
    LabelCell(0, 2, {"残差", "Residuals"}),
    LabelCell(0, 3, {"标准化残差", "St. Residuals"}),
    LabelCell(0, 4, {"删除的残差", "Del. Residuals"}),
    LabelCell(0, 5, {"杠杆率", "Leverages"}),
    LabelCell(0, 6, {"Cook距离", "Cook's distance"}),
    LabelCell(0, 7, {"删除的拟合", "DFITS"}),
};

void WriteSettingAndCoding(const FactorialModel& m, const FactorialLayout& at, const AnalysisOptions& o,
                           std::int32_t C, std::int32_t lang) {
  const Range& A = at.anchor;
  const Range& S0 = at.setting;
  const std::int32_t N = m.runs, T = m.T(), P = m.P(), c = m.centre, B = m.blocks;
  auto copyRuns = [&](std::int32_t col) { return A.offset(13, col).resize(N, 1); };
  auto code = [&](std::int32_t col) { return S0.offset(6, col).resize(N, 1); };
  ReportNames names;
  Dorn_Func::WriteCells(kSetting, S0, names, lang);
  S0.offset(1, 1).setValue(Value(o.lambda));
  S0.offset(2, 1).setValue(Value(o.alpha));
  S0.offset(5, 0).resize(N + 1, 1).setValue(A.offset(12, 0).resize(N + 1, 1).values());
  S0.offset(5, 1).resize(N + 1, 1).setValue(A.offset(12, 6).resize(N + 1, 1).values());
  code(2).setFormulaArray("=1");
  // The coded columns: a main effect -1, 0 or 1 by the level of its factor's copy, an
  // interaction the product of its letters' columns.
  std::vector<std::string> mainColumn(26);
  for (std::int32_t i = 1; i <= T; ++i) {
    const std::string& term = m.terms[i - 1];
    S0.offset(5, i + 2).setValue(Value(term));
    ReportNames column(&names);
    if (term.size() == 1) {
      const std::int32_t j = term[0] - 'A' + 1;
      column.Cell("F", copyRuns(7 + j));
      column.Cell("Lower", A.offset(9, j));
      column.Cell("Upper", A.offset(10, j));
      const ReportCell cells[] = {ArrayCell(0, 0, "", kMainEffect, Dorn_Func::kPlain, N)};
      Dorn_Func::WriteCells(cells, code(i + 2), column, lang);
      column.Cell("Column", code(i + 2));
      mainColumn[term[0] - 'A'] = column.Fill("{~Column}");
    } else {
      std::string product;
      for (char ch : term) product += (product.empty() ? "=" : "*") + mainColumn[ch - 'A'];
      code(i + 2).setFormulaArray(product);
    }
  }
  names.Cell("CtPtCopy", copyRuns(5));
  names.Cell("BlockCode", code(1));
  names.Cell("Lambda", S0.offset(1, 1));
  names.Cell("Raw", copyRuns(C - 1));
  if (c) {
    const ReportCell centre[] = {LabelCell(5, 0, {"中心点", "Ct Pt"}),
                                 ArrayCell(6, 0, "", "={~CtPtCopy}", Dorn_Func::kPlain, N)};
    Dorn_Func::WriteCells(centre, S0.offset(0, T + 3), names, lang);
  }
  for (std::int32_t b = 1; b < B; ++b) {
    S0.offset(5, T + 2 + c + b).setValue(Value(Dorn_Func::ByLang<std::string>(lang, "区组", "Block ") + std::to_string(b)));
    const ReportCell indicator[] = {ArrayCell(6, 0, "", "=IF({~BlockCode}={i},1,0)", Dorn_Func::kPlain, N)};
    ReportNames block(&names);
    block.Text("i", std::to_string(b));
    Dorn_Func::WriteCells(indicator, S0.offset(0, T + 2 + c + b), block, lang);
  }
  const ReportCell response[] = {
      LabelCell(5, 0, "Y"),
      ArrayCell(6, 0, "", "=IF({~Lambda}=0,LN({~Raw}),{~Raw}^{~Lambda})", Dorn_Func::kPlain, N),
  };
  Dorn_Func::WriteCells(response, S0.offset(0, P + 2), names, lang);
  Dorn_Func::WriteCells(kFitHeads, S0.offset(5, P + 3), names, lang);
  S0.offset(5, 0).resize(1, P + 11).setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(S0.offset(5, 0).resize(N + 1, P + 11), true, true);
}

}  // namespace Dorn_DOEFactorialAnalysis_cpp

bool AnalyzeFactorialDesign(const Range& DesignRange, const AnalysisOptions& o) {
  using namespace Dorn_DOEFactorialAnalysis_cpp;
  const std::int32_t lang = o.output.language;
  const Range D = DesignRange.areas(1);
  // A new sheet stands right after the target's sheet.
  Dorn_Func::OutputOptions out = o.output;
  out.newSheetAfter = out.target ? &out.target->worksheet() : &D.worksheet();
  return Dorn_Func::RunReport(out, [&](Dorn_Func::Report& r) {
    Refusal refusal;
    const std::optional<FactorialModel> model = ReadModel(D, refusal);
    if (!model) return r.Refuse({refusal.zh, refusal.en});
    const FactorialModel& m = *model;
    const std::int32_t N = m.runs, T = m.T(), B = m.blocks, c = m.centre, P = m.P(), R = N + 13,
                       C = D.columns().count();
    Dorn_Func::DataRule responses = kFactorialResponses;
    responses.domain = ResponseDomain(o.lambda);
    if (const auto breach = Dorn_Func::BreachOf(responses, D.offset(13, C - 1).resize(N, 1)))
      return r.Refuse({breach->zh, breach->en});
    if (!r.Data(D, Dorn_Func::Holds::Anything)) return false;
    const Range A = r.Anchor();
    const Range setting = A.offset(R + 1, 0), statistics = setting.offset(N + 7, 0);
    const Range residual = statistics.offset(T + 46, 0);
    const FactorialLayout at{A, setting, statistics, residual, residual.offset(N + 4, 0),
                             Dorn_Func::GetHistClassCount(N)};
    const Range& S0 = at.setting;
    const Range& ST = at.statistics;
    Range chartAnchor = at.normality.offset(5, 0);
    const std::int64_t rows = std::max<std::int64_t>(
        {500, chartAnchor.row() - A.row() + 26LL * FactorialChartCount(m, o) + 1,
         at.residual.row() - A.row() + at.classes + 14LL});
    const std::int64_t cols = std::max<std::int64_t>({40, P + 11LL, C});
    if (!Dorn_Func::ReportFits(r, out, rows, cols)) return false;

    auto copyRuns = [&](std::int32_t col) { return A.offset(13, col).resize(N, 1); };
    auto code = [&](std::int32_t col) { return S0.offset(6, col).resize(N, 1); };
    Range matrix = S0.offset(6, 2).resize(N, P);
    const std::int32_t firstBlockCol = T + 2 + c;  // coding column of block 1's indicator
    r.DefineName("Level", S0.offset(2, 1));
    r.DefineName("Terms", A.offset(8, 7));
    r.DefineName("Blocks", A.offset(5, 1));
    r.DefineName("CtPts", A.offset(6, 1));
    r.DefineName("CtPt", copyRuns(5));
    for (std::int32_t b = 1; b < B; ++b) r.DefineName("B_" + Num(b), code(firstBlockCol + b));
    r.DefineName("Matrix", matrix);
    r.DefineName("Y", code(P + 2));
    r.DefineName("Block", code(1));
    r.DefineName("N", ST.offset(1, 1));
    r.DefineName("P", ST.offset(2, 1));
    r.DefineName("S", ST.offset(19, 1));
    r.DefineName("FitVal", code(P + 3));
    r.DefineName("Re", code(P + 5));
    r.DefineName("StRe", code(P + 6));
    r.DefineName("DelRe", code(P + 7));
    r.DefineName("Hi", code(P + 8));
    r.DefineName("ReAct", at.residual.offset(3, 1).resize(N, 1));
    // The histogram's classes as far as its interval count reaches.
    r.Names().Data("ClassCount", at.residual.offset(4, 7));
    r.Names().Data("ClassCentres", at.residual.offset(9, 8));
    r.Names().Data("ClassCounts", at.residual.offset(9, 9));
    r.DefineName("GrpCenter", "=OFFSET({ClassCentres},,,{ClassCount},1)");
    r.DefineName("Frequency", "=OFFSET({ClassCounts},,,{ClassCount},1)");
    if (!r.Begin(static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols))) return false;

    WriteDesignCopy(D, A, N, lang);
    WriteSettingAndCoding(m, at, o, C, lang);

    WriteStatisticsBlock(ST, lang);

    WriteEffectsAndCoefficients(m, at, lang);

    WriteFits(m, at, lang);
    WriteModelSummary(at, T, lang);

    WriteFactorialAnova(r, m, at);
    WriteEffectPlotTables(r, m, at);
    WriteResidualPlotTables(r, m, at, o.residualType);

    static constexpr Dorn_Func::ReportCell kNormality[] = {
        Dorn_Func::LabelCell(0, 0, {"残差正态性检验", "Residual Normality Test"}, Dorn_Func::kBold)};
    Dorn_Func::ReportNames none;
    Dorn_Func::WriteCells(kNormality, at.normality, none, lang);
    Dorn_Func::WriteADTest(at.residual.offset(3, 1).resize(N, 1), at.normality.offset(1, 0),
                           AbsRef(S0.offset(2, 1)), "RA", lang);
    r.CalculateNow();
    r.ClearCharts();
    DrawFactorialCharts(r, chartAnchor, m, at, D, o);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_DOE
