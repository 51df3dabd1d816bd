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
using Dorn_Func::ArrayCell, Dorn_Func::FormulaCell, Dorn_Func::GridFrame, Dorn_Func::LabelCell, Dorn_Func::NameArea,
    Dorn_Func::ReportCell, Dorn_Func::ReportNames;
using Dorn_Func::kBold, Dorn_Func::kCentre;

// The setting of every run as one number: the level (lower, other, upper) of each factor of the
// design copy, and with `withBlock` its block before them. Runs of one setting are repeats.
std::string SettingKey(const FactorialModel& m, const FactorialLayout& at, bool withBlock) {
  const Range& A = at.anchor;
  ReportNames names;
  names.Text("Factors", std::to_string(m.factors));
  std::string key = withBlock ? names.Fill("(Block*3^{Factors}") : "(0";
  for (std::int32_t j = 1; j <= m.factors; ++j) {
    ReportNames factor(&names);
    factor.Cell("F", A.offset(13, 7 + j).resize(m.runs, 1));
    factor.Cell("Lower", A.offset(9, j));
    factor.Cell("Upper", A.offset(10, j));
    factor.Text("Power", std::to_string(j - 1));
    key += factor.Fill("+IF({F}={Lower},0,IF({F}={Upper},2,1))*3^{Power}");
  }
  return key + ")";
}

// The analysis of variance from its title: the sources tested against S (blocks, the four
// orders of effects, curvature), the residual error and its parts, and the total.
constexpr ReportCell kAnova[] = {
    LabelCell(0, 0, {"方差分析", "ANOVA"}, kBold),
    LabelCell(1, 0, {"来源", "Source"}, kCentre),
    LabelCell(1, 1, {"自由度", "DF"}, kCentre),
    LabelCell(1, 2, {"平方和", "SS"}, kCentre),
    LabelCell(1, 3, {"调整平方和", "Adj SS"}, kCentre),
    LabelCell(1, 4, {"均方", "MS"}, kCentre),
    LabelCell(1, 5, {"F", "F"}, kCentre),
    LabelCell(1, 6, {"P", "P"}, kCentre),
    LabelCell(2, 0, {"区组", "Block"}, kCentre),
    LabelCell(3, 0, {"主效应", "Main Effects"}, kCentre),
    LabelCell(4, 0, {"2阶因子", "2-Way"}, kCentre),
    LabelCell(5, 0, {"3阶因子", "3-Way"}, kCentre),
    LabelCell(6, 0, {"4阶及以上因子", "4-Way and up"}, kCentre),
    LabelCell(7, 0, {"弯曲", "Curvature"}, kCentre),
    LabelCell(8, 0, {"残差误差", "Residual Error"}, kCentre),
    LabelCell(9, 0, {"失拟", "Lack of Fit"}, kCentre),
    LabelCell(10, 0, {"纯误差", "Pure Error"}, kCentre),
    LabelCell(11, 0, {"总和", "Total"}, kCentre),
    // Block sum of squares: each run's block mean against the grand mean, one form for any count.
    FormulaCell(2, 1, "BlockDF", "=Blocks-1"),
    ArrayCell(2, 2, "", R"(=IF({~BlockDF}=0,"",SUMSQ(SUMIF(Block,Block,Y)/COUNTIF(Block,Block)-AVERAGE(Y))))"),
    ArrayCell(7, 1, "CurvatureDF", "=IF({~CtPts}>0,1,0)"),
    ArrayCell(7, 2, "",
              R"(=IF({~CurvatureDF}=0,"",COUNTIF(CtPt,0)*COUNTIF(CtPt,1)/(COUNTIF(CtPt,0)+COUNTIF(CtPt,1))*)"
              R"((AVERAGE(IF(CtPt=0,Y,""))-AVERAGE(IF(CtPt=1,Y,"")))^2))"),
    // Residual error.
    FormulaCell(8, 1, "ResDF", "=N-1-SUM({TestedDF})"),
    FormulaCell(8, 2, "ResSS", R"(=IF({~ResDF}=0,"",SUMSQ(Re)))"),
    // Pure error: the spread of the runs repeated at one setting ({Same}) once the blocks' means
    // are taken out, the residual of blocks and settings together,
    //   (I - P_S)(I - P_B) y  with  N - Blocks + sum over runs of (n_bs / n_b - 1) / n_s
    // degrees of freedom, exact where the two averages commute; where they do not, {Same} keeps
    // the block in the setting and the spread is that within a block's repeats. Lack of fit is
    // the rest of the residual error, shown only where there is pure error to test it against.
    ArrayCell(10, 1, "PEDF",
              "=ROUND(N-Blocks+SUM((MMULT({Same}*(Block=TRANSPOSE(Block)),CtPt*0+1)/COUNTIF(Block,Block)-1)/"
              "MMULT({Same},CtPt*0+1)),0)"),
    ArrayCell(10, 2, "PESS",
              R"(=IF({~PEDF}=0,"",SUMSQ({Z}-MMULT({Same},{Z})/MMULT({Same},CtPt*0+1))))"),
    FormulaCell(9, 1, "LofDF", R"(=IF(AND({PEDF}=0,{ResDF}>0),"",{ResDF}-{PEDF}))"),
    FormulaCell(9, 2, "LofSS", R"(=IF(OR({PEDF}=0,{~LofDF}=0),"",{~ResSS}-{~PESS}))"),
    FormulaCell(9, 4, "LofMS", R"(=IF({~LofAdj}="","",{~LofAdj}/{LofDF}))"),
    FormulaCell(10, 4, "PEMS", R"(=IF({~PEAdj}="","",{~PEAdj}/{PEDF}))"),
    FormulaCell(9, 5, "LofF", R"(=IF(ISERROR({~LofMS}/{PEMS}),"",{~LofMS}/{PEMS}))"),
    FormulaCell(9, 6, "", R"(=IF(ISERROR(FDIST({LofF},{~LofDF},{PEDF})),"",FDIST({LofF},{~LofDF},{PEDF})))"),
    FormulaCell(11, 1, "", "=N-1"),
    FormulaCell(11, 2, "", "=DEVSQ(Y)"),
    GridFrame(1, 0, 11, 7),
};

