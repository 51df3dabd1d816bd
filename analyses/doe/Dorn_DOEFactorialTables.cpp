// The analysis of variance and the plot tables of the factorial analysis report.

#include <string>
#include <vector>

#include "analyses/doe/doe2k_analysis.h"
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DOE {

namespace Dorn_DOEFactorialTables_cpp {

namespace sh = platform::sheet;
using platform::formula::Value;

std::string Num(std::int64_t v) { return std::to_string(v); }
std::string RowOf(std::int64_t i) { return "ROW(" + Num(i) + ":" + Num(i) + ")"; }

// The setting of every run as one number: its block, then the level (lower, other, upper)
// of each factor of the design copy. Runs of one setting are repeats.
std::string SettingKey(const FactorialModel& m, const FactorialLayout& at) {
  const Range& A = at.anchor;
  std::string key = "(Block*3^" + Num(m.factors);
  for (std::int32_t j = 1; j <= m.factors; ++j) {
    const std::string F = AbsRef(A.offset(13, 7 + j).resize(m.runs, 1));
    key += "+IF(" + F + "=" + AbsRef(A.offset(9, j)) + ",0,IF(" + F + "=" + AbsRef(A.offset(10, j)) + ",2,1))*3^" +
           Num(j - 1);
  }
  return key + ")";
}

}  // namespace Dorn_DOEFactorialTables_cpp

void WriteFactorialAnova(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at) {
  using namespace Dorn_DOEFactorialTables_cpp;
  const std::int32_t lang = r.Language(), T = m.T();
  Range top = at.statistics.offset(28, 0);
  PutText(top, lang, "方差分析", "ANOVA", true);
  const char* headZh[] = {"来源", "自由度", "平方和", "调整平方和", "均方", "F", "P"};
  const char* headEn[] = {"Source", "DF", "SS", "Adj SS", "MS", "F", "P"};
  for (std::int32_t c = 0; c < 7; ++c) PutText(top.offset(1, c), lang, headZh[c], headEn[c], false, true);
  const char* rowZh[] = {"区组", "主效应", "2阶因子", "3阶因子", "4阶及以上因子", "弯曲", "残差误差", "失拟", "纯误差", "总和"};
  const char* rowEn[] = {"Block", "Main Effects", "2-Way", "3-Way", "4-Way and up", "Curvature", "Residual Error",
                         "Lack of Fit", "Pure Error", "Total"};
  for (std::int32_t i = 0; i < 10; ++i) PutText(top.offset(2 + i, 0), lang, rowZh[i], rowEn[i], false, true);
  auto cell = [&](std::int32_t row, std::int32_t col) { return top.offset(2 + row, col); };  // row 0: Block
  const std::string names = RelRef(at.statistics.offset(8, 2).resize(1, T));
  const std::string sums = RelRef(at.statistics.offset(14, 2).resize(1, T));
  Range resDF = cell(6, 1), peDF = cell(8, 1), lofDF = cell(7, 1);

  // Rows tested against S: Block, the four effect orders, Curvature.
  auto shared = [&](std::int32_t row) {
    Range df = cell(row, 1), ss = cell(row, 2), adj = cell(row, 3), ms = cell(row, 4), f = cell(row, 5);
    adj.setFormula("=" + RelRef(ss));
    ms.setFormula("=IF(" + RelRef(df) + "=0,\"\"," + RelRef(adj) + "/" + AbsRef(df) + ")");
    f.setFormula("=IF(ISERROR(" + RelRef(ms) + "/S^2),\"\"," + RelRef(ms) + "/S^2)");
    const std::string p = "FDIST(" + RelRef(f) + "," + RelRef(df) + "," + AbsRef(resDF) + ")";
    cell(row, 6).setFormula("=IF(ISERROR(" + p + "),\"\"," + p + ")");
  };
  cell(0, 1).setFormula("=Blocks-1");
  // Block sum of squares: each run's block mean against the grand mean, one form for any count.
  cell(0, 2).setFormulaArray("=IF(" + RelRef(cell(0, 1)) +
                             "=0,\"\",SUMSQ(SUMIF(Block,Block,Y)/COUNTIF(Block,Block)-AVERAGE(Y)))");
  shared(0);
  for (std::int32_t k = 1; k <= 4; ++k) {
    const std::string order = (k == 4 ? ">=" : "=") + Num(k);
    cell(k, 1).setFormulaArray("=COUNT(IF(LEN(" + names + ")" + order + ",0,\"\"))");
    cell(k, 2).setFormulaArray("=SUM(N(LEN(" + names + ")" + order + ")*" + sums + ")");
    shared(k);
  }
  cell(5, 1).setFormulaArray("=IF(" + RelRef(at.anchor.offset(6, 1)) + ">0,1,0)");
  cell(5, 2).setFormulaArray("=IF(" + RelRef(cell(5, 1)) +
                             "=0,\"\",COUNTIF(CtPt,0)*COUNTIF(CtPt,1)/(COUNTIF(CtPt,0)+COUNTIF(CtPt,1))*(AVERAGE(IF("
                             "CtPt=0,Y,\"\"))-AVERAGE(IF(CtPt=1,Y,\"\")))^2)");
  shared(5);
  // Residual error.
  resDF.setFormula("=N-1-SUM(" + AbsRef(cell(0, 1).resize(6, 1)) + ")");
  cell(6, 2).setFormula("=IF(" + RelRef(resDF) + "=0,\"\",SUMSQ(Re))");
  cell(6, 3).setFormula("=" + RelRef(cell(6, 2)));
  // Pure error: the spread of the runs repeated at one setting in one block; lack of fit the rest.
  const std::string key = SettingKey(m, at);
  const std::string same = "((" + key + "=TRANSPOSE(" + key + "))*1)";
  peDF.setFormulaArray("=N-SUM(1/MMULT(" + same + ",CtPt*0+1))");
  cell(8, 2).setFormulaArray("=IF(" + RelRef(peDF) + "=0,\"\",SUMSQ(Y-MMULT(" + same + ",Y)/MMULT(" + same +
                             ",CtPt*0+1)))");
  lofDF.setFormula("=" + AbsRef(resDF) + "-" + AbsRef(peDF));
  cell(7, 2).setFormula("=IF(OR(" + RelRef(lofDF) + "=0," + AbsRef(peDF) + "=0),\"\"," + RelRef(cell(6, 2)) + "-" +
                        RelRef(cell(8, 2)) + ")");
  for (std::int32_t row : {7, 8}) {
    cell(row, 3).setFormula("=" + RelRef(cell(row, 2)));
    const std::string adj = RelRef(cell(row, 3));
    cell(row, 4).setFormula("=IF(" + adj + "=\"\",\"\"," + adj + "/" + AbsRef(cell(row, 1)) + ")");
  }
  const std::string lofF = RelRef(cell(7, 4)) + "/" + AbsRef(cell(8, 4));
  cell(7, 5).setFormula("=IF(ISERROR(" + lofF + "),\"\"," + lofF + ")");
  const std::string lofP = "FDIST(" + AbsRef(cell(7, 5)) + "," + RelRef(lofDF) + "," + AbsRef(peDF) + ")";
  cell(7, 6).setFormula("=IF(ISERROR(" + lofP + "),\"\"," + lofP + ")");
  cell(9, 1).setFormula("=N-1");
  cell(9, 2).setFormula("=DEVSQ(Y)");
  Dorn_Func::DrawTableGrid(top.offset(1, 0).resize(11, 7), true, true);
}

void WriteEffectPlotTables(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at) {
  using namespace Dorn_DOEFactorialTables_cpp;
  const std::int32_t lang = r.Language(), T = m.T();
  const Range& ST = at.statistics;
  PutText(ST.offset(41, 0), lang, "效应图", "Effect Plots", true);
  PutText(ST.offset(42, 0), lang, "排列图", "Pareto", true);
  PutText(ST.offset(43, 0), lang, "项", "Terms", false, true);
  // Without residual degrees of freedom (S empty) the terms are ranked by their absolute
  // effects against the margin of error (Lenth), otherwise by their t values.
  const std::string tRow = AbsRef(ST.offset(15, 2).resize(1, T)), eRow = AbsRef(ST.offset(11, 2).resize(1, T));
  const std::string ranked = "ABS(IF(S<>\"\"," + tRow + "," + eRow + "))";
  ST.offset(43, 1).setFormula(Dorn_Func::ByLang<std::string>(lang, "=IF(S<>\"\",\"T值\",\"效应\")",
                                                             "=IF(S<>\"\",\"T-Value\",\"Effect\")"));
  ST.offset(43, 1).setHorizontalAlignment(platform::xl::xlCenter);
  const std::string nameRow = Num(ST.offset(8, 0).row());
  Range first = ST.offset(44, 1), redLine = ST.offset(44 + T, 1);
  for (std::int32_t i = 1; i <= T; ++i) {
    Range v = ST.offset(43 + i, 1);
    v.setFormulaArray("=SMALL(" + ranked + "," + RowOf(i) + ")");
    ST.offset(43 + i, 0).setFormulaArray("=INDEX($" + nameRow + ":$" + nameRow + ",SMALL(IF(" + ranked + "=" +
                                         RelRef(v) + ",COLUMN(" + AbsRef(ST.offset(8, 2).resize(1, T)) +
                                         ")),COUNTIF(" + AbsRef(first) + ":" + RelRef(v) + "," + RelRef(v) + ")))");
  }
  MarkRed(first.resize(T, 1), sh::xlGreaterEqual, "=" + AbsRef(redLine));
  PutText(ST.offset(44 + T, 0), lang, "红线", "Red Line");
  redLine.setFormula("=IF(S<>\"\"," + AbsRef(ST.offset(25, 1)) + "," + AbsRef(ST.offset(26, 1)) + ")");
  // The red line again beside every term, in white: the chart's line across all bars.
  Range beside = first.offset(0, 1).resize(T, 1);
  beside.setFormula("=" + AbsRef(redLine));
  beside.font().setColor(sh::rgb(255, 255, 255));
  Dorn_Func::DrawTableGrid(ST.offset(43, 0).resize(T + 2, 2), true, true);

  PutText(ST.offset(42, 3), lang, "正态概率图", "Normal Probability Plot", true);
  const char* headZh[] = {"百分比", "效应", "正态化刻度", "Z值", "显著性"};
  const char* headEn[] = {"Percent", "Effect", "Normally Scaled", "Z-Value", "Significance"};
  for (std::int32_t c = 0; c < 5; ++c) PutText(ST.offset(43, 3 + c), lang, headZh[c], headEn[c], false, true);
  const std::string PF = AbsRef(ST.offset(44, 3)), PL = AbsRef(ST.offset(43 + T, 3));
  for (std::int32_t i = 1; i <= T; ++i) {
    ST.offset(43 + i, 3).setFormula("=(" + RowOf(i) + "-0.5)/Terms");
    ST.offset(43 + i, 4).setFormula("=SMALL(" + eRow + "," + RowOf(i) + ")");
    ST.offset(43 + i, 5).setFormula("=(" + PL + "-" + PF + ")/(NORMSINV(" + PL + ")-NORMSINV(" + PF + "))*(NORMSINV(" +
                                    RelRef(ST.offset(43 + i, 3)) + ")-NORMSINV(" + PF + "))+" + PF);
  }
  ST.offset(44, 3).resize(T, 1).setNumberFormat("0.00%");
  ST.offset(44, 5).resize(T, 1).setNumberFormat("0.00%");
  Range percent = ST.offset(44, 3).resize(T, 1), effects = ST.offset(44, 4).resize(T, 1);
  ST.offset(44, 6).resize(T, 1).setFormulaArray("=NORMSINV(" + AbsRef(percent) + ")");
  Range flags = ST.offset(44, 7).resize(T, 1);
  flags.setFormulaArray("=IF(S<>\"\",IF(HLOOKUP(" + AbsRef(effects) + "," + AbsRef(ST.offset(11, 2).resize(6, T)) +
                        ",6,FALSE)<Level,\"Y\",\"N\"),IF(ABS(" + AbsRef(effects) + ")>" + AbsRef(ST.offset(26, 1)) +
                        ",\"Y\",\"N\"))");
  flags.setHorizontalAlignment(platform::xl::xlCenter);
  MarkRed(flags, sh::xlEqual, "=\"Y\"");
  Dorn_Func::DrawTableGrid(ST.offset(43, 3).resize(T + 1, 5), true, true);
}

void WriteResidualPlotTables(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at,
                             std::int32_t residualType) {
  using namespace Dorn_DOEFactorialTables_cpp;
  const std::int32_t lang = r.Language(), N = m.runs, k = at.classes;
  const Range& RA = at.residual;
  PutText(RA, lang, "残差图", "Residual Plot", true);
  PutText(RA.offset(1, 0), lang, "残差类型", "Residual Type", true);
  const char* typesEn[] = {"1. Regular", "2. Standardized", "3. Deleted"};
  const char* typesZh[] = {"1、正规", "2、标准化", "3、删除后的"};
  const std::int32_t type = residualType == 1 || residualType == 2 ? residualType : 3;
  Range typeCell = RA.offset(1, 1);
  typeCell.setValue(Value(Dorn_Func::ByLang<std::string>(lang, typesZh[type - 1], typesEn[type - 1])));
  typeCell.validation().add(sh::xlValidateList, std::nullopt, std::nullopt,
                            Dorn_Func::ByLang<std::string>(lang, "1、正规,2、标准化,3、删除后的",
                                                           "1. Regular,2. Standardized,3. Deleted"));
  typeCell.interior().setColorIndex(Dorn_Func::InputCellColorIndex);
  Dorn_Func::DrawTableGrid(RA.offset(1, 0).resize(1, 2), true, true);
  PutText(RA.offset(1, 3), lang, "正态概率图", "Normal Probability Plot", true);
  PutText(RA.offset(1, 6), lang, "直方图", "Histogram", true);
  PutText(RA.offset(2, 0), lang, "运行序", "Runs");
  RA.offset(2, 1).setFormula("=MID(" + AbsRef(typeCell) + "," + Dorn_Func::ByLang<std::string>(lang, "3", "4") +
                             ",100)&\"" + Dorn_Func::ByLang<std::string>(lang, "残差", "Residual") + "\"");
  PutText(RA.offset(2, 2), lang, "残差按运行排序", "Sort Residual by Runs");
  PutText(RA.offset(2, 3), lang, "拟合值", "Fitted Value");
  PutText(RA.offset(2, 4), lang, "残差排序", "Sortted Residual");
  PutText(RA.offset(2, 5), lang, "Z值", "Z-Value");
  RA.offset(2, 0).resize(1, 6).setHorizontalAlignment(platform::xl::xlCenter);
  RA.offset(3, 0).resize(N, 1).setFormulaArray("=" + RelRef(at.anchor.offset(13, 1).resize(N, 1)));
  const std::string t = RelRef(typeCell);
  // Without residual degrees of freedom the fit is exact: no residual to plot or test.
  RA.offset(3, 1).resize(N, 1).setFormulaArray("=IF(" + AbsRef(at.residualDF()) + "=0,\"\",IF(LEFT(" + t +
                                               ",1)=\"1\",Re,IF(LEFT(" + t + ",1)=\"2\",StRe,DelRe)))");
  RA.offset(3, 3).resize(N, 1).setFormulaArray("=FitVal");
  const std::string byRun = AbsRef(RA.offset(2, 0).resize(N + 1, 2));
  RA.offset(3, 2).resize(N, 1).setFormula("=VLOOKUP(ROW(1:1)," + byRun + ",2,FALSE)");
  // The residuals there are, sorted, against the normal scores of their own count.
  RA.offset(3, 4).resize(N, 1).setFormula("=IF(ROW(1:1)>COUNT(ReAct),\"\",SMALL(ReAct,ROW(1:1)))");
  RA.offset(3, 5).resize(N, 1).setFormula("=IF(ROW(1:1)>COUNT(ReAct),\"\",NORMSINV((ROW(1:1)-0.5)/COUNT(ReAct)))");
  Dorn_Func::DrawTableGrid(RA.offset(2, 0).resize(N + 1, 6), true, true);

  const char* sumZh[] = {"最小值", "最大值", "区间个数", "区间宽度"};
  const char* sumEn[] = {"Minimum", "Maximum", "Intervals", "Width of Interval"};
  for (std::int32_t i = 0; i < 4; ++i) PutText(RA.offset(2 + i, 6), lang, sumZh[i], sumEn[i]);
  Range minimum = RA.offset(2, 7), maximum = RA.offset(3, 7), intervals = RA.offset(4, 7), width = RA.offset(5, 7);
  // No residuals, no range and no classes.
  const std::string none = "COUNT(ReAct)=0";
  minimum.setFormula("=IF(" + none + ",\"\",MIN(ReAct))");
  maximum.setFormula("=IF(" + none + ",\"\",MAX(ReAct))");
  Range(intervals).setValue(Value(double(k)));
  Range(intervals).interior().setColorIndex(Dorn_Func::InputCellColorIndex);
  Range(intervals).validation().add(sh::xlValidateList, std::nullopt, std::nullopt,
                                    Dorn_Func::MakeNumberList(k - 5 < 4 ? 4 : k - 5, k + 5 > 50 ? 50 : k + 5));
  width.setFormula("=IF(" + none + ",\"\",(" + RelRef(maximum) + "-" + RelRef(minimum) + "+1/10^5)/" +
                   RelRef(intervals) + ")");
  Dorn_Func::DrawTableGrid(RA.offset(2, 6).resize(4, 2), true, true);
  PutText(RA.offset(7, 6), lang, "计算表", "Calculation Table", true);
  PutText(RA.offset(8, 6), lang, "组下限", "Group Lower Limit", false, true);
  PutText(RA.offset(8, 7), lang, "组上限", "Group Upper Limit", false, true);
  PutText(RA.offset(8, 8), lang, "组中值", "Group Center", false, true);
  PutText(RA.offset(8, 9), lang, "频数", "Frequency");
  const std::string m_ = AbsRef(intervals), w = AbsRef(width);
  auto beyond = [&](std::int32_t i) { return "=IF(OR(" + RowOf(i) + ">" + m_ + "," + none + "),\"\","; };
  RA.offset(9, 6).setFormula(beyond(1) + "ROUND(" + AbsRef(minimum) + "-1/10^5/2,6))");
  for (std::int32_t i = 1; i <= k + 5; ++i) {
    Range row = RA.offset(8 + i, 6);
    if (i >= 2) row.setFormula(beyond(i) + "ROUND(" + RelRef(row.offset(-1, 0)) + "+" + w + ",6))");
    // The last class reaches past the largest residual whatever the rounding of its limits.
    row.offset(0, 1).setFormula(beyond(i) + "IF(" + RowOf(i) + "=" + m_ + ",ROUND(" + AbsRef(maximum) +
                                "+1/10^5,6),ROUND(" + RelRef(row) + "+" + w + ",6)))");
    row.offset(0, 2).setFormula(beyond(i) + "AVERAGE(" + AbsRef(row.resize(1, 2)) + "))");
    // The limits are ROUND results, of at most 15 significant digits, which their text keeps
    // exactly: the criteria compare with the limits themselves.
    row.offset(0, 3).setFormula(beyond(i) + "COUNTIF(ReAct,\">=\"&" + RelRef(row) + ")-COUNTIF(ReAct,\">=\"&" +
                                RelRef(row.offset(0, 1)) + "))");
  }
  Dorn_Func::DrawTableGrid(RA.offset(8, 6).resize(k + 6, 4), true, true);
}

}  // namespace Dorn_DOE
