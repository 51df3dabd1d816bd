// The attribute agreement report: every statistic a live formula over the data block, written
// right of it from row 3 in one column of tables. Counts are array formulas of products of
// comparisons, (B6:D55=0)*(E6:G55=1), over the N x T decisions of two appraisers or of one
// appraiser against the reference; an empty decision compares equal to 0. Kappa is Cohen's,
// (Po - Pe) / (1 - Pe) with Pe from the expected counts of independent raters; the scores'
// bounds are the exact (Clopper-Pearson) binomial interval, BETAINV(1 - a/2; M + 1, n - M)
// above and 1 - BETAINV(1 - a/2; n - M + 1, M) below, taken as 1 and 0 where M = n and M = 0
// (the Beta law there has a zero shape and the host would show #NUM!).

#include <string>
#include <vector>

#include "analyses/msa/Dorn_MSAAttribute.h"
#include "analyses/msa/Dorn_MSAStudy.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_MSA {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

std::string Rel(const Range& r) { return LocalRef(r, RefForm::A1Relative); }

class AttributeReport {
 public:
  AttributeReport(sh::Worksheet& ws, const AttributeLayout& L, const Range& anchor, std::int32_t lang)
      : ws_(ws), L_(L), at_(anchor), lang_(lang) {}

  void PairBlocks();
  void KappaTable();
  void ReferenceBlocks();
  void Effectiveness(double Level);
  void SystemScores();
  void Rates();

 private:
  // Cell (r, c) from `from`, and the block of `rows` x `cols` there.
  static Range Cell(const Range& from, std::int32_t r, std::int32_t c) { return from.offset(r, c); }
  static Range Block(const Range& from, std::int32_t r, std::int32_t c, std::int32_t rows, std::int32_t cols) {
    return from.offset(r, c).resize(rows, cols);
  }
  void Text(const Range& cell, Bilingual text) const { Range(cell).setValue(Value(std::string(text.in(lang_)))); }
  static void Same(const Range& cell, const std::string& both) { Range(cell).setValue(Value(both)); }
  static void Number(const Range& cell, double v) { Range(cell).setValue(Value(v)); }
  static void Formula(const Range& cell, const std::string& f) { Range(cell).setFormula(f); }
  static void ArrayFormula(const Range& cell, const std::string& f) { Range(cell).setFormulaArray(f); }
  static void Centre(const Range& r) { r.setHorizontalAlignment(sh::xlCenter); }
  static void Mark(const Range& r) {
    r.setHorizontalAlignment(sh::xlCenter);
    r.font().setBold(true);
    r.font().setColor(sh::rgb(255, 0, 0));
  }

  // Appraiser a's decision block, trial column (a, t), the reference and the code columns.
  Range Decisions(std::int32_t a) const { return ws_.cells(6, 2 + (a - 1) * L_.T).resize(L_.N, L_.T); }
  Range Trial(std::int32_t a, std::int32_t t) const { return ws_.cells(6, 1 + (a - 1) * L_.T + t).resize(L_.N, 1); }
  Range Reference() const { return ws_.cells(6, L_.T * L_.A + 2).resize(L_.N, 1); }
  Range Codes() const { return ws_.cells(6, L_.T * L_.A + 4).resize(L_.N, 1); }

  // The judgement of a kappa, a rate's verdicts, and the bound labels over the level cell.
  std::string Grade(const Range& value) const;
  std::string BoundLabel(bool upper) const;
  // Score, upper and lower bound of M parts matched out of n, at rows `score` - 1 .. + 1.
  void Bounds(const Range& upper, const std::string& M, const std::string& n) const;

  sh::Worksheet& ws_;
  const AttributeLayout& L_;
  Range at_;
  std::int32_t lang_;
  std::vector<std::vector<std::string>> kappaCells_;  // (i, j), i < j: the pair's kappa cell
  std::vector<std::string> po_, pe_;                  // of each reference block
  std::string level_;                                 // the level cell, absolute
};

