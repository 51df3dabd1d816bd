// The Ridit analysis: each grade's ridit against a standard group (the grades' totals unless
// one is given), the mean ridit of every compared column with its confidence interval, a mark
// where the standard group's mean lies outside it, and the test that the columns do not differ
// (Z for two columns, 12 * sum of T * (mean - 0.5)^2 on k - 1 degrees of freedom for more). A
// line chart without lines shows the means with their intervals as error bars.

#include <algorithm>
#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/Dorn_Func.h"
#include "core/references.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"

namespace Dorn_Table {

namespace Dorn_TableRidit_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace fm = platform::formula;
namespace ch = platform::chart;

std::string Abs(const Range& cells) { return LocalRef(cells); }
std::string Rel(const Range& cells) { return LocalRef(cells, RefForm::A1Relative); }

void Put(Range cell, std::string_view text) { cell.setValue(fm::Value(std::string(text))); }
void Bold(const Range& cell) { cell.font().setBold(true); }
void RedMark(const Range& cells) {
  cells.font().setBold(true);
  cells.font().setColor(255);
}

constexpr SeriesSpec kRiditSeries[] = {
    {{"=\"Ridit的置信区间\"", "=\"Confidence Interval of Ridit\""}, "={Means}", "={Heads}"},
};
constexpr ChartSpec kRiditChart{.name = "TavoxStat_RiditCI",
                                .type = ch::xlLineMarkers,
                                .series = kRiditSeries,
                                .legend = ch::xlLegendPositionTop};

// The places of one report: the copy of the r x k counts under its heads at the anchor, the
// tables in the columns from c0 on, one right of the copy's gap: the statistics, the column
// totals, the calculation table of the grades' ridits, the confidence intervals (from row t5)
// and the test (from row t6). Each block reads the cells the blocks before it wrote.
struct Layout {
  Range A;
  std::int32_t r, k, lang;
  std::int32_t c0() const { return k + 2; }
  std::int32_t t5() const { return r + 11; }
  std::int32_t t6() const { return r + 19; }
  std::string Say(std::string_view zh, std::string_view en) const {
    return std::string(lang == kLangChinese ? zh : en);
  }
  std::string column(std::int32_t j) const { return Say("列", "Column ") + std::to_string(j); }
  std::string row(std::int32_t i) const { return Say("行", "Row ") + std::to_string(i); }

