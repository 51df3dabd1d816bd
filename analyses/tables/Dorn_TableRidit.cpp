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
    Range A = rep.Anchor();
    const std::int32_t lang = rep.Language();
    auto L = [lang](std::string_view zh, std::string_view en) { return std::string(lang == kLangChinese ? zh : en); };
    auto column = [&](std::int32_t j) { return L("列", "Column ") + std::to_string(j); };
    auto row = [&](std::int32_t i) { return L("行", "Row ") + std::to_string(i); };
    const std::int32_t c0 = k + 2;

    // Table 1: the copy.
    Put(A, L("原始数据", "Original Data"));
    Bold(A);
    WriteTableHeads(A.offset(1, 0), r, k, lang);
    const Range D = PasteValues(counts, A.offset(2, 1));
    A.offset(0, k + 1).entireColumn().setColumnWidth(1);
    auto Dcol = [&](std::int32_t j) { return D.offset(0, j - 1).resize(r, 1); };

    // Table 2: the parameters.
    Put(A.offset(0, c0), L("统计量", "Statistics"));
    Bold(A.offset(0, c0));
    Put(A.offset(1, c0), L("列数", "Columns"));
    Range cols = A.offset(1, c0 + 1);
    cols.setValue(fm::Value(static_cast<double>(k)));
    Put(A.offset(2, c0), L("置信水平", "Level of Significance"));
    rep.Names().Cell("Level", A.offset(2, c0 + 1));
    const ReportCell level[] = {InputCell(0, 0, "Level", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"})};
    rep.Write(level, A.offset(2, c0 + 1));
    rep.Fill("Level", o.Alpha);
    const std::string Level = Abs(A.offset(2, c0 + 1));
    DrawTableGrid(A.offset(1, c0).resize(2, 2), true, true);

    // Table 3: the column totals.
    Put(A.offset(4, c0), L("频数", "Frequency"));
    Bold(A.offset(4, c0));
    for (std::int32_t j = 1; j <= k; ++j) {
      Put(A.offset(5, k + 1 + j), column(j));
      A.offset(6, k + 1 + j).setFormula(FillWith(rep.Names(), "=SUM({Column})", {{"Column", Abs(Dcol(j))}}));
    }
    Put(A.offset(5, 2 * k + 2), L("合计", "Total"));
    Centre(A.offset(5, c0).resize(1, k + 1));
    const Range totals = A.offset(6, c0).resize(1, k);
    Range grand = A.offset(6, 2 * k + 2);
    grand.setFormula(FillWith(rep.Names(), "=SUM({Totals})", {{"Totals", Abs(totals)}}));
    DrawTableGrid(A.offset(5, c0).resize(2, k + 1), true, true);
    auto total = [&](std::int32_t j) { return A.offset(6, k + 1 + j); };

    // Table 4: the ridits of the grades.
    Put(A.offset(8, c0), L("计算表", "Calculation Table"));
    Bold(A.offset(8, c0));
    const std::string_view heads[][2] = {
        {"行", "Row"}, {"标准组", "Standard Group"}, {"f/2", "f/2"}, {"f累积", "Cumulative f"}, {"Ridit值", "Ridit Value"}};
    for (std::int32_t h = 0; h < 5; ++h) Put(A.offset(9, c0 + h), L(heads[h][0], heads[h][1]));
    Centre(A.offset(9, c0).resize(1, 5));
    const Range std1 = A.offset(10, k + 3), stds = std1.resize(r, 1);
    if (standard) PasteValues(*standard, std1);
    // N: the standard group's total, or the grand total when the table is its own standard.
    const std::string N =
        standard ? FillWith(rep.Names(), "SUM({Standard})", {{"Standard", Abs(stds)}}) : Abs(grand);
    for (std::int32_t i = 1; i <= r; ++i) {
      const Range at = A.offset(9 + i, c0);
      Put(at, row(i));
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
    const Range ridits = A.offset(10, k + 6).resize(r, 1);

    // Table 5: the mean ridits and their confidence intervals.
    const std::int32_t t5 = r + 11;
    Put(A.offset(t5, c0), L("置信区间", "Confidence Interval"));
    Bold(A.offset(t5, c0));
    Put(A.offset(t5 + 1, c0), L("统计量", "Statistics"));
    Put(A.offset(t5 + 1, c0 + 1), L("标准组", "Standard Group"));
    for (std::int32_t j = 1; j <= k; ++j) Put(A.offset(t5 + 1, c0 + 1 + j), column(j));
    Centre(A.offset(t5 + 1, c0).resize(1, k + 2));
    const std::string_view labels[][2] = {{"平均Ridit值", "Average Ridit Value"},
                                          {"置信区间半宽", "Half Width of CI"},
                                          {"置信区间上限", "UCI"},
                                          {"置信区间下限", "LCI"},
                                          {"差异显著性", "Significance"}};
    for (std::int32_t s = 0; s < 5; ++s) Put(A.offset(t5 + 2 + s, c0), L(labels[s][0], labels[s][1]));
    Centre(A.offset(t5 + 2, c0).resize(5, 1));
    Range mean0 = A.offset(t5 + 2, k + 3);
    mean0.setFormula(
        FillWith(rep.Names(), "=SUMPRODUCT({Ridits},{Standard})/{N}", {{"Ridits", Rel(ridits)}, {"Standard", Rel(stds)}, {"N", N}}));
    for (std::int32_t j = 1; j <= k; ++j) {
      Range m = A.offset(t5 + 2, k + 3 + j);
      const auto fill = [&](std::string_view tmpl) {
        return FillWith(rep.Names(), tmpl,
                        {{"Column", Rel(Dcol(j))},
                         {"Ridits", Abs(ridits)},
                         {"Total", Abs(total(j))},
                         {"Alpha", Level},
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
    const Range means = A.offset(t5 + 2, k + 4).resize(1, k);

    // Table 6: the test that the columns do not differ.
    const std::int32_t t6 = r + 19;
    Put(A.offset(t6, c0), L("假设检验", "Hypothesis Test"));
    Bold(A.offset(t6, c0));
    Put(A.offset(t6 + 1, c0), L("零假设", "Null Hypothesis"));
    Put(A.offset(t6 + 1, c0 + 1), L("各列无区别", "Non-difference"));
    const std::string Cols = Abs(cols);
    Range stat = A.offset(t6 + 2, k + 3);
    Range p = A.offset(t6 + 3, k + 3);
    Range decision = A.offset(t6 + 4, k + 3);
    const auto fill = [&](std::string_view tmpl) {
      return FillWith(rep.Names(), tmpl,
                      {{"Cols", Cols},
                       {"ZLabel", TextLiteral(L("Z值", "Z Value"))},
                       {"ChiLabel", TextLiteral(L("卡方统计量", "Chi-Sq. Statistics"))},
                       {"Totals", Rel(totals)},
                       {"Means", Rel(means)},
                       {"Mean1", Abs(means.resize(1, 1))},
                       {"Mean2", Abs(means.offset(0, 1).resize(1, 1))},
                       {"T1", Abs(total(1))},
                       {"T2", Abs(total(2))},
                       {"Stat", Abs(stat)},
                       {"P", Abs(p)},
                       {"Alpha", Level},
                       {"Reject", TextLiteral(L("拒绝零假设", "Reject the null hypothesis"))},
                       {"Accept", TextLiteral(L("接受零假设", "Accept the null hypothesis"))}});
    };
    A.offset(t6 + 2, c0).setFormula(fill("=IF({Cols}=2,{ZLabel},{ChiLabel})"));
    // Two columns: Z of the difference of their mean ridits; more: the chi-square statistic.
    stat.setFormula(
        fill("=IF({Cols}>2,12*SUMPRODUCT({Totals},({Means}-0.5)^2),({Mean1}-{Mean2})/(({T1}+{T2})/({T1}*{T2}*12))^0.5)"));
    Put(A.offset(t6 + 3, c0), L("p值", "P Value"));
    p.setFormula(fill("=IF({Cols}>2,CHIDIST({Stat},{Cols}-1),(1-NORMSDIST(ABS({Stat})))*2)"));
    Put(A.offset(t6 + 4, c0), L("差异显著性", "Diffirence Significant"));
    decision.setFormula(fill("=IF({P}<{Alpha},{Reject},{Accept})"));
    RedMark(decision);
    DrawTableGrid(A.offset(t6 + 1, c0).resize(4, 2), true, true);

    // The chart of the means with their intervals, before the report is frozen.
    ReportNames& names = rep.Names();
    names.Cell("Means", means);
    names.Cell("Heads", A.offset(t5 + 1, k + 4).resize(1, k));
    names.Cell("HalfWidths", A.offset(t5 + 3, k + 4).resize(1, k));
    rep.CalculateNow();
    ch::Chart& chart =
        rep.Draw(kRiditChart, ChartAt(A.offset(r + 25, k + 2), 20 * A.rowHeight().value_or(12.75), true));
    ch::Series& series = chart.SeriesCollection(1);
    series.Border().LineStyle(sh::xlLineStyleNone);
    series.HasDataLabels(true);
    series.DataLabels().ShowValue(true);
    series.DataLabels().Position(ch::xlLabelPositionRight);
    series.DataLabels().Orientation(sh::xlHorizontal);
    const std::string amounts = names.Fill("={HalfWidths}", FillFor::Series);
    series.ErrorBar(ch::xlY, ch::xlErrorBarIncludeBoth, ch::xlErrorBarTypeCustom, amounts, amounts);
    rep.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