// The adjusted sums of squares of the residual error and its parts, as they stand: written
// after the tested sources', down the column.
constexpr ReportCell kErrorAdj[] = {
    FormulaCell(8, 3, "", "={~ResSS}"),
    FormulaCell(9, 3, "LofAdj", "={~LofSS}"),
    FormulaCell(10, 3, "PEAdj", "={~PESS}"),
};

// The effects of one order: their degrees of freedom and sum of squares by the lengths of the
// terms' names.
constexpr ReportCell kOrder[] = {
    ArrayCell(0, 1, "", R"(=COUNT(IF(LEN({~Names}){Order},0,"")))"),
    ArrayCell(0, 2, "", "=SUM(N(LEN({~Names}){Order})*{~Sums})"),
};

// A source tested against S: its adjusted sum of squares, mean square, F and p value.
constexpr ReportCell kTested[] = {
    NameArea(0, 1, 1, 1, "DF"),
    NameArea(0, 2, 1, 1, "SS"),
    FormulaCell(0, 3, "Adj", "={~SS}"),
    FormulaCell(0, 4, "MS", R"(=IF({~DF}=0,"",{~Adj}/{DF}))"),
    FormulaCell(0, 5, "F", R"(=IF(ISERROR({~MS}/S^2),"",{~MS}/S^2))"),
    FormulaCell(0, 6, "", R"(=IF(ISERROR(FDIST({~F},{~DF},{ResDF})),"",FDIST({~F},{~DF},{ResDF})))"),
};

}  // namespace Dorn_DOEFactorialTables_cpp

void WriteFactorialAnova(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at) {
  using namespace Dorn_DOEFactorialTables_cpp;
  const std::int32_t lang = r.Language(), T = m.T();
  const Range top = at.statistics.offset(28, 0);
  ReportNames names;
  names.Cell("Names", at.statistics.offset(8, 2).resize(1, T));
  names.Cell("Sums", at.statistics.offset(14, 2).resize(1, T));
  names.Cell("CtPts", at.anchor.offset(6, 1));
  names.Cell("TestedDF", top.offset(2, 1).resize(6, 1));
  ReportNames keyed(&names);
  keyed.Text("Key", SettingKey(m, at, !m.acrossBlocks));
  names.Text("Same", keyed.Fill("(({Key}=TRANSPOSE({Key}))*1)"));
  names.Text("Z", "(Y-SUMIF(Block,Block,Y)/COUNTIF(Block,Block))");
  names.Place(kErrorAdj, top);
  Dorn_Func::WriteCells(kAnova, top, names, lang);
  Dorn_Func::WriteRepeated(kOrder, top.offset(3, 0),
                           {.count = 4,
                            .bind = [](std::int32_t i,
                                       ReportNames& row) { row.Text("Order", (i == 3 ? ">=" : "=") + std::to_string(i + 1)); }},
                           names, lang);
  Dorn_Func::WriteRepeated(kTested, top.offset(2, 0), {.count = 6}, names, lang);
  Dorn_Func::WriteCells(kErrorAdj, top, names, lang);
}

