// Analysis of variance for two crossed factors: a levels of A, b levels of B, r replicates in
// each A-B cell. The template names the levels and takes one observation a row (A outer, B
// inner, replicates innermost) beside its Levene transform; the report copies it and computes
// from the copy: Summary 1 by cell, Bartlett's and Levene's tests over the cells, Summary 2 by
// level of each factor (told apart by their descriptions), the ANOVA table
//   A   SS = sum n_i (mean_i - grand)^2,  B likewise,  AB = Total - Within - A - B,
//   Within = the pooled SS of the cells (with r = 1 the remainder Total - A - B is the error),
// and Scheffé's comparisons of the levels of each factor.

#include <algorithm>
#include <string>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorTwoCrossed_cpp {

using namespace Dorn_Func;

// ---- The report ------------------------------------------------------------------------

// A level of a factor in Summary 2: the rows whose label shows its description.
constexpr ReportCell kFactorRowLabels[] = {
    LabelCell(1, 0, {"数据个数", "Count"}, kCentre),
    LabelCell(2, 0, {"总和", "Sum"}, kCentre),
    LabelCell(3, 0, {"均值", "Average"}, kCentre),
};
constexpr ReportCell kFactorLevel[] = {
    FormulaCell(0, 0, "Head", "={Desc}", kCentre),
    FormulaCell(1, 0, "Cnt", R"(=SumProduct(({Labels}={Head})*({Values}<>"")))"),
    FormulaCell(2, 0, "Sm", "=SumProduct(({Labels}={Head})*{Values})"),
    FormulaCell(3, 0, "", "={~Sm}/{~Cnt}"),
};
constexpr ReportCell kFactorTotal[] = {
    LabelCell(0, 0, {"总计", "Total"}, kCentre),
    FormulaCell(1, 0, "TCnt", "=Sum({~LevelCounts})"),
    FormulaCell(2, 0, "TSm", "=Sum({~LevelSums})"),
    FormulaCell(3, 0, "", "={~TSm}/{~TCnt}"),
};

constexpr ReportCell kAnova[] = {
    LabelCell(0, 0, {"方差分析（交叉的）", "ANOVA"}, kBold),
    GridFrame(1, 0, 6, 8),
};
// The factors' rows and the total, each effect tested against the within row.
constexpr AnovaSource kFactorA =
    WithinTested(2, {"因素A", "Factor A"}, "A", {"=Sum(({AAverages}-{AGrand})^2*{ACounts})", true}, {"={LevelsACell}-1"});
constexpr AnovaSource kFactorB =
    WithinTested(3, {"因素B", "Factor B"}, "B", {"=Sum(({BAverages}-{BGrand})^2*{BCounts})", true}, {"={LevelsBCell}-1"});
constexpr AnovaSource kTotal = TotalRow(6, {"总计", "Total"}, "T", {"=DevSq({ValueColumn})"}, {"={TotalCount}-1"});
// With replicates: the interaction is the remainder and the error the pooled within-cell SS.
constexpr AnovaSource kReplicated[] = {
    kFactorA,
    kFactorB,
    WithinTested(4, {"交互作用", "Interaction"}, "AB", {"={SST}-{SSW}-{SSA}-{SSB}"}, {"={DFA}*{DFB}"}),
    ErrorRow(5, {"组内", "Within"}, "W", {"={TotalDevSq}"}, {"={TotalCount}-{LevelsACell}*{LevelsBCell}"}),
    kTotal,
};
// One observation per cell: the remainder is the error, the interaction row stays empty.
constexpr AnovaSource kSingle[] = {
    kFactorA,
    kFactorB,
    TotalRow(4, {"交互作用", "Interaction"}, "", {}, {}),
    ErrorRow(5, {"组内", "Within"}, "W", {"={SST}-{SSA}-{SSB}"}, {"={DFA}*{DFB}"}),
    kTotal,
};

// Summary 2's table of one factor at `at`: its label, a level a column, the Total column.
void WriteFactorTable(Report& r, const Range& at, Bilingual label, std::int32_t levels,
                      const std::function<Range(std::int32_t)>& desc, const Range& labels, const Range& values) {
  PutText(at, std::string(label.zh), std::string(label.en), r.Language());
  at.font().setBold(true);
  r.Write(kFactorRowLabels, at);
  r.Write(kFactorLevel, at.offset(0, 1), {.count = levels, .stepRows = 0, .stepCols = 1,
                                          .bind = [&](std::int32_t i, ReportNames& row) {
                                            row.Cell("Desc", desc(i));
                                            row.Cell("Labels", labels);
                                            row.Cell("Values", values);
                                          }});
  r.Write(kFactorTotal, at.offset(0, levels + 1), {.count = 1, .bind = [&](std::int32_t, ReportNames& row) {
                                                     row.Cell("LevelCounts", at.offset(1, 1).resize(1, levels));
                                                     row.Cell("LevelSums", at.offset(2, 1).resize(1, levels));
                                                   }});
  at.resize(1, levels + 2).setHorizontalAlignment(platform::xl::xlCenter);
  DrawTableGrid(at.resize(4, levels + 2), true, true);
}

}  // namespace Dorn_ANOVAFactorTwoCrossed_cpp