std::string AttributeReport::Grade(const Range& value) const {
  const std::string V = Rel(value);
  return ByLang<std::string>(lang_,
                             "=If(" + V + "=\"-\",\"-\",If(" + V + ">=75%,\"很好\",If(" + V + ">=40%,\"一般\",\"差\")))",
                             "=If(" + V + "=\"-\",\"-\",If(" + V + ">=75%,\"Excellent\",IF(" + V +
                                 ">=40%,\"So-so\",\"Poor\")))");
}

// "95% UCI" at a level of 0.05, "90% UCI" at 0.10: the label follows the level cell.
std::string AttributeReport::BoundLabel(bool upper) const {
  const std::string share = "=Round((1-" + level_ + ")*100,10)&\"%";
  if (upper) return ByLang<std::string>(lang_, share + "置信上限\"", share + " UCI\"");
  return ByLang<std::string>(lang_, share + "置信下限\"", share + " LCI\"");
}

void AttributeReport::Bounds(const Range& upper, const std::string& M, const std::string& n) const {
  Formula(upper, "=If(" + M + "=" + n + ",1,BetaInv(1-" + level_ + "/2," + M + "+1," + n + "-" + M + "))");
  Formula(upper.offset(1, 0), "=" + M + "/" + n);
  Formula(upper.offset(2, 0), "=If(" + M + "=0,0,1-BetaInv(1-" + level_ + "/2," + n + "-" + M + "+1," + M + "))");
  upper.resize(3, 1).setNumberFormat("0.00%");
}