  Range copy() const { return A.offset(2, 1).resize(r, k); }
  Range copyColumn(std::int32_t j) const { return copy().offset(0, j - 1).resize(r, 1); }
  Range columns() const { return A.offset(1, c0() + 1); }
  Range level() const { return A.offset(2, c0() + 1); }
  Range total(std::int32_t j) const { return A.offset(6, k + 1 + j); }
  Range totals() const { return A.offset(6, c0()).resize(1, k); }
  Range grand() const { return A.offset(6, 2 * k + 2); }
  Range standardGroup() const { return A.offset(10, k + 3).resize(r, 1); }
  Range ridits() const { return A.offset(10, k + 6).resize(r, 1); }
  Range standardMean() const { return A.offset(t5() + 2, k + 3); }
  Range means() const { return A.offset(t5() + 2, k + 4).resize(1, k); }
};

// Table 1: the copy of the counts.
void WriteCopy(const Layout& L, const Range& counts) {
  const Range& A = L.A;
  Put(A, L.Say("原始数据", "Original Data"));
  Bold(A);
  WriteTableHeads(A.offset(1, 0), L.r, L.k, L.lang);
  PasteValues(counts, A.offset(2, 1));
  A.offset(0, L.k + 1).entireColumn().setColumnWidth(1);
}

// Table 2: the number of columns and the significance level, an input cell.
void WriteStatistics(Report& rep, const Layout& L, double alpha) {
  const Range& A = L.A;
  const std::int32_t c0 = L.c0();
  Put(A.offset(0, c0), L.Say("统计量", "Statistics"));
  Bold(A.offset(0, c0));
  Put(A.offset(1, c0), L.Say("列数", "Columns"));
  L.columns().setValue(fm::Value(static_cast<double>(L.k)));
  Put(A.offset(2, c0), L.Say("置信水平", "Level of Significance"));
  rep.Names().Cell("Level", L.level());
  const ReportCell level[] = {InputCell(0, 0, "Level", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"})};
  rep.Write(level, L.level());
  rep.Fill("Level", alpha);
  DrawTableGrid(A.offset(1, c0).resize(2, 2), true, true);
}

// Table 3: the column totals and their sum.
void WriteTotals(Report& rep, const Layout& L) {
  const Range& A = L.A;
  const std::int32_t k = L.k, c0 = L.c0();
  Put(A.offset(4, c0), L.Say("频数", "Frequency"));
  Bold(A.offset(4, c0));
  for (std::int32_t j = 1; j <= k; ++j) {
    Put(A.offset(5, k + 1 + j), L.column(j));
    L.total(j).setFormula(FillWith(rep.Names(), "=SUM({Column})", {{"Column", Abs(L.copyColumn(j))}}));
  }
  Put(A.offset(5, 2 * k + 2), L.Say("合计", "Total"));
  Centre(A.offset(5, c0).resize(1, k + 1));
  L.grand().setFormula(FillWith(rep.Names(), "=SUM({Totals})", {{"Totals", Abs(L.totals())}}));
  DrawTableGrid(A.offset(5, c0).resize(2, k + 1), true, true);
}

// Table 4: each grade's frequency in the standard group, half of it, the cumulative frequency
// of the grades above and its ridit over N, the standard group's total (the text of that sum,
// or the grand total's cell when the table is its own standard), which it returns.
std::string WriteRidits(Report& rep, const Layout& L, const std::optional<Range>& standard) {
  const Range& A = L.A;
  const std::int32_t r = L.r, k = L.k, c0 = L.c0();
  Put(A.offset(8, c0), L.Say("计算表", "Calculation Table"));
  Bold(A.offset(8, c0));
  const std::string_view heads[][2] = {
      {"行", "Row"}, {"标准组", "Standard Group"}, {"f/2", "f/2"}, {"f累积", "Cumulative f"}, {"Ridit值", "Ridit Value"}};
  for (std::int32_t h = 0; h < 5; ++h) Put(A.offset(9, c0 + h), L.Say(heads[h][0], heads[h][1]));
  Centre(A.offset(9, c0).resize(1, 5));
  const Range stds = L.standardGroup();
  if (standard) PasteValues(*standard, stds.resize(1, 1));
  const std::string N =
      standard ? FillWith(rep.Names(), "SUM({Standard})", {{"Standard", Abs(stds)}}) : Abs(L.grand());
  const Range D = L.copy();
  for (std::int32_t i = 1; i <= r; ++i) {
    const Range at = A.offset(9 + i, c0);
    Put(at, L.row(i));
    const auto fill = [&](std::string_view tmpl) {
      return FillWith(rep.Names(), tmpl,
                      {{"Row", Rel(D.offset(i - 1, 0).resize(1, k))},
                       {"F", Rel(at.offset(0, 1))},
                       {"FAbove", Rel(at.offset(-1, 1))},
                       {"CumAbove", Rel(at.offset(-1, 3))},
                       {"HalfAndCum", Rel(at.offset(0, 2).resize(1, 2))},
                       {"N", N}});
    };
    if (!standard) at.offset(0, 1).setFormula(fill("=SUM({Row})"));
    at.offset(0, 2).setFormula(fill("={F}/2"));
    if (i > 1) at.offset(0, 3).setFormula(fill("={FAbove}+{CumAbove}"));
    at.offset(0, 4).setFormula(fill("=SUM({HalfAndCum})/{N}"));
  }
  Centre(A.offset(10, c0).resize(r, 1));
  DrawTableGrid(A.offset(9, c0).resize(r + 1, 5), true, true);
  return N;
}

// Table 5: the standard group's mean ridit, and each column's with its confidence interval
// and a mark where the standard group's mean lies outside it.
void WriteIntervals(Report& rep, const Layout& L, const std::string& N) {
  const Range& A = L.A;
  const std::int32_t k = L.k, c0 = L.c0(), t5 = L.t5();
  Put(A.offset(t5, c0), L.Say("置信区间", "Confidence Interval"));
  Bold(A.offset(t5, c0));
  Put(A.offset(t5 + 1, c0), L.Say("统计量", "Statistics"));
  Put(A.offset(t5 + 1, c0 + 1), L.Say("标准组", "Standard Group"));
  for (std::int32_t j = 1; j <= k; ++j) Put(A.offset(t5 + 1, c0 + 1 + j), L.column(j));
  Centre(A.offset(t5 + 1, c0).resize(1, k + 2));
  const std::string_view labels[][2] = {{"平均Ridit值", "Average Ridit Value"},
                                        {"置信区间半宽", "Half Width of CI"},
                                        {"置信区间上限", "UCI"},
                                        {"置信区间下限", "LCI"},
                                        {"差异显著性", "Significance"}};
  for (std::int32_t s = 0; s < 5; ++s) Put(A.offset(t5 + 2 + s, c0), L.Say(labels[s][0], labels[s][1]));
  Centre(A.offset(t5 + 2, c0).resize(5, 1));
  Range mean0 = L.standardMean();
  mean0.setFormula(FillWith(rep.Names(), "=SUMPRODUCT({Ridits},{Standard})/{N}",
                            {{"Ridits", Rel(L.ridits())}, {"Standard", Rel(L.standardGroup())}, {"N", N}}));
  for (std::int32_t j = 1; j <= k; ++j) {
    Range m = A.offset(t5 + 2, k + 3 + j);
    const auto fill = [&](std::string_view tmpl) {
      return FillWith(rep.Names(), tmpl,
                      {{"Column", Rel(L.copyColumn(j))},
                       {"Ridits", Abs(L.ridits())},
                       {"Total", Abs(L.total(j))},
                       {"Alpha", Abs(L.level())},
                       {"Mean", Rel(m)},
                       {"Half", Rel(m.offset(1, 0))},
                       {"Upper", Rel(m.offset(2, 0))},
                       {"Lower", Rel(m.offset(3, 0))},
                       {"Mean0", Abs(mean0)}});
    };
    m.setFormula(fill("=SUMPRODUCT({Column},{Ridits})/{Total}"));
    m.offset(1, 0).setFormula(fill("=NORMSINV(1-{Alpha}/2)/SQRT({Total}*12)"));
    m.offset(2, 0).setFormula(fill("={Mean}+{Half}"));
    m.offset(3, 0).setFormula(fill("={Mean}-{Half}"));
    m.offset(4, 0).setFormula(fill("=IF(AND({Mean0}>={Lower},{Mean0}<={Upper}),\"-\",\"*\")"));
  }
  const Range marks = A.offset(t5 + 6, k + 4).resize(1, k);
  RedMark(marks);
  Centre(marks);
  DrawTableGrid(A.offset(t5 + 1, c0).resize(6, k + 2), true, true);
}

// Table 6: the test that the columns do not differ.
void WriteTest(Report& rep, const Layout& L) {
  const Range& A = L.A;
  const std::int32_t k = L.k, c0 = L.c0(), t6 = L.t6();
  Put(A.offset(t6, c0), L.Say("假设检验", "Hypothesis Test"));
  Bold(A.offset(t6, c0));
  Put(A.offset(t6 + 1, c0), L.Say("零假设", "Null Hypothesis"));
  Put(A.offset(t6 + 1, c0 + 1), L.Say("各列无区别", "Non-difference"));
  const Range means = L.means();
  Range stat = A.offset(t6 + 2, k + 3);
  Range p = A.offset(t6 + 3, k + 3);
  Range decision = A.offset(t6 + 4, k + 3);
  const auto fill = [&](std::string_view tmpl) {
    return FillWith(rep.Names(), tmpl,
                    {{"Cols", Abs(L.columns())},
                     {"ZLabel", TextLiteral(L.Say("Z值", "Z Value"))},
                     {"ChiLabel", TextLiteral(L.Say("卡方统计量", "Chi-Sq. Statistics"))},
                     {"Totals", Rel(L.totals())},
                     {"Means", Rel(means)},
                     {"Mean1", Abs(means.resize(1, 1))},
                     {"Mean2", Abs(means.offset(0, 1).resize(1, 1))},
                     {"T1", Abs(L.total(1))},
                     {"T2", Abs(L.total(2))},
                     {"Stat", Abs(stat)},
                     {"P", Abs(p)},
                     {"Alpha", Abs(L.level())},
                     {"Reject", TextLiteral(L.Say("拒绝零假设", "Reject the null hypothesis"))},
                     {"Accept", TextLiteral(L.Say("接受零假设", "Accept the null hypothesis"))}});
  };
  A.offset(t6 + 2, c0).setFormula(fill("=IF({Cols}=2,{ZLabel},{ChiLabel})"));
  // Two columns: Z of the difference of their mean ridits; more: the chi-square statistic.
  stat.setFormula(
      fill("=IF({Cols}>2,12*SUMPRODUCT({Totals},({Means}-0.5)^2),({Mean1}-{Mean2})/(({T1}+{T2})/({T1}*{T2}*12))^0.5)"));
  Put(A.offset(t6 + 3, c0), L.Say("p值", "P Value"));
  p.setFormula(fill("=IF({Cols}>2,CHIDIST({Stat},{Cols}-1),(1-NORMSDIST(ABS({Stat})))*2)"));
  Put(A.offset(t6 + 4, c0), L.Say("差异显著性", "Diffirence Significant"));
  decision.setFormula(fill("=IF({P}<{Alpha},{Reject},{Accept})"));
  RedMark(decision);
  DrawTableGrid(A.offset(t6 + 1, c0).resize(4, 2), true, true);
}

// The chart of the means with their intervals as error bars, below the tables.
void DrawMeans(Report& rep, const Layout& L) {
  const Range& A = L.A;
  const std::int32_t k = L.k, t5 = L.t5();
  ReportNames& names = rep.Names();
  names.Cell("Means", L.means());
  names.Cell("Heads", A.offset(t5 + 1, k + 4).resize(1, k));
  names.Cell("HalfWidths", A.offset(t5 + 3, k + 4).resize(1, k));
  rep.CalculateNow();
  ch::Chart& chart = rep.Draw(kRiditChart, ChartAt(A.offset(L.r + 25, k + 2), 20 * A.rowHeight().value_or(12.75), true));
  ch::Series& series = chart.SeriesCollection(1);
  series.Border().LineStyle(sh::xlLineStyleNone);
  series.HasDataLabels(true);
  series.DataLabels().ShowValue(true);
  series.DataLabels().Position(ch::xlLabelPositionRight);
  series.DataLabels().Orientation(sh::xlHorizontal);
  const std::string amounts = names.Fill("={HalfWidths}", FillFor::Series);
  series.ErrorBar(ch::xlY, ch::xlErrorBarIncludeBoth, ch::xlErrorBarTypeCustom, amounts, amounts);
}

}  // namespace Dorn_TableRidit_cpp

bool TableRidit(const Range& DataRange, const std::optional<Range>& StdGroupRange, const ChiSqOptions& o) {
  using namespace Dorn_TableRidit_cpp;
  return RunReport(o.output, [&](Report& rep) {
    std::optional<Range> data = rep.Data(DataRange, Holds::Anything);
    if (!data) return false;
    std::optional<Range> standard;
    if (StdGroupRange) {
      standard = rep.Data(*StdGroupRange, Holds::Anything,
                          {"标准组范围和输出范围重叠！", "Overlap for standard group range and output range!"});
      if (!standard) return false;
    }
    const std::int32_t r = data->rows().count(), k = data->columns().count() - 1;
    if (k < 2)
      return rep.Refuse({"数据范围须有一列行标志和至少两列频数！",
                         "The data range needs a column of row labels and at least two columns of frequencies!"});
    const Range counts = data->offset(0, 1).resize(r, k);
    if (!CountsOnly(rep, counts) || (standard && !CountsOnly(rep, *standard))) return false;
    if (!rep.Begin(r + 24, std::max(2 * k + 4, k + 7))) return false;

    const Layout L{rep.Anchor(), r, k, rep.Language()};
    WriteCopy(L, counts);
    WriteStatistics(rep, L, o.Alpha);
    WriteTotals(rep, L);
    const std::string N = WriteRidits(rep, L, standard);
    WriteIntervals(rep, L, N);
    WriteTest(rep, L);
    // Drawn before the report is frozen.
    DrawMeans(rep, L);
    rep.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