std::string AnovaTwoCrossedTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorTwoCrossed_cpp;
  const TwoFactors d{o.design.LevelsA, o.design.LevelsB, o.design.Replicates};
  return LayOutTemplate(Anchor, d.N() + d.m() + 5, 4, o.language, [&](Report& r, const Range& at) {
    const std::int32_t lang = r.Language();
    const std::int32_t a = o.design.LevelsA, b = o.design.LevelsB, rep = o.design.Replicates,
                       m = std::max(a, b);
    const std::int32_t N = static_cast<std::int32_t>(d.N());
    PutText(at, "水平描述", "Level Description", lang);
    at.font().setBold(true);
    PutText(at.offset(1, 0), "水平", "Level", lang);
    PutText(at.offset(1, 1), "因素A", "Factor A", lang);
    PutText(at.offset(1, 2), "因素B", "Factor B", lang);
    at.offset(1, 0).resize(1, 3).font().setBold(true);
    for (std::int32_t i = 1; i <= m; ++i) {
      const std::string n = std::to_string(i);
      PutText(at.offset(1 + i, 0), "水平" + n, "Level " + n, lang);
      if (i <= a) PutText(at.offset(1 + i, 1), "描述" + n, "Desc. " + n, lang);
      if (i <= b) PutText(at.offset(1 + i, 2), "描述" + n, "Desc. " + n, lang);
    }
    at.offset(1, 0).resize(m + 1, 3).setHorizontalAlignment(platform::xl::xlCenter);
    at.offset(2, 1).resize(a, 1).interior().setColorIndex(InputCellColorIndex);
    at.offset(2, 2).resize(b, 1).interior().setColorIndex(InputCellColorIndex);
    DrawTableGrid(at.offset(1, 0).resize(m + 1, 3), true, true);

    const FactorColumn factors[] = {{{"因素A", "Factor A"}, [&](std::int32_t g) { return at.offset(2 + g / b, 1); }},
                                    {{"因素B", "Factor B"}, [&](std::int32_t g) { return at.offset(2 + g % b, 2); }}};
    WriteObservationRows(r, at.offset(m + 3, 0), {"试验数据表", "ANAVA Data Sheet"}, N, rep, factors);
  });
}

