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
#include "core/report_plan.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorThreeNested_cpp {

using namespace Dorn_Func;

constexpr ReportCell kTitle[] = {LabelCell(0, 0, {"三因素方差分析（嵌套的）", "Anova: Three-Factors and Nested"}, kBold)};

// ---- The summary -----------------------------------------------------------------------

// Two blocks, the counts and the sums of A's levels (across, by their descriptions) against
// the positions of B within them (down, "B1" ...), each cell over its c r observations, with a
// total row.
constexpr ReportCell kSummaryTitles[] = {
    LabelCell(0, 0, {"摘要", "Summary"}, kBold),
    LabelCell(1, 0, {"因素A-因素B", "Factor A vs Factor B"}, kBold),
};
constexpr ReportCell kCountHead[] = {LabelCell(0, 0, {"数据个数", "Count"}, kCentre)};
constexpr ReportCell kSumHead[] = {LabelCell(0, 0, {"总和", "Sum"}, kCentre)};
constexpr ReportCell kHeadLevel[] = {FormulaCell(0, 0, "", "={Desc}", kCentre)};
constexpr ReportCell kPosition[] = {LabelCell(0, 0, "B{i}", kCentre)};
constexpr ReportCell kPositionCount[] = {FormulaCell(0, 0, "", "=Count({Cells})")};
constexpr ReportCell kPositionSum[] = {FormulaCell(0, 0, "", "=Sum({Cells})")};
constexpr ReportCell kTotalLabel[] = {LabelCell(0, 0, {"总计", "Total"}, kCentre)};
constexpr ReportCell kLevelTotal[] = {FormulaCell(0, 0, "", "=Sum({Column})")};

// A block `gap` rows below the block before: its cells (the hook that writes them) and its
// totals, and the hook binding the totals to the cells' columns.
constexpr std::array<PlanEntry, 8> SummaryBlock(std::span<const ReportCell> head, std::int32_t gap,
                                                std::string_view cells, std::string_view columns,
                                                std::string_view totals) {
  return {Below(BandTable(kBand, head), gap),
          Within(BandCopies(kBand, kHeadLevel, {.count = "a", .stepRows = 0, .stepCols = 1, .bind = "LevelsOfA"}, 0, 1)),
          Within(BandCopies(kBand, kPosition, {.count = "b"}, 1)),
          Within(BandArea(kBand, cells, 1, 1, "b", "a")),
          Within(BandTable(kBand, kTotalLabel, {"b", 1})),
          Within(BandCopies(kBand, kLevelTotal, {.count = "a", .stepRows = 0, .stepCols = 1, .bind = columns}, {"b", 1}, 1)),
          Within(BandArea(kBand, totals, {"b", 1}, 1, 1, "a")),
          Within(BandFrame(kBand, 0, 0, {"b", 2}, {"a", 1}))};
}

// ---- The ANOVA table -------------------------------------------------------------------

// A level's nᵢ·(x̄ᵢ − x̄)² is (Σ of its x − x̄)² / nᵢ, the sums of deviations and the counts taken
// by matrix products with the 0/1 table of which reading lies in which run of rows (b·c·r rows
// a level of A, c·r a level of B, r a cell): the sums' cells hold rounded totals, and of
// readings like 123456789.0001 their means' differences keep five digits. The deviations are
// taken less their own mean, since the grand mean's cell holds it rounded too.
#define TAVO_RUNS(RUN)                                                                  \
  "(Int((Row({ValueColumn})-Min(Row({ValueColumn})))/(" RUN                            \
  "))=Transpose(Row({ValueColumn})-Min(Row({ValueColumn}))))*1"
#define TAVO_RUN_COUNTS(RUN) "MMult(Transpose(IsNumber({ValueColumn})*1)," TAVO_RUNS(RUN) ")"
#define TAVO_RUN_SQUARES(RUN)                                                           \
  "Sum(If(" TAVO_RUN_COUNTS(RUN) "=0,0,MMult(Transpose(" TAVO_ANOVA_DEVIATIONS ")," TAVO_RUNS(RUN) \
  ")^2/" TAVO_RUN_COUNTS(RUN) "))"
