// Analysis of variance for two nested factors: a levels of A, each with b levels of B of its
// own, r replicates in each A-B cell. The template names the levels (a band of b rows per level
// of A) and takes one observation a row beside its Levene transform; the report copies it and
// computes from the copy: Summary 1 by cell, Bartlett's and Levene's tests, Summary 2 by level of
// A and by cell (by position), and the ANOVA table
//   A           SS = sum n_i (mean_i - grand)^2,                     df a - 1
//   B within A  SS = sum n_cell (mean_cell - grand)^2 - SS(A),       df a (b - 1)
//   Within      SS = sum of the cells' squared deviations,           df N - a b
// (every sum of squares from deviations, so that readings far from 0 keep their digits)
// where A is tested against Within when B is fixed and against B within A when B is random,
// as the list cell of the table says.

#include <algorithm>
#include <string>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorTwoNested_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// ---- The report ------------------------------------------------------------------------

// A table of Summary 2: a level a column over its observations {D}, the Total over all.
constexpr ReportCell kSummary2Labels[] = {
    LabelCell(1, 0, {"数据个数", "Count"}, kCentre),
    LabelCell(2, 0, {"总和", "Sum"}, kCentre),
    LabelCell(3, 0, {"均值", "Mean"}, kCentre),
    LabelCell(4, 0, {"方差", "Variance"}, kCentre),
};
constexpr ReportCell kSummary2Column[] = {
    FormulaCell(0, 0, "", "={Desc}", kCentre), FormulaCell(1, 0, "", "=Count({D})"),
    FormulaCell(2, 0, "", "=Sum({D})"),        FormulaCell(3, 0, "", "=Average({D})"),
    FormulaCell(4, 0, "", "=Var({D})"),
};
constexpr ReportCell kSummary2Total[] = {
    LabelCell(0, 0, {"总计", "Total"}, kCentre),   FormulaCell(1, 0, "", "=Count({ValueColumn})"),
    FormulaCell(2, 0, "", "=Sum({ValueColumn})"), FormulaCell(3, 0, "", "=Average({ValueColumn})"),
    FormulaCell(4, 0, "", "=Var({ValueColumn})"),
};

// B within A weighs each cell by its own count, so a missing observation does not skew it; A's
// error term follows the first character of the list cell.
constexpr ReportCell kAnova[] = {
    LabelCell(0, 0, {"方差分析", "ANOVA"}, kBold),
    LabelCell(0, 6, {"请选择因素B的效应", "Please Select The Effect of Factor B"}, kRight),
    ReportCell{0, 7, CellKind::Value, "EffectCell", {}, kCentre, Rule{sh::xlValidateList, 0, "{Choices}"}},
    GridFrame(1, 0, 5, 8),
};
constexpr AnovaSource kSources[] = {
    EffectRow(2, {"因素A", "Factor A"}, "A", {"=Sum(({AMeans}-{GrandMean})^2*{ACounts})", true}, {"={LevelsACell}-1"},
              R"(If(Left({EffectCell},1)="1",{MSW},{MSB}))", R"(If(Left({EffectCell},1)="1",{DFW},{DFB}))"),
    WithinTested(3, {"因素B", "Factor B"}, "B", {"=Sum(({BMeans}-{GrandMean})^2*{BCounts})-{SSA}", true},
                 {"={LevelsACell}*{LevelsBCell}-{LevelsACell}"}),
    ErrorRow(4, {"组内", "Within"}, "W", {"={TotalDevSq}"}, {"={DFT}-{LevelsACell}*{LevelsBCell}+1"}),
    TotalRow(5, {"总计", "Total"}, "T", {"=DevSq({ValueColumn})"}, {"=Count({ValueColumn})-1"}),
};

// Summary 2's table at `at`: its label, `levels` columns over their observations, the Total.
void WriteSummary2Table(Report& r, const Range& at, Bilingual label, std::int32_t levels,
                        const std::function<Range(std::int32_t)>& desc,
                        const std::function<Range(std::int32_t)>& observations) {
  PutText(at, std::string(label.zh), std::string(label.en), r.Language());
  r.Write(kSummary2Labels, at);
  at.resize(5, 1).setHorizontalAlignment(platform::xl::xlCenter);
  r.Write(kSummary2Column, at.offset(0, 1), {.count = levels, .stepRows = 0, .stepCols = 1,
                                             .bind = [&](std::int32_t k, ReportNames& row) {
                                               row.Cell("Desc", desc(k));
                                               row.Cell("D", observations(k));
                                             }});
  r.Write(kSummary2Total, at.offset(0, levels + 1));
  at.offset(0, 1).resize(1, levels + 1).setHorizontalAlignment(platform::xl::xlCenter);
  DrawTableGrid(at.resize(5, levels + 2), true, true);
}

}  // namespace Dorn_ANOVAFactorTwoNested_cpp