bool AnovaTwoCrossed(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorTwoCrossed_cpp;
  return RunReport(o.output, [&](Report& r) {
    const TwoFactors d{o.design.LevelsA, o.design.LevelsB, o.design.Replicates};
    if (!r.Data(DataRange, Holds::Anything)) return false;
    const std::int32_t a = o.design.LevelsA, b = o.design.LevelsB, rep = o.design.Replicates,
                       m = std::max(a, b);
    const std::int64_t N = d.N(), ab = d.ab();
    // Observations in column 2 below the level table; a cell is r rows of them.
    const Range observations = DataRange.offset(m + 5, 2).resize(static_cast<std::int32_t>(N), 1);
    std::vector<Range> cells, aDescs, bDescs;
    for (std::int64_t g = 0; g < ab; ++g)
      cells.push_back(observations.offset(static_cast<std::int32_t>(g * rep), 0).resize(rep, 1));
    for (std::int32_t i = 0; i < a; ++i) aDescs.push_back(DataRange.offset(2 + i, 1).resize(1, 1));
    for (std::int32_t j = 0; j < b; ++j) bDescs.push_back(DataRange.offset(2 + j, 2).resize(1, 1));
    // Unequal counts leave the margins' sums of squares and the remainder interaction without
    // meaning (they may come out negative), and Summary 2 tells levels apart by their text.
    if (!ObservationsUsable(r, observations, cells, rep) || !DescriptionsDistinct(r, aDescs) ||
        !DescriptionsDistinct(r, bDescs))
      return false;
    const std::int64_t rows = N + ab + m + 52 + Pairs(a) + Pairs(b);
    const std::int64_t cols = std::max<std::int64_t>({8, a + 2, b + 2});
    if (!ReportFits(r, o.output, rows, cols)) return false;

    const Range at = r.Anchor();
    const std::int32_t n = static_cast<std::int32_t>(N), nab = static_cast<std::int32_t>(ab);
    const std::int32_t S1 = n + m + 13, Q = S1 + nab, V = S1 + nab + 4;
    ReportNames& names = r.Names();
    const Range values = at.offset(m + 12, 2).resize(n, 1);
    names.Cell("ValueColumn", values);
    const Range cellRows = at.offset(S1 + 2, 0).resize(nab, 8);
    names.Cell("Counts", cellRows.columns(3));
    names.Cell("Dfs", cellRows.columns(4));
    names.Cell("Variances", cellRows.columns(5));
    names.Cell("DevSqs", cellRows.columns(6));
    names.Cell("TransMeans", cellRows.columns(7));
    names.Cell("TransSS", cellRows.columns(8));
    names.Cell("ACounts", at.offset(Q + 18, 1).resize(1, a));
    names.Cell("AAverages", at.offset(Q + 20, 1).resize(1, a));
    names.Cell("AGrand", at.offset(Q + 20, a + 1));
    names.Cell("BCounts", at.offset(Q + 23, 1).resize(1, b));
    names.Cell("BAverages", at.offset(Q + 25, 1).resize(1, b));
    names.Cell("BGrand", at.offset(Q + 25, b + 1));
    const AnovaRows anova(kAnovaShape, rep > 1 ? std::span<const AnovaSource>(kReplicated) : kSingle);
    r.Place(anova.Cells(), at.offset(Q + 27, 0));
    if (!r.Begin(static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols))) return false;
    r.Block().unMerge();

    const Parameter counts[] = {{{"因素A水平数", "Levels of Factor A"}, "LevelsACell", double(a)},
                                {{"因素B水平数", "Levels of Factor B"}, "LevelsBCell", double(b)},
                                {{"重复次数", "Repeating Times"}, "ReplicatesCell", double(rep)}};
    WriteParameters(r, {"双因素方差分析（交叉的）", "Anova: Two-Factors and Crossed"}, o.alpha, counts);
    names.Text("Groups", names.Fill("{LevelsACell}*{LevelsBCell}"));
    DataRange.copy(at.offset(7, 0));
    DrawOutline(at.offset(7, 0).resize(DataRange.rows().count(), DataRange.columns().count()));

    WriteSummary1(r, at.offset(S1, 0),
                  {.cells = nab,
                   .rep = rep,
                   .values = values,
                   .aDesc = [&](std::int32_t g) { return at.offset(9 + g / b, 1); },
                   .bDesc = [&](std::int32_t g) { return at.offset(9 + g % b, 2); },
                   .relative = true});

    WriteVarianceTests(r, at.offset(V, 0), true);

    PutText(at.offset(Q + 16, 0), "摘要2", "Summary 2", r.Language());
    at.offset(Q + 16, 0).font().setBold(true);
    WriteFactorTable(r, at.offset(Q + 17, 0), {"因素A", "Factor A"}, a,
                     [&](std::int32_t i) { return at.offset(9 + i, 1); }, values.offset(0, -2), values);
    WriteFactorTable(r, at.offset(Q + 22, 0), {"因素B", "Factor B"}, b,
                     [&](std::int32_t j) { return at.offset(9 + j, 2); }, values.offset(0, -1), values);

    r.Write(anova.Cells(), at.offset(Q + 27, 0));
    r.Write(kAnova, at.offset(Q + 27, 0));
    WriteAnovaHeader(r, at.offset(Q + 28, 0));

    const std::int32_t lang = r.Language();
    PutText(at.offset(Q + 35, 0), "因素比较", "Factors Compare", lang);
    at.offset(Q + 35, 0).font().setBold(true);
    auto pairLabel = [&](char factor) {
      return [&, factor](const Range& cell, std::int64_t i, std::int64_t j) {
        const std::string f(1, factor), x = f + std::to_string(i), y = f + std::to_string(j);
        PutText(cell, x + "-" + y, x + " vs " + y, lang);
      };
    };
    WriteComparisons(r, at.offset(Q + 36, 0),
                     {.header = {"因素A", "Factor A"}, .s = a, .values = names.Cells("AAverages"),
                      .counts = names.Cells("ACounts"), .errorMs = "MSW", .factorDf = "DFA", .factorFCrit = "FCritA",
                      .label = pairLabel('A')});
    WriteComparisons(r, at.offset(Q + 38 + static_cast<std::int32_t>(Pairs(a)), 0),
                     {.header = {"因素B", "Factor B"}, .s = b, .values = names.Cells("BAverages"),
                      .counts = names.Cells("BCounts"), .errorMs = "MSW", .factorDf = "DFB", .factorFCrit = "FCritB",
                      .label = pairLabel('B')});
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_ANOVA
