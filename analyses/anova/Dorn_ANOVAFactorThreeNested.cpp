// Analysis of variance for three nested factors: a levels of A, b levels of B within each, c
// levels of C within each of those, r replicates in each cell. The report copies the filled
// template and computes from the copy: the overall statistics, Summary 1 by cell, Bartlett's
// and Levene's tests over the a b c cells, the counts and sums of A against the positions of B
// within it, and the ANOVA table
//   SS(A) = sum n_i (mean_i - grand)^2, SS(B) = sum n_ij (mean_ij - grand)^2 - SS(A),
//   SS(C) = sum n_ijk (mean_ijk - grand)^2 - SS(A) - SS(B), SS(W) the cells' squared
//   deviations pooled (every sum from deviations, so that readings far from 0 keep their digits),
// whose F ratios for A and B take B(A) and C(B) as denominators while the report's effect cell
// says that B is stochastic, the within-cell mean square while it says fixed.

#include <algorithm>
#include <string>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "analyses/anova/anova_three.h"
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorThreeNested_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// ---- The report ------------------------------------------------------------------------

// The summary's blocks: A's levels across, B's positions down, a total row.
constexpr ReportCell kHeadLevel[] = {FormulaCell(0, 0, "", "={Desc}", kCentre)};
constexpr ReportCell kPositionCount[] = {FormulaCell(0, 0, "", "=Count({Cells})")};
constexpr ReportCell kPositionSum[] = {FormulaCell(0, 0, "", "=Sum({Cells})")};
constexpr ReportCell kLevelTotal[] = {FormulaCell(0, 0, "", "=Sum({Column})")};

constexpr ReportCell kAnova[] = {
    LabelCell(0, 0, {"方差分析", "ANOVA"}, kBold),
    LabelCell(0, 6, {"请选择因素B的效应", "Please Select The Effect of Factor B"}, kRight),
    ReportCell{0, 7, CellKind::Value, "EffectCell", {}, kCentre, Rule{sh::xlValidateList, 0, "{Choices}"}},
    GridFrame(1, 0, 6, 8),
};
constexpr AnovaSource kSources[] = {
    EffectRow(2, {"因素A", "Factor A"}, "A", {"=Sum(({SumTotals}/{CountTotals}-{GrandMean})^2*{CountTotals})", true},
              {"={LevelsACell}-1"}, R"(If(Left({EffectCell},1)="1",{MSW},{MSB}))",
              R"(If(Left({EffectCell},1)="1",{DFW},{DFB}))"),
    EffectRow(3, {"因素B", "Factor B"}, "B", {"=Sum(({SumCells}/{CountCells}-{GrandMean})^2*{CountCells})-{SSA}", true},
              {"={LevelsACell}*{LevelsBCell}-{LevelsACell}"}, R"(If(Left({EffectCell},1)="1",{MSW},{MSC}))",
              R"(If(Left({EffectCell},1)="1",{DFW},{DFC}))"),
    WithinTested(4, {"因素C", "Factor C"}, "C", {"=Sum(({Sums}/{Counts}-{GrandMean})^2*{Counts})-{SSA}-{SSB}", true},
                 {"={LevelsACell}*{LevelsBCell}*{LevelsCCell}-{LevelsACell}*{LevelsBCell}", true}),
    // The observations present less the cells, so that a missing observation leaves the df
    // adding up.
    ErrorRow(5, {"组内", "Within"}, "W", {"={TotalDevSq}"}, {"={TotalCount}-{Groups}"}),
    TotalRow(6, {"总计", "Total"}, "T", {"=DevSq({Observations})"}, {"={TotalCount}-1"}),
};

// One block of the summary: its label and the statistic `cell` of each cell, the a levels of A
// across (described by `aDesc`), a row per position of the b of B (the observations of the
// cell `group(i, j)`), the total row; it names the cells and totals `cells` and `totals`.
struct SummaryBlock {
  Bilingual label;
  std::span<const ReportCell> cell;
  std::int32_t a;
  std::int32_t b;
  std::function<Range(std::int32_t)> aDesc;
  std::function<Range(std::int32_t i, std::int32_t j)> group;
  std::string_view cells;
  std::string_view totals;
};

// The block with its header row at `head`.
void WriteSummaryBlock(Report& r, const Range& head, const SummaryBlock& s) {
  const auto& [label, cell, a, b, aDesc, group, cells, totals] = s;
  const std::int32_t lang = r.Language();
  PutText(head, std::string(label.zh), std::string(label.en), lang);
  head.setHorizontalAlignment(platform::xl::xlCenter);
  r.Write(kHeadLevel, head.offset(0, 1), {.count = a, .stepRows = 0, .stepCols = 1,
                                          .bind = [&](std::int32_t i, ReportNames& c) { c.Cell("Desc", aDesc(i)); }});
  for (std::int32_t j = 0; j < b; ++j) {
    const std::string label = "B" + std::to_string(j + 1);
    PutText(head.offset(1 + j, 0), label, label, lang);
  }
  head.offset(1, 0).resize(b, 1).setHorizontalAlignment(platform::xl::xlCenter);
  for (std::int32_t i = 0; i < a; ++i)
    r.Write(cell, head.offset(1, 1 + i),
            {.count = b, .bind = [&](std::int32_t j, ReportNames& c) { c.Cell("Cells", group(i, j)); }});
  PutText(head.offset(b + 1, 0), "总计", "Total", lang);
  head.offset(b + 1, 0).setHorizontalAlignment(platform::xl::xlCenter);
  r.Write(kLevelTotal, head.offset(b + 1, 1), {.count = a, .stepRows = 0, .stepCols = 1,
                                               .bind = [&](std::int32_t i, ReportNames& c) {
                                                 c.Cell("Column", head.offset(1, 1 + i).resize(b, 1));
                                               }});
  r.Names().Cell(cells, head.offset(1, 1).resize(b, a));
  r.Names().Cell(totals, head.offset(b + 1, 1).resize(1, a));
  DrawTableGrid(head.resize(b + 2, a + 1), true, true);
}

}  // namespace Dorn_ANOVAFactorThreeNested_cpp