void AttributeReport::PairBlocks() {
  const std::int32_t A = L_.A;
  kappaCells_.assign(A + 1, std::vector<std::string>(A + 1));
  std::int32_t k = 0;
  for (std::int32_t i = 1; i <= A; ++i)
    for (std::int32_t j = i + 1; j <= A; ++j, ++k) {
      const Range b = at_.offset(11 * k, 0);
      auto C = [&](std::int32_t r, std::int32_t c) { return Rel(Cell(b, r, c)); };
      const std::string I = AppraiserLetter(i), J = AppraiserLetter(j);
      // The leading apostrophe is the host's text prefix: the cell shows A*B Crosstabulation.
      Text(Cell(b, 0, 0), {I + "与" + J + "交叉表", "'" + I + "*" + J + " Crosstabulation"});
      Cell(b, 0, 0).font().setBold(true);

      Same(Cell(b, 3, 0), I);
      Text(Cell(b, 7, 0), {"总计", "Total"});
      Number(Cell(b, 3, 1), 0);
      Centre(Cell(b, 3, 1));
      Number(Cell(b, 5, 1), 1);
      Centre(Cell(b, 5, 1));
      for (std::int32_t r : {3, 5, 7}) {
        Text(Cell(b, r, 2), {"计算", "Count"});
        Text(Cell(b, r + 1, 2), {"期望的计算", "Expected Count"});
      }

      Same(Cell(b, 1, 4), J);
      Block(b, 1, 4, 1, 2).merge();
      Number(Cell(b, 2, 4), 0);
      Centre(Block(b, 1, 4, 2, 1));
      Number(Cell(b, 2, 5), 1);
      Centre(Cell(b, 2, 5));
      Text(Cell(b, 1, 6), {"总计", "Total"});
      Block(b, 1, 6, 2, 1).merge();
      Centre(Cell(b, 1, 6));
      Cell(b, 1, 6).setVerticalAlignment(sh::xlCenter);

      DrawTableGrid(Block(b, 1, 0, 2, 4), false, false);
      DrawTableGrid(Block(b, 1, 4, 2, 3), true, true);
      DrawTableGrid(Block(b, 3, 0, 4, 4), false, false);
      Block(b, 4, 1, 2, 3).borders(sh::xlInsideHorizontal).setLineStyle(sh::xlContinuous);
      DrawTableGrid(Block(b, 7, 0, 2, 4), false, false);
      for (std::int32_t c = 4; c <= 6; ++c)
        for (std::int32_t r : {3, 5, 7}) DrawTableGrid(Block(b, r, c, 2, 1), false, false);

      const std::string Bi = Rel(Decisions(i)), Bj = Rel(Decisions(j));
      auto count = [&](const char* x, const char* y) { return "=Sum((" + Bi + "=" + x + ")*(" + Bj + "=" + y + "))"; };
      ArrayFormula(Cell(b, 3, 4), count("0", "0"));
      ArrayFormula(Cell(b, 3, 5), count("0", "1"));
      Formula(Cell(b, 3, 6), "=" + C(3, 4) + "+" + C(3, 5));
      Formula(Cell(b, 4, 4), "=" + C(3, 6) + "*" + C(7, 4) + "/" + C(7, 6));
      Formula(Cell(b, 4, 5), "=" + C(3, 6) + "*" + C(7, 5) + "/" + C(7, 6));
      Formula(Cell(b, 4, 6), "=" + C(4, 4) + "+" + C(4, 5));
      ArrayFormula(Cell(b, 5, 4), count("1", "0"));
      ArrayFormula(Cell(b, 5, 5), count("1", "1"));
      Formula(Cell(b, 5, 6), "=" + C(5, 4) + "+" + C(5, 5));
      Formula(Cell(b, 6, 4), "=" + C(5, 6) + "*" + C(7, 4) + "/" + C(7, 6));
      Formula(Cell(b, 6, 5), "=" + C(5, 6) + "*" + C(7, 5) + "/" + C(7, 6));
      Formula(Cell(b, 6, 6), "=" + C(6, 4) + "+" + C(6, 5));
      Formula(Cell(b, 7, 4), "=" + C(5, 4) + "+" + C(3, 4));
      Formula(Cell(b, 7, 5), "=" + C(5, 5) + "+" + C(3, 5));
      Formula(Cell(b, 7, 6), "=" + C(7, 4) + "+" + C(7, 5));
      Formula(Cell(b, 8, 4), "=" + C(6, 4) + "+" + C(4, 4));
      Formula(Cell(b, 8, 5), "=" + C(6, 5) + "+" + C(4, 5));
      Formula(Cell(b, 8, 6), "=" + C(8, 4) + "+" + C(8, 5));

      const std::pair<const char*, std::string> po[] = {
          {"Po=", "=(" + C(3, 4) + "+" + C(5, 5) + ")/" + C(7, 6)},
          {"Pe=", "=(" + C(4, 4) + "+" + C(6, 5) + ")/" + C(8, 6)},
          {"kappa=", "=(" + C(9, 1) + "-" + C(9, 3) + ")/(1-" + C(9, 3) + ")"}};
      for (std::int32_t n = 0; n < 3; ++n) {
        Same(Cell(b, 9, 2 * n), po[n].first);
        Cell(b, 9, 2 * n).setHorizontalAlignment(sh::xlRight);
        Formula(Cell(b, 9, 2 * n + 1), po[n].second);
        Cell(b, 9, 2 * n + 1).setHorizontalAlignment(sh::xlLeft);
      }
      kappaCells_[i][j] = C(9, 5);
    }
}