void WriteEffectPlotTables(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at) {
  using namespace Dorn_DOEFactorialTables_cpp;
  using namespace Dorn_Func;
  const std::int32_t lang = r.Language(), T = m.T();
  const Range& ST = at.statistics;
  // Without residual degrees of freedom (S empty) the terms are ranked by their absolute
  // effects against the margin of error (Lenth), otherwise by their t values.
  const ReportCell cells[] = {
      LabelCell(41, 0, {"效应图", "Effect Plots"}, kBold),
      LabelCell(42, 0, {"排列图", "Pareto"}, kBold),
      LabelCell(43, 0, {"项", "Terms"}, kCentre),
      FormulaCell(43, 1, "", {R"(=IF(S<>"","T值","效应"))", R"(=IF(S<>"","T-Value","Effect"))"}, kCentre),
      LabelCell(44 + T, 0, {"红线", "Red Line"}),
      FormulaCell(44 + T, 1, "RedLine", R"(=IF(S<>"",{TLimit},{Margin}))"),
      GridFrame(43, 0, T + 2, 2),
      LabelCell(42, 3, {"正态概率图", "Normal Probability Plot"}, kBold),
      LabelCell(43, 3, {"百分比", "Percent"}, kCentre),
      LabelCell(43, 4, {"效应", "Effect"}, kCentre),
      LabelCell(43, 5, {"正态化刻度", "Normally Scaled"}, kCentre),
      LabelCell(43, 6, {"Z值", "Z-Value"}, kCentre),
      LabelCell(43, 7, {"显著性", "Significance"}, kCentre),
      ArrayCell(44, 6, "", "=NORMSINV({Percents})", kPlain, T),
      ArrayCell(44, 7, "Flags",
                R"(=IF(S<>"",IF(HLOOKUP({Effects},{EffectTable},6,FALSE)<Level,"Y","N"),IF(ABS({Effects})>{Margin},"Y","N")))",
                kCentre, T),
      GridFrame(43, 3, T + 1, 5),
  };
  // A term of the Pareto table: its ranked value and its name, the first not yet listed of
  // its value.
  static constexpr ReportCell kParetoRow[] = {
      ArrayCell(0, 1, "V", R"(=SMALL(ABS(IF(S<>"",{TRow},{ERow})),ROW({i}:{i})))"),
      ArrayCell(0, 0, "",
                R"(=INDEX({NameRow},SMALL(IF(ABS(IF(S<>"",{TRow},{ERow}))={~V},COLUMN({Names})),)"
                R"(COUNTIF({First}:{~V},{~V}))))"),
  };
  // The red line again beside every term, in white: the chart's line across all bars.
  static constexpr ReportCell kRedLine[] = {FormulaCell(0, 0, "", "={RedLine}", kWhiteFont)};
  // A term of the normal probability plot: its percent, its effect and its normally scaled
  // percent.
  static constexpr ReportCell kNormalRow[] = {
      FormulaCell(0, 0, "Percent", "=(ROW({i}:{i})-0.5)/Terms", kPercent),
      FormulaCell(0, 1, "", "=SMALL({ERow},ROW({i}:{i}))"),
      FormulaCell(0, 2, "",
                  "=({PL}-{PF})/(NORMSINV({PL})-NORMSINV({PF}))*(NORMSINV({~Percent})-NORMSINV({PF}))+{PF}",
                  kPercent),
  };
  ReportNames names;
  names.Cell("TRow", ST.offset(15, 2).resize(1, T));
  names.Cell("ERow", ST.offset(11, 2).resize(1, T));
  names.Cell("NameRow", ST.offset(8, 0).entireRow());
  names.Cell("Names", ST.offset(8, 2).resize(1, T));
  names.Cell("First", ST.offset(44, 1));
  names.Cell("TLimit", ST.offset(25, 1));
  names.Cell("Margin", ST.offset(26, 1));
  names.Cell("Percents", ST.offset(44, 3).resize(T, 1));
  names.Cell("Effects", ST.offset(44, 4).resize(T, 1));
  names.Cell("EffectTable", ST.offset(11, 2).resize(6, T));
  names.Cell("PF", ST.offset(44, 3));
  names.Cell("PL", ST.offset(43 + T, 3));
  WriteCells(cells, ST, names, lang);
  WriteRepeated(kParetoRow, ST.offset(44, 0), {.count = T}, names, lang);
  MarkRed(ST.offset(44, 1).resize(T, 1), sh::xlGreaterEqual, names.Fill("={RedLine}"));
  WriteRepeated(kRedLine, ST.offset(44, 2), {.count = T, .filled = true}, names, lang);
  WriteRepeated(kNormalRow, ST.offset(44, 3), {.count = T}, names, lang);
  MarkRed(names.Cells("Flags"), sh::xlEqual, R"(="Y")");
}