bool AnovaFactorThreeNested(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorThreeNested_cpp;
  const std::int32_t LevelsA = o.design.LevelsA, LevelsB = o.design.LevelsB,
                     LevelsC = o.design.LevelsC, RepeatTimes = o.design.Replicates;
  return RunReport(o.output, [&](Report& r) {
    const ThreeFactors d{LevelsA, LevelsB, LevelsC, RepeatTimes};
    if (!r.Data(DataRange, Holds::Anything)) return false;
    const std::int32_t a = LevelsA, b = LevelsB, c = LevelsC, rep = RepeatTimes;
    const std::int64_t N = d.N(), abc = d.abc();
    const std::int32_t L = static_cast<std::int32_t>(abc);
    const Range observations = DataRange.offset(L + 5, 3).resize(static_cast<std::int32_t>(N), 1);
    std::vector<Range> cells;
    for (std::int64_t t = 0; t < abc; ++t)
      cells.push_back(observations.offset(static_cast<std::int32_t>(t * rep), 0).resize(rep, 1));
    // A group of one observation has no variance and adds no degree of freedom within.
    if (!ObservationsUsable(r, observations, cells, 2)) return false;
    const std::int64_t T = N + 2 * abc + 19, Q = T + 2 * b + 24;
    const std::int64_t rows = Q + 7, cols = std::max<std::int64_t>(10, a + 1);
    if (!ReportFits(r, o.output, rows, cols)) return false;

    const Range at = r.Anchor();
    const std::int32_t n = static_cast<std::int32_t>(N), t = static_cast<std::int32_t>(T),
                       q = static_cast<std::int32_t>(Q);
    ReportNames& names = r.Names();
    const Range values = at.offset(L + 13, 3).resize(n, 1);
    names.Text("Choices", ByLang<std::string>(r.Language(), "1、固定的,2、随机的", "1. Fixed,2. Stochastic"));
    const AnovaRows anova(kAnovaShape, kSources);
    r.Place(anova.Cells(), at.offset(q, 0));
    r.Place(kAnova, at.offset(q, 0));
    if (!r.Begin(static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols))) return false;
    r.Block().unMerge();

    WriteThreeFactorFrame(r, {"三因素方差分析（嵌套的）", "Anova: Three-Factors and Nested"}, o.alpha, d, DataRange,
                          n + L + 14, values);
    const auto aDesc = [&](std::int32_t i) { return at.offset(10 + i * b * c, 1); };
    WriteCellSummaries(
        r, at.offset(n + L + 19, 0), d, values,
        [&](std::int32_t f, std::int32_t g) {
          return f == 0 ? aDesc(g / (b * c)) : f == 1 ? at.offset(10 + g / c * c, 3) : at.offset(10 + g, 5);
        },
        false);
    WriteVarianceTests(r, at.offset(t + 4, 0), true);

    const std::int32_t lang = r.Language();
    PutText(at.offset(t + 16, 0), "摘要", "Summary", lang);
    PutText(at.offset(t + 17, 0), "因素A-因素B", "Factor A vs Factor B", lang);
    at.offset(t + 16, 0).resize(2, 1).font().setBold(true);
    const auto group = [&](std::int32_t i, std::int32_t j) { return values.offset((i * b + j) * c * rep, 0).resize(c * rep, 1); };
    WriteSummaryBlock(r, at.offset(t + 18, 0),
                      {.label = {"数据个数", "Count"}, .cell = kPositionCount, .a = a, .b = b, .aDesc = aDesc,
                       .group = group, .cells = "CountCells", .totals = "CountTotals"});
    WriteSummaryBlock(r, at.offset(t + b + 21, 0),
                      {.label = {"总和", "Sum"}, .cell = kPositionSum, .a = a, .b = b, .aDesc = aDesc, .group = group,
                       .cells = "SumCells", .totals = "SumTotals"});

    r.Write(anova.Cells(), at.offset(q, 0));
    r.Write(kAnova, at.offset(q, 0));
    WriteAnovaHeader(r, at.offset(q + 1, 0));
    r.Fill("EffectCell", o.factorBStochastic ? ByLang<std::string>(lang, "2、随机的", "2. Stochastic")
                                             : ByLang<std::string>(lang, "1、固定的", "1. Fixed"));
    r.Finish();
    at.setColumnWidth(20);
    return true;
  });
}

}  // namespace Dorn_ANOVA