void AttributeReport::KappaTable() {
  const std::int32_t A = L_.A;
  const Range k = at_.offset(L_.KappaRow(), 0);
  Same(k, "Kappa");
  const Range table = Block(k, 0, 0, A + 1, 2 * A + 1);
  Centre(table);
  DrawTableGrid(table, true, true);
  k.borders(sh::xlEdgeTop).setLineStyle(sh::xlLineStyleNone);
  k.borders(sh::xlEdgeLeft).setLineStyle(sh::xlLineStyleNone);
  for (std::int32_t a = 1; a <= A; ++a) {
    Same(Cell(k, a, 0), AppraiserLetter(a));
    Same(Cell(k, 0, 2 * a - 1), AppraiserLetter(a));
    Block(k, 0, 2 * a - 1, 1, 2).merge();
    for (std::int32_t b = 1; b <= A; ++b) {
      const Range value = Cell(k, a, 2 * b - 1);
      if (a == b) Same(value, "-");
      else Formula(value, "=" + kappaCells_[std::min(a, b)][std::max(a, b)]);
      Formula(value.offset(0, 1), Grade(value));
      Mark(value.offset(0, 1));
    }
  }
}

void AttributeReport::ReferenceBlocks() {
  const std::int32_t T = L_.T, A = L_.A;
  const Range form = at_.resize(10, 7);
  const std::string R = Rel(Reference());
  for (std::int32_t a = 1; a <= A; ++a) {
    const Range b = at_.offset(L_.ReferenceRow() + 11 * (a - 1), 0);
    auto C = [&](std::int32_t r, std::int32_t c) { return Rel(Cell(b, r, c)); };
    form.copy(b);
    const std::string I = AppraiserLetter(a);
    Text(Cell(b, 0, 0), {I + "与基准判断交叉表", I + " * REF Crosstabulation"});
    Same(Cell(b, 3, 0), I);
    Text(Cell(b, 0, 3), {"Pr(不合格 | 判不合格)=", "Pr(bad | called bad)="});
    Cell(b, 0, 3).setHorizontalAlignment(sh::xlRight);
    // Bayes' rule with the share of bad parts 2 Phi(-3).
    Formula(Cell(b, 0, 4), "=((" + C(3, 4) + "/" + C(7, 4) + ")*NORMSDIST(-3)*2)/((" + C(3, 4) + "/" + C(7, 4) +
                               ")*NORMSDIST(-3)*2+" + C(3, 5) + "/" + C(7, 5) + "*(1-NORMSDIST(-3)*2))");
    Cell(b, 0, 4).setHorizontalAlignment(sh::xlLeft);
    Text(Cell(b, 1, 4), {"基准", "Ref"});
    std::string counts[4];
    const char* pieces[4][2] = {{"=0)*(", "=0))+"}, {"=0)*(", "=1))+"}, {"=1)*(", "=0))+"}, {"=1)*(", "=1))+"}};
    for (std::int32_t t = 1; t <= T; ++t)
      for (std::int32_t n = 0; n < 4; ++n) counts[n] += "Sum((" + Rel(Trial(a, t)) + pieces[n][0] + R + pieces[n][1];
    for (std::string& c : counts) c.pop_back();
    ArrayFormula(Cell(b, 3, 4), "=" + counts[0]);
    ArrayFormula(Cell(b, 3, 5), "=" + counts[1]);
    ArrayFormula(Cell(b, 5, 4), "=" + counts[2]);
    ArrayFormula(Cell(b, 5, 5), "=" + counts[3]);
    po_.push_back(C(9, 1));
    pe_.push_back(C(9, 3));
  }

  // The kappa of each appraiser against the reference, graded as the Kappa table grades.
  const std::int32_t columns = 2 * A + 1;
  const Range e = at_.offset(L_.EffectivenessRow(), 0);
  at_.offset(L_.KappaRow(), 0).resize(2, columns).copy(e);
  Same(e, "");
  Same(Cell(e, 1, 0), "Kappa");
  for (std::int32_t a = 1; a <= A; ++a)
    Formula(Cell(e, 1, 2 * a - 1), "=(" + po_[a - 1] + "-" + pe_[a - 1] + ")/(1-" + pe_[a - 1] + ")");
  Block(e, 1, 0, 1, columns).interior().setColor(sh::rgb(255, 255, 0));
}

