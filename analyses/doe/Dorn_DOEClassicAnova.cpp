// The ANOVA table: each column of the orthogonal table by the sum of squares of its level
// means, tested against the pooled error of the blank columns, the repeats and the rest.
// While a measurement is missing the error is unknown, so no F, critical value, p or mark
// is shown; the mark compares the p value itself, the cell shows it to three decimals.

#include <string>

#include "analyses/doe/classic_doe_sheet.h"
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"

namespace Dorn_DOE {

using platform::formula::Value;
namespace sh = platform::sheet;

namespace Dorn_DOEClassicAnova_cpp {

// A column's source: the blank label while the column is marked blank in either language,
// its header otherwise.
std::string SourceFormula(const ClassicSheet& s, std::int32_t j) {
  const std::string M = Abs(s.blankMark(j));
  return "=If(Or(" + M + "=\"Yes\"," + M + "=\"是\")," + Abs(s.blankLabel()) + "," + Abs(s.header(j)) + ")";
}

// MS, F, F critical, p and mark of row `row`, tested against the Total Error's MSE and dfE.
void WriteTest(const ClassicSheet& s, std::int32_t row, bool test) {
  Range SS = s.at(row, 4), df = s.at(row, 5), MS = s.at(row, 6), F = s.at(row, 7), P = s.at(row, 9);
  const std::int32_t e = s.anovaTitle() + s.k + 5;
  const std::string MSE = Abs(s.at(e, 6)), dfE = Abs(s.at(e, 5)), LV = Abs(s.at(s.anovaTitle(), 5));
  MS.setFormula("=If(IsError(" + Rel(SS) + "/" + Rel(df) + "),\"\"," + Rel(SS) + "/" + Rel(df) + ")");
  if (!test) return;
  F.setFormula("=If(IsError(" + Rel(MS) + "/" + MSE + "),\"\"," + Rel(MS) + "/" + MSE + ")");
  const std::string finv = "FinV(" + LV + "," + Rel(df) + "," + dfE + ")";
  s.at(row, 8).setFormula("=If(Or(" + MSE + "=\"\",IsError(" + finv + ")),\"\",Round(" + finv + ",3))");
  const std::string fdist = "FDist(" + Rel(F) + "," + Rel(df) + "," + dfE + ")";
  P.setFormula("=If(IsError(" + fdist + "),\"\",Round(" + fdist + ",3))");
  Range mark = s.at(row, 10);
  mark.setFormula("=If(" + Rel(P) + "=\"\",\"\",If(" + fdist + "<=" + LV + ",\"*\",\"-\"))");
  mark.font().setColor(sh::rgb(255, 0, 0));
  mark.font().setBold(true);
  mark.font().setSize(Dorn_Func::ByLang(s.language, 12.0, 10.0));
  mark.setHorizontalAlignment(platform::xl::xlCenter);
}

}  // namespace Dorn_DOEClassicAnova_cpp

void WriteAnovaTable(const ClassicSheet& s) {
  using namespace Dorn_DOEClassicAnova_cpp;
  const std::int32_t k = s.k, RN = s.anovaTitle();
  s.at(RN, 3).setValue(Value(s.text("方差分析表", "ANOVA table")));
  s.at(RN, 3).font().setBold(true);
  s.at(RN, 4).setValue(Value(s.text("显著性水平", "Significant Level")));
  Range level = s.at(RN, 5);
  level.setValue(Value(s.alpha));
  level.validation().remove();
  level.validation().add(sh::xlValidateList, std::nullopt, std::nullopt, "0.01,0.05,0.1");
  s.area(RN, 4, 1, 2).font().setItalic(true);
  const char* headsZh[] = {"方差来源", "偏差平方和", "自由度", "均方", "F值", "F临界值", "p值", "显著性"};
  const char* headsEn[] = {"Source", "Sum of Square", "df", "Mean of SS", "F Value", "F Critical", "p Value",
                           "Significant"};
  for (std::int32_t c = 0; c < 8; ++c) s.at(RN + 1, 3 + c).setValue(Value(s.text(headsZh[c], headsEn[c])));
  s.area(RN + 1, 3, 1, 8).font().setBold(true);
  s.area(RN + 1, 3, 1, 8).setHorizontalAlignment(platform::xl::xlCenter);
  s.area(RN + 2, 3, k + 5, 1).setHorizontalAlignment(platform::xl::xlCenter);

  const std::string NC = Abs(s.trialsCell()), RC = Abs(s.repeatsCell());
  const std::int32_t G = s.rangeFirst();
  for (std::int32_t j = 1; j <= k; ++j) {
    const std::int32_t row = RN + 1 + j;
    const std::string L = Abs(s.levelCount(j));
    s.at(row, 3).setFormula(SourceFormula(s, j));
    s.at(row, 4).setFormula("=DevSq(" + Rel(s.area(G + s.m + 1, 3 + j, s.m, 1)) + ")*(" + NC + "*" + RC + "/" + L + ")");
    s.at(row, 5).setFormula("=" + L + "-1");
    WriteTest(s, row, true);
  }
  const std::int32_t blank = RN + k + 2, repeated = RN + k + 3, expe = RN + k + 4, error = RN + k + 5, total = RN + k + 6;
  const std::string SRC = Abs(s.sourceCells()), SSR = Abs(s.area(RN + 2, 4, k, 1)), DFR = Abs(s.area(RN + 2, 5, k, 1));
  const std::string D = Abs(s.mirrored()), V = Abs(s.runAverages());
  const struct {
    std::int32_t row;
    const char* zh;
    const char* en;
  } labels[] = {{blank, "空列误差", "Blank Error"},
                {repeated, "重复误差", "Repeated Error"},
                {expe, "试验误差", "Expe. Error"},
                {error, "总误差", "Total Error"},
                {total, "总和", "Total"}};
  for (const auto& l : labels) s.at(l.row, 3).setValue(Value(s.text(l.zh, l.en)));
  for (std::int32_t col : {4, 5}) {
    const std::string cells = col == 4 ? SSR : DFR;
    s.at(blank, col).setFormula("=SumIf(" + SRC + ",\"空列\"," + cells + ")+SumIf(" + SRC + ",\"Blank Column\"," + cells + ")");
  }
  const std::string repeats = "Sum((" + D + "-" + V + ")^2)";
  s.at(repeated, 4).setFormulaArray("=If(IsError(" + repeats + "),\"\"," + repeats + ")");
  s.at(repeated, 5).setFormula("=" + NC + "*(" + RC + "-1)");
  const std::string TSS = Abs(s.at(total, 4)), RSS = Abs(s.at(repeated, 4));
  const std::string rest = TSS + "-Sum(" + SSR + ")-" + RSS;
  s.at(expe, 4).setFormula("=If(IsError(" + rest + "),\"\"," + rest + ")");
  s.at(expe, 5).setFormula("=" + Abs(s.at(total, 5)) + "-Sum(" + DFR + ")-" + Abs(s.at(repeated, 5)));
  // The pooled error is known only while every part of it is.
  const std::string parts = Abs(s.area(blank, 4, 3, 1));
  s.at(error, 4).setFormula("=If(Count(" + parts + ")<3,\"\",Sum(" + parts + "))");
  s.at(error, 5).setFormula("=Sum(" + Abs(s.area(blank, 5, 3, 1)) + ")");
  const std::string spread = "Sum((" + D + "-Average(" + D + "))^2)";
  s.at(total, 4).setFormulaArray("=If(IsError(" + spread + "),\"\"," + spread + ")");
  s.at(total, 5).setFormula("=" + NC + "*" + RC + "-1");
  for (std::int32_t row : {blank, repeated, expe}) WriteTest(s, row, true);
  WriteTest(s, error, false);
  Dorn_Func::DrawTableGrid(s.area(RN + 1, 3, k + 6, 8), true, true);
}

}  // namespace Dorn_DOE