constexpr auto kSources = SourceRows(
    EffectRow({"因素A", "Factor A"}, "A",
              {"=" TAVO_RUN_SQUARES("{LevelsBCell}*{LevelsCCell}*{ReplicatesCell}"), true},
              {"={LevelsACell}-1"}, R"(If(Left({EffectCell},1)="1",{MSW},{MSB}))",
              R"(If(Left({EffectCell},1)="1",{DFW},{DFB}))"),
    EffectRow({"因素B", "Factor B"}, "B",
              Remainder("=" TAVO_RUN_SQUARES("{LevelsCCell}*{ReplicatesCell}") "-{SSA}", true),
              {"={LevelsACell}*{LevelsBCell}-{LevelsACell}"}, R"(If(Left({EffectCell},1)="1",{MSW},{MSC}))",
              R"(If(Left({EffectCell},1)="1",{DFW},{DFC}))"),
    WithinTested({"因素C", "Factor C"}, "C",
                 Remainder("=" TAVO_RUN_SQUARES("{ReplicatesCell}") "-{SSA}-{SSB}", true),
                 {"={LevelsACell}*{LevelsBCell}*{LevelsCCell}-{LevelsACell}*{LevelsBCell}", true}),
    // The observations present less the cells, so that a missing observation leaves the df
    // adding up.
    ErrorRow({"组内", "Within"}, "W", {"={TotalDevSq}"}, {"={TotalCount}-{Groups}"}),
    TotalRow({"总计", "Total"}, "T", {"=DevSq({ValueColumn})"}, {"={TotalCount}-1"}));
#undef TAVO_RUN_SQUARES
#undef TAVO_RUN_COUNTS
#undef TAVO_RUNS
constexpr auto kAnova = AnovaTableOf(kNestedAnovaTitle, kSources.size());

// The parameters, the copy and its statistics, Summary 1, the variance tests, the summary of A
// against B and the ANOVA table with its choice of B's effect.
std::vector<PlanEntry> Entries(const AnovaRows& anova) {
  return Blocks({ThreeFactorStart(kTitle), ThreeFactorSummary(false), VarianceTestsOfSummary(kSummaryTitles),
                 SummaryBlock(kCountHead, 0, "CountCells", "CountColumns", "CountTotals"),
                 SummaryBlock(kSumHead, 1, "SumCells", "SumColumns", "SumTotals"), AnovaTableEntries(anova, kAnova)});
}

}  // namespace Dorn_ANOVAFactorThreeNested_cpp

bool AnovaFactorThreeNested(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorThreeNested_cpp;
  return RunReport(o.output, [&](Report& r) {
    const ThreeFactors d{o.design.LevelsA, o.design.LevelsB, o.design.LevelsC, o.design.Replicates};
    // A group of one observation has no variance and adds no degree of freedom within.
    if (!TemplateUsable(r, DataRange, ThreeNestedTemplate(), o.design, 2, 0)) return false;
    const AnovaRows anova(kAnovaShape, kSources);
    const std::vector<PlanEntry> entries = Entries(anova);
    NameEffectChoices(r.Names(), r.Language());
    std::optional<ReportLayout> lay = BeginDesignReport(r, DataRange, o, {kBands, entries}, ThreeNestedTemplate(), 3);
    if (!lay) return false;
    const ReportNames& names = r.Names();
    const Range values = names.Cells("ValueColumn"), aDescriptions = names.Cells("ADescriptions");
    // The observations of position j of B within level i of A.
    const auto group = [&](std::int64_t i, std::int64_t j) { return RowsOf(values, (i * d.b + j) * d.c * d.r, d.c * d.r); };
    const auto cells = [&](std::span<const ReportCell> cell) {
      return [&, cell](const Range& at) {
        for (std::int32_t i = 0; i < d.a; ++i)
          r.Write(cell, at.cells(1, i + 1).resize(static_cast<std::int32_t>(d.b), 1),
                  {.count = static_cast<std::int32_t>(d.b),
                   .bind = [&, i](std::int32_t j, ReportNames& c) { c.Cell("Cells", group(i, j)); }});
      };
    };
    const auto columns = [&](const char* name) {
      const Range block = names.Cells(name);
      return [block](std::int32_t i, ReportNames& c) { c.Cell("Column", block.cells(1, i + 1).resize(block.rows().count(), 1)); };
    };
    lay->Write({{"Copy", [&](const Range& at) { CopyTemplate(DataRange, at); }},
               {.name = "Cell", .bind = CellNames(names, o.design.Replicates, ThreeNestedLevel(d.b, d.c))},
               {.name = "LevelsOfA",
                .bind = [&](std::int32_t i, ReportNames& c) { c.Cell("Desc", Nth(aDescriptions, i * d.b * d.c)); }},
               {"CountCells", cells(kPositionCount)},
               {"SumCells", cells(kPositionSum)},
               {.name = "CountColumns", .bind = columns("CountCells")},
               {.name = "SumColumns", .bind = columns("SumCells")}});
    FinishNested(r, o);
    return true;
  });
}

}  // namespace Dorn_ANOVA