std::string AnovaTwoNestedTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorTwoNested_cpp;
  const TwoFactors d{o.design.LevelsA, o.design.LevelsB, o.design.Replicates};
  return LayOutTemplate(Anchor, d.N() + d.ab() + 5, 4, o.language, [&](Report& r, const Range& at) {
    const std::int32_t lang = r.Language();
    const std::int32_t a = o.design.LevelsA, b = o.design.LevelsB, rep = o.design.Replicates;
    const std::int32_t ab = a * b, N = static_cast<std::int32_t>(d.N());
    PutText(at, "水平描述", "Level Description", lang);
    at.font().setBold(true);
    PutText(at.offset(1, 0), "因素A", "Factor A", lang);
    PutText(at.offset(1, 1), "描述", "Description", lang);
    PutText(at.offset(1, 2), "因素B", "Factor B", lang);
    PutText(at.offset(1, 3), "描述", "Description", lang);
    at.offset(1, 0).resize(1, 4).font().setBold(true);
    at.offset(1, 0).resize(1, 4).setHorizontalAlignment(platform::xl::xlCenter);
    for (std::int32_t i = 1; i <= a; ++i) {
      const std::string n = std::to_string(i);
      const Range band = at.offset(2 + b * (i - 1), 0).resize(b, 1);
      PutText(band, "水平" + n, "Level " + n, lang);
      PutText(band.offset(0, 1), "描述" + n, "Desc. " + n, lang);
      band.offset(0, 1).interior().setColorIndex(InputCellColorIndex);
      for (const Range& cell : {band, band.offset(0, 1)}) {
        cell.merge();
        cell.setHorizontalAlignment(platform::xl::xlCenter);
        cell.setVerticalAlignment(platform::xl::xlCenter);
      }
      for (std::int32_t j = 1; j <= b; ++j) {
        const std::string g = std::to_string((i - 1) * b + j);
        const Range row = at.offset(1 + (i - 1) * b + j, 2);
        PutText(row, "水平" + g, "Level " + g, lang);
        PutText(row.offset(0, 1), "描述" + g, "Desc. " + g, lang);
        row.offset(0, 1).interior().setColorIndex(InputCellColorIndex);
        row.resize(1, 2).setHorizontalAlignment(platform::xl::xlCenter);
      }
    }
    DrawTableGrid(at.offset(1, 0).resize(ab + 1, 4), true, true);

    const FactorColumn factors[] = {
        {{"因素A", "Factor A"}, [&](std::int32_t g) { return at.offset(2 + b * (g / b), 1); }},
        {{"因素B", "Factor B"}, [&](std::int32_t g) { return at.offset(2 + g, 3); }}};
    WriteObservationRows(r, at.offset(ab + 3, 0), {"试验数据表", "Testing Data"}, N, rep, factors);
  });
}