void AttributeReport::Effectiveness(double Level) {
  const std::int32_t T = L_.T, A = L_.A;
  const Range e = at_.offset(L_.EffectivenessRow(), 0);
  const std::string R = Rel(Reference());
  Text(Cell(e, 3, 1), {"显著性水平=", "Significant Level="});
  Cell(e, 3, 1).setHorizontalAlignment(sh::xlRight);
  Number(Cell(e, 3, 2), Level);
  Cell(e, 3, 2).setHorizontalAlignment(sh::xlLeft);
  level_ = LocalRef(Cell(e, 3, 2));

  const Bilingual labels[] = {{"来源", "Source"},
                              {"总受检数", "Total Inspected"},
                              {"符合的", "# Matched"},
                              {"错误地否定", "False Negative (appraiser biased toward rejection)"},
                              {"错误地肯定", "False Positive (appraiser biased toward acceptance)"},
                              {"混合的", "Mixed"}};
  for (std::int32_t r = 0; r < 6; ++r) Text(Cell(e, 5 + r, 0), labels[r]);
  Formula(Cell(e, 11, 0), BoundLabel(true));
  Text(Cell(e, 12, 0), {"计算得分", "Calculated Score"});
  Formula(Cell(e, 13, 0), BoundLabel(false));

  Text(Cell(e, 4, 1), {"% 评价人 （注释1）", "% Appraiser (Note 1)"});
  Block(e, 4, 1, 1, A).merge();
  Centre(Block(e, 4, 1, 2, A));
  for (std::int32_t a = 1; a <= A; ++a)
    Text(Cell(e, 5, a), {"评价人 " + AppraiserLetter(a), "Appraiser " + AppraiserLetter(a)});
  DrawTableGrid(Block(e, 4, 1, 2, A), false, false);
  Block(e, 4, 1, 2, A).copy(Cell(e, 4, A + 1));
  Text(Cell(e, 4, A + 1), {"得分与计数 （注释2）", "% Score vs Attribute (Note 2)"});

  DrawTableGrid(Block(e, 6, 1, 2, 2 * A), true, true);
  // Each cell reads F3 itself, the parts count beside "Parts=".
  for (std::int32_t c = 1; c <= 2 * A; ++c) Formula(Cell(e, 6, c), "=F3");
  for (std::int32_t a = 1; a <= A; ++a) {
    // Note 1: every pair of trials alike.
    std::string within = "=Sum(";
    for (std::int32_t j = 1; j <= T; ++j)
      for (std::int32_t k = j + 1; k <= T; ++k)
        within += "(" + Rel(Trial(a, j)) + "=" + Rel(Trial(a, k)) + (T <= 2 ? ")*1" : ")*");
    if (within.back() == '*') within.pop_back();
    ArrayFormula(Cell(e, 7, a), within + ")");
    // Note 2: every trial equal to the reference.
    std::string matched = "=Sum(";
    for (std::int32_t t = 1; t <= T; ++t) matched += "(" + Rel(Trial(a, t)) + "=" + R + ")*";
    matched.pop_back();
    ArrayFormula(Cell(e, 7, A + a), matched + ")");
  }
  DrawTableGrid(Block(e, 8, A + 1, 3, A), true, true);
  for (std::int32_t a = 1; a <= A; ++a) {
    std::string rejected = "=Sum(", accepted = "=Sum(";
    for (std::int32_t t = 1; t <= T; ++t) {
      rejected += "(" + Rel(Trial(a, t)) + "=0)*";
      accepted += "(" + Rel(Trial(a, t)) + "=1)*";
    }
    ArrayFormula(Cell(e, 8, A + a), rejected + "(" + R + "=1))");
    ArrayFormula(Cell(e, 9, A + a), accepted + "(" + R + "=0))");
    Formula(Cell(e, 10, A + a), "=" + Rel(Cell(e, 6, A + a)) + "-" + Rel(Cell(e, 7, A + a)));
  }
  for (std::int32_t c = 1; c <= 2 * A; ++c) Bounds(Cell(e, 11, c), Rel(Cell(e, 7, c)), Rel(Cell(e, 6, c)));
  Block(e, 12, 0, 1, 2 * A + 1).interior().setColor(sh::rgb(255, 255, 0));
  DrawTableGrid(Block(e, 11, 1, 3, 2 * A), true, true);
}