void WriteResidualPlotTables(Dorn_Func::Report& r, const FactorialModel& m, const FactorialLayout& at,
                             std::int32_t residualType) {
  using namespace Dorn_DOEFactorialTables_cpp;
  using namespace Dorn_Func;
  const std::int32_t lang = r.Language(), N = m.runs, k = at.classes;
  const Range& RA = at.residual;
  constexpr Bilingual kTypes[] = {{"1、正规", "1. Regular"}, {"2、标准化", "2. Standardized"}, {"3、删除后的", "3. Deleted"}};
  const std::int32_t type = residualType == 1 || residualType == 2 ? residualType : 3;
  const std::string classChoices = MakeNumberList(k - 5 < 4 ? 4 : k - 5, k + 5 > 50 ? 50 : k + 5);
  const ReportCell cells[] = {
      LabelCell(0, 0, {"残差图", "Residual Plot"}, kBold),
      LabelCell(1, 0, {"残差类型", "Residual Type"}, kBold),
      {1, 1, CellKind::Label, "Type", kTypes[type - 1], kPlain,
       Rule{sh::xlValidateList, 0, ByLang<std::string_view>(lang, "1、正规,2、标准化,3、删除后的",
                                                            "1. Regular,2. Standardized,3. Deleted")}},
      InputCell(1, 1, {}),
      GridFrame(1, 0, 1, 2),
      LabelCell(1, 3, {"正态概率图", "Normal Probability Plot"}, kBold),
      LabelCell(1, 6, {"直方图", "Histogram"}, kBold),
      // The residuals by run and sorted against their normal scores.
      LabelCell(2, 0, {"运行序", "Runs"}),
      FormulaCell(2, 1, "", {R"(=MID({Type},3,100)&"残差")", R"(=MID({Type},4,100)&"Residual")"}),
      LabelCell(2, 2, {"残差按运行排序", "Sort Residual by Runs"}),
      LabelCell(2, 3, {"拟合值", "Fitted Value"}),
      LabelCell(2, 4, {"残差排序", "Sortted Residual"}),
      LabelCell(2, 5, {"Z值", "Z-Value"}),
      StyleArea(2, 0, 1, 6, kCentre),
      ArrayCell(3, 0, "", "={~RunOrder}", kPlain, N),
      // Without residual degrees of freedom the fit is exact: no residual to plot or test.
      ArrayCell(3, 1, "", R"(=IF({ResidualDF}=0,"",IF(LEFT({~Type},1)="1",Re,IF(LEFT({~Type},1)="2",StRe,DelRe))))",
                kPlain, N),
      ArrayCell(3, 3, "", "=FitVal", kPlain, N),
      GridFrame(2, 0, N + 1, 6),
      // The histogram's classes over the residuals there are; no residuals, no classes.
      LabelCell(2, 6, {"最小值", "Minimum"}),
      LabelCell(3, 6, {"最大值", "Maximum"}),
      LabelCell(4, 6, {"区间个数", "Intervals"}),
      LabelCell(5, 6, {"区间宽度", "Width of Interval"}),
      FormulaCell(2, 7, "Min", R"(=IF(COUNT(ReAct)=0,"",MIN(ReAct)))"),
      FormulaCell(3, 7, "Max", R"(=IF(COUNT(ReAct)=0,"",MAX(ReAct)))"),
      {4, 7, CellKind::Input, "Intervals", {}, kPlain, Rule{sh::xlValidateList, 0, classChoices}},
      FormulaCell(5, 7, "Width", R"(=IF(COUNT(ReAct)=0,"",({~Max}-{~Min}+1/10^5)/{~Intervals}))"),
      GridFrame(2, 6, 4, 2),
      LabelCell(7, 6, {"计算表", "Calculation Table"}, kBold),
      LabelCell(8, 6, {"组下限", "Group Lower Limit"}, kCentre),
      LabelCell(8, 7, {"组上限", "Group Upper Limit"}, kCentre),
      LabelCell(8, 8, {"组中值", "Group Center"}, kCentre),
      LabelCell(8, 9, {"频数", "Frequency"}),
      FormulaCell(9, 6, "", R"(=IF(OR(ROW(1:1)>{Intervals},COUNT(ReAct)=0),"",ROUND({Min}-1/10^5/2,6)))"),
      GridFrame(8, 6, k + 6, 4),
  };
  // The residuals by run and sorted, a formula over all runs.
  static constexpr ReportCell kRunRows[] = {
      FormulaCell(0, 2, "", "=VLOOKUP(ROW(1:1),{ByRun},2,FALSE)"),
      FormulaCell(0, 4, "", R"(=IF(ROW(1:1)>COUNT(ReAct),"",SMALL(ReAct,ROW(1:1))))"),
      FormulaCell(0, 5, "", R"(=IF(ROW(1:1)>COUNT(ReAct),"",NORMSINV((ROW(1:1)-0.5)/COUNT(ReAct))))"),
  };
  // A class's limits, centre and count; the class of the last interval reaches past the largest
  // residual whatever the rounding of its limits. The limits are ROUND results, of at most 15
  // significant digits, which their text keeps exactly: the criteria compare with the limits
  // themselves. The centre of two limits of 6 decimals has 7, to which it is rounded so that
  // the sum's round-off does not show.
  static constexpr ReportCell kClass[] = {
      FormulaCell(0, 1, "Upper",
                  R"(=IF(OR(ROW({Row}:{Row})>{Intervals},COUNT(ReAct)=0),"",IF(ROW({Row}:{Row})={Intervals},)"
                  R"(ROUND({Max}+1/10^5,6),ROUND({~Lower}+{Width},6))))"),
      FormulaCell(0, 2, "", R"(=IF(OR(ROW({Row}:{Row})>{Intervals},COUNT(ReAct)=0),"",ROUND(AVERAGE({Limits}),7)))"),
      FormulaCell(0, 3, "",
                  R"(=IF(OR(ROW({Row}:{Row})>{Intervals},COUNT(ReAct)=0),"",)"
                  R"(COUNTIF(ReAct,">="&{~Lower})-COUNTIF(ReAct,">="&{~Upper})))"),
  };
  static constexpr ReportCell kNextLower[] = {
      FormulaCell(0, 0, "", R"(=IF(OR(ROW({Row}:{Row})>{Intervals},COUNT(ReAct)=0),"",ROUND({~Lower}+{Width},6)))"),
  };
  ReportNames names;
  names.Cell("RunOrder", at.anchor.offset(13, 1).resize(N, 1));
  names.Cell("ResidualDF", at.residualDF());
  names.Cell("ByRun", RA.offset(2, 0).resize(N + 1, 2));
  WriteCells(cells, RA, names, lang);
  RA.offset(4, 7).setValue(Value(double(k)));
  WriteRepeated(kRunRows, RA.offset(3, 0), {.count = N, .filled = true}, names, lang);
  for (std::int32_t i = 1; i <= k + 5; ++i) {
    Range lower = RA.offset(8 + i, 6);
    ReportNames row(&names);
    row.Text("Row", std::to_string(i));
    row.Cell("Limits", lower.resize(1, 2));
    if (i >= 2) {
      row.Cell("Lower", lower.offset(-1, 0));
      WriteCells(kNextLower, lower, row, lang);
    }
    ReportNames limits(&row);
    limits.Cell("Lower", lower);
    WriteCells(kClass, lower, limits, lang);
  }
}

}  // namespace Dorn_DOE