bool AnovaTwoNested(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorTwoNested_cpp;
  return RunReport(o.output, [&](Report& r) {
    const TwoFactors d{o.design.LevelsA, o.design.LevelsB, o.design.Replicates};
    if (!r.Data(DataRange, Holds::Anything)) return false;
    const std::int32_t a = o.design.LevelsA, b = o.design.LevelsB, rep = o.design.Replicates;
    const std::int64_t N = d.N(), ab = d.ab();
    const Range observations = DataRange.offset(static_cast<std::int32_t>(ab) + 5, 2).resize(static_cast<std::int32_t>(N), 1);
    std::vector<Range> cells;
    for (std::int64_t g = 0; g < ab; ++g)
      cells.push_back(observations.offset(static_cast<std::int32_t>(g * rep), 0).resize(rep, 1));
    // A group of one observation has no variance and adds no degree of freedom within.
    if (!ObservationsUsable(r, observations, cells, 2)) return false;
    const std::int64_t rows = 2 * ab + N + 48, cols = std::max<std::int64_t>(8, ab + 2);
    if (!ReportFits(r, o.output, rows, cols)) return false;

    const Range at = r.Anchor();
    const std::int32_t n = static_cast<std::int32_t>(N), nab = static_cast<std::int32_t>(ab);
    const std::int32_t S1 = n + nab + 13, V = n + 2 * nab + 17, S = n + 2 * nab + 29;
    ReportNames& names = r.Names();
    const Range values = at.offset(nab + 12, 2).resize(n, 1);
    names.Cell("ValueColumn", values);
    const Range cellRows = at.offset(S1 + 2, 0).resize(nab, 8);
    names.Cell("Counts", cellRows.columns(3));
    names.Cell("Dfs", cellRows.columns(4));
    names.Cell("Variances", cellRows.columns(5));
    names.Cell("DevSqs", cellRows.columns(6));
    names.Cell("TransMeans", cellRows.columns(7));
    names.Cell("TransSS", cellRows.columns(8));
    names.Cell("ACounts", at.offset(S + 2, 1).resize(1, a));
    names.Cell("AMeans", at.offset(S + 4, 1).resize(1, a));
    names.Cell("GrandMean", at.offset(S + 4, a + 1));
    names.Cell("BCounts", at.offset(S + 8, 1).resize(1, nab));
    names.Cell("BMeans", at.offset(S + 10, 1).resize(1, nab));
    names.Text("Choices", ByLang<std::string>(r.Language(), "1、固定的,2、随机的", "1. Fixed,2. Stochastic"));
    const AnovaRows anova(kAnovaShape, kSources);
    r.Place(anova.Cells(), at.offset(S + 13, 0));
    r.Place(kAnova, at.offset(S + 13, 0));
    if (!r.Begin(static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols))) return false;
    r.Block().unMerge();

    const Parameter counts[] = {{{"因素A水平数", "Levels of Factor A"}, "LevelsACell", double(a)},
                                {{"因素B水平数", "Levels of Factor B"}, "LevelsBCell", double(b)},
                                {{"重复次数", "Repeating Times"}, "ReplicatesCell", double(rep)}};
    WriteParameters(r, {"双因素方差分析（嵌套的）", "Anova: Two-Factors and Nested"}, o.alpha, counts);
    names.Text("Groups", names.Fill("{LevelsACell}*{LevelsBCell}"));
    DataRange.copy(at.offset(7, 0));
    DrawOutline(at.offset(7, 0).resize(DataRange.rows().count(), DataRange.columns().count()));

    WriteSummary1(r, at.offset(S1, 0),
                  {.cells = nab,
                   .rep = rep,
                   .values = values,
                   .aDesc = [&](std::int32_t g) { return at.offset(9 + b * (g / b), 1); },
                   .bDesc = [&](std::int32_t g) { return at.offset(9 + g, 3); },
                   .relative = false});

    WriteVarianceTests(r, at.offset(V, 0), true);

    PutText(at.offset(S, 0), "摘要2", "Summary 2", r.Language());
    at.offset(S, 0).font().setBold(true);
    WriteSummary2Table(
        r, at.offset(S + 1, 0), {"因素A", "Factor A"}, a, [&](std::int32_t i) { return at.offset(9 + b * i, 1); },
        [&](std::int32_t i) { return values.offset(b * rep * i, 0).resize(b * rep, 1); });
    WriteSummary2Table(
        r, at.offset(S + 7, 0), {"因素B", "Factor B"}, nab, [&](std::int32_t g) { return at.offset(9 + g, 3); },
        [&](std::int32_t g) { return values.offset(rep * g, 0).resize(rep, 1); });

    r.Write(anova.Cells(), at.offset(S + 13, 0));
    r.Write(kAnova, at.offset(S + 13, 0));
    WriteAnovaHeader(r, at.offset(S + 14, 0));
    r.Fill("EffectCell", o.factorBStochastic ? ByLang<std::string>(r.Language(), "2、随机的", "2. Stochastic")
                                             : ByLang<std::string>(r.Language(), "1、固定的", "1. Fixed"));
    r.Finish();
    at.setColumnWidth(20);
    return true;
  });
}

}  // namespace Dorn_ANOVA