void AttributeReport::SystemScores() {
  const Range s = at_.offset(L_.SystemRow(), 0);
  Text(Cell(s, -1, 1), {"系统有效得分 （注释3）", "System % Effective Score (Note 3)"});
  Block(s, -1, 1, 1, 3).merge();
  Centre(Cell(s, -1, 1));
  Text(Cell(s, -1, 4), {"系统有效得分与计数 （注释4）", "System % Effective Score vs Reference (Note 4)"});
  Block(s, -1, 4, 1, 3).merge();
  Centre(Cell(s, -1, 4));
  DrawTableGrid(Block(s, -1, 1, 1, 6), true, true);

  Text(Cell(s, 0, 0), {"总受检数", "Total Inspected"});
  Text(Cell(s, 1, 0), {"一致数", "# in Agreement"});
  Formula(Cell(s, 2, 0), BoundLabel(true));
  Text(Cell(s, 3, 0), {"计算得分", "Calculated Score"});
  Formula(Cell(s, 4, 0), BoundLabel(false));

  const std::string C = Rel(Codes()), R = Rel(Reference());
  Formula(Cell(s, 0, 2), "=F3");
  Formula(Cell(s, 1, 2), "=CountIf(" + C + ",\"+\")+CountIf(" + C + ",\"-\")");
  Bounds(Cell(s, 2, 2), Rel(Cell(s, 1, 2)), Rel(Cell(s, 0, 2)));
  DrawTableGrid(Block(s, 0, 2, 5, 1), true, true);

  Formula(Cell(s, 0, 5), "=F3");
  ArrayFormula(Cell(s, 1, 5),
               "=Sum((" + R + "=1)*(" + C + "=\"+\"))+Sum((" + R + "=0)*(" + C + "=\"-\"))");
  Bounds(Cell(s, 2, 5), Rel(Cell(s, 1, 5)), Rel(Cell(s, 0, 5)));
  Block(s, 3, 0, 1, 6).interior().setColor(sh::rgb(255, 255, 0));
  DrawTableGrid(Block(s, 0, 5, 5, 1), true, true);

  const Bilingual notes[] = {
      {"注释：", "Notes:"},
      {"（1） 评价人自己在所有试验上都一致", "(1) Appraiser agrees with him/herself on all trials"},
      {"（2） 评价人在所有试验上都与基准一致", "(2) Appraiser agrees on all trials with the known standard"},
      {"（3） 所有评价人自己保持一致，两两间一致", "(3) All appraisers agreed within and between themselves"},
      {"（4） 所有评价人自己和两两间一致并且于基准一致",
       "(4) All appraisers agreed within & between themselves AND agreed with the reference"},
      {"（5） UCI和LCI分别是上、下置信区间边界线",
       "(5) UCI and LCI are the upper and lower confidence interval bounds, respectively"},
  };
  for (std::int32_t r = 0; r < 6; ++r) Text(Cell(s, 6 + r, 0), notes[r]);
  DrawTableGrid(Block(s, 6, 0, 6, 7), false, false);
}

void AttributeReport::Rates() {
  const std::int32_t A = L_.A;
  const Range s = at_.offset(L_.SystemRow(), 0);
  for (std::int32_t i = 1; i <= A; ++i) Same(Cell(s, 13 + i, 0), AppraiserLetter(i));
  Centre(Block(s, 14, 0, A, 1));
  DrawTableGrid(Block(s, 14, 0, A, 1), true, true);
  const Bilingual heads[] = {{"有效性", "Effectiveness"}, {"漏发警报比例", "Miss Rate"}, {"误发警报比例", "False Alarm Rate"}};
  for (std::int32_t n = 0; n < 3; ++n) {
    Text(Cell(s, 13, 1 + 2 * n), heads[n]);
    Block(s, 13, 1 + 2 * n, 1, 2).merge();
    Centre(Cell(s, 13, 1 + 2 * n));
  }
  DrawTableGrid(Block(s, 13, 1, 1, 6), true, true);

  // Effectiveness at least 90 % / 80 %; miss rate at most 2 % / 5 %; false alarms 5 % / 10 %.
  auto verdict = [&](const Range& rate, const char* test, const char* good, const char* fair) {
    const std::string V = Rel(rate);
    return ByLang<std::string>(
        lang_, "=IF(" + V + test + good + ",\"可接受\",IF(" + V + test + fair + ",\"可接受边缘\",\"不可接受\"))",
        "=IF(" + V + test + good + ",\"Acceptable\",IF(" + V + test + fair + ",\"Marginally\",\"Unacceptable\"))");
  };
  const Range e = at_.offset(L_.EffectivenessRow(), 0);
  for (std::int32_t i = 1; i <= A; ++i) {
    const Range row = Cell(s, 13 + i, 0);
    const Range b = at_.offset(L_.ReferenceRow() + 11 * (i - 1), 0);
    const struct {
      std::string rate;
      const char *test, *good, *fair;
    } rates[] = {
        {"=" + Rel(Cell(e, 12, A + i)), ">=", "90%", "80%"},
        {"=" + Rel(Cell(b, 5, 4)) + "/" + Rel(Cell(b, 7, 4)), "<=", "2%", "5%"},
        {"=" + Rel(Cell(b, 3, 5)) + "/" + Rel(Cell(b, 7, 5)), "<=", "5%", "10%"},
    };
    for (std::int32_t n = 0; n < 3; ++n) {
      const Range rate = Cell(row, 0, 1 + 2 * n);
      Formula(rate, rates[n].rate);
      rate.setNumberFormat("0.00%");
      Formula(rate.offset(0, 1), verdict(rate, rates[n].test, rates[n].good, rates[n].fair));
      Mark(rate.offset(0, 1));
    }
  }
  DrawTableGrid(Block(s, 14, 1, A, 6), true, true);
}

}  // namespace

bool WriteAttributeMSAReport(const Range& DataRange, bool /*IsExample*/, bool IncludeFormula, std::int32_t T,
                             std::int32_t A, std::int32_t N, double Level) {
  const AttributeLayout L{T, A, N};
  OutputOptions out;
  out.target = DataRange;
  out.includeFormula = IncludeFormula;
  out.language = UILanguage;
  return RunReport(out, [&](Report&) {
    sh::Worksheet& ws = DataRange.worksheet();
    // Row 3, one narrow column right of the block's "Code" column; seven columns of 12.
    const Range anchor = ws.cells(3, T * A + 6);
    const Range extent = anchor.resize(L.ReportRows(), L.ReportColumns());
    if (!MayCoverStudy({extent}, out.language)) return false;
    ws.cells(1, T * A + 5).setColumnWidth(1);
    anchor.resize(1, 7).setColumnWidth(12);
    AttributeReport report(ws, L, anchor, out.language);
    report.PairBlocks();
    report.KappaTable();
    report.ReferenceBlocks();
    report.Effectiveness(Level);
    report.SystemScores();
    report.Rates();
    ExcelApp->setCalculation(sh::xlCalculationAutomatic);
    ws.select();
    FreezeStudy({extent, ws.cells(6, T * A + 4).resize(N, 1)}, IncludeFormula);
    ws.range("A1").select();
    ExcelApp->setCutCopyMode(sh::xlCutCopyModeOff);
    return true;
  });
}

}  // namespace Dorn_MSA
