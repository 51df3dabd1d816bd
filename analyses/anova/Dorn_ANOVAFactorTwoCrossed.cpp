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
#include "core/report_plan.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorTwoCrossed_cpp {

using namespace Dorn_Func;

// ---- The template ----------------------------------------------------------------------

// The level table of two factors, the data sheet below it.
const DesignTemplate kTemplate(CrossedLevels(2), CrossedDataTitle(), 2);

// The design's cell g is level g / b of A and g mod b of B.
LevelRow LevelOf(std::int64_t b) {
  return [b](std::int32_t f, std::int64_t g) { return f == 0 ? g / b : g % b; };
}

// ---- The report ------------------------------------------------------------------------

constexpr ReportCell kTitle[] = {LabelCell(0, 0, {"双因素方差分析（交叉的）", "Anova: Two-Factors and Crossed"}, kBold)};

// Summary 2: a table per factor, a level a column whose label shows its description, its count,
// sum and average of the observations whose factor column shows it, and the Total column.
constexpr ReportCell kFactorATitle[] = {LabelCell(0, 0, {"因素A", "Factor A"}, kBold | kCentre)};
constexpr ReportCell kFactorBTitle[] = {LabelCell(0, 0, {"因素B", "Factor B"}, kBold | kCentre)};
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
// The names of a factor's table: its count of levels, the hooks of its level columns and of its
// total, and the rows the ANOVA table reads.
struct FactorNames {
  const char* levels;
  std::string_view columns, total, heads, counts, sums, averages, grand;
};
constexpr FactorNames kA{"a", "ColumnsA", "TotalA", "AHeads", "ACounts", "ASums", "AAverages", "AGrand"};
constexpr FactorNames kB{"b", "ColumnsB", "TotalB", "BHeads", "BCounts", "BSums", "BAverages", "BGrand"};
constexpr std::array<PlanEntry, 10> FactorTable(std::span<const ReportCell> title, std::int32_t gap, const FactorNames& n) {
  return {Below(BandTable(kBand, title), gap),
          Within(BandTable(kBand, kFactorRowLabels)),
          Within(BandCopies(kBand, kFactorLevel, {.count = n.levels, .stepRows = 0, .stepCols = 1, .bind = n.columns}, 0, 1)),
          Within(BandCopies(kBand, kFactorTotal, {.count = 1, .bind = n.total}, 0, 1), n.levels),
          Within(BandArea(kBand, n.heads, 0, 1, 1, n.levels)),
          Within(BandArea(kBand, n.counts, 1, 1, 1, n.levels)),
          Within(BandArea(kBand, n.sums, 2, 1, 1, n.levels)),
          Within(BandArea(kBand, n.averages, 3, 1, 1, n.levels)),
          Within(BandArea(kBand, n.grand, 3, 1, 1, 1), n.levels),
          Within(BandFrame(kBand, 0, 0, 4, {n.levels, 2}))};
}
constexpr std::array<PlanEntry, 10> kFactorATable = FactorTable(kFactorATitle, 0, kA);
constexpr std::array<PlanEntry, 10> kFactorBTable = FactorTable(kFactorBTitle, 1, kB);

// The factors' rows and the total, each effect tested against the within row. A factor's
// Σ nᵢ·(x̄ᵢ − x̄)² is Σ (Σ of level i's x − x̄)² / nᵢ, the sums of deviations taken level by level
// (the matrix product with the 0/1 table of which reading has which level): the averages' cells
// hold rounded means, and of readings like 123456789.0130 their differences keep five digits.
constexpr AnovaSource kFactorA = WithinTested(
    {"因素A", "Factor A"}, "A",
    {R"(=Sum(MMult(Transpose(If({ValueColumn}="",0,{ValueColumn}-{AGrand})),({FactorA}={AHeads})*1)^2/{ACounts}))",
     true},
    {"={LevelsACell}-1"});
constexpr AnovaSource kFactorB = WithinTested(
    {"因素B", "Factor B"}, "B",
    {R"(=Sum(MMult(Transpose(If({ValueColumn}="",0,{ValueColumn}-{BGrand})),({FactorB}={BHeads})*1)^2/{BCounts}))",
     true},
    {"={LevelsBCell}-1"});
constexpr AnovaSource kTotal = TotalRow({"总计", "Total"}, "T", {"=DevSq({ValueColumn})"}, {"={TotalCount}-1"});
// With replicates: the interaction is the remainder and the error the pooled within-cell SS.
constexpr auto kReplicated = SourceRows(
    kFactorA, kFactorB,
    WithinTested({"交互作用", "Interaction"}, "AB", Remainder("={SST}-{SSW}-{SSA}-{SSB}"), {"={DFA}*{DFB}"}),
    ErrorRow({"组内", "Within"}, "W", {"={TotalDevSq}"}, {"={TotalCount}-{LevelsACell}*{LevelsBCell}"}), kTotal);
// One observation per cell: the remainder is the error, the interaction row stays empty.
constexpr auto kSingle = SourceRows(kFactorA, kFactorB, TotalRow({"交互作用", "Interaction"}, "", {}, {}),
                                    ErrorRow({"组内", "Within"}, "W", Remainder("={SST}-{SSA}-{SSB}"), {"={DFA}*{DFB}"}),
                                    kTotal);
// Both tables take the rows of one.
static_assert(kSingle.size() == kReplicated.size());
constexpr auto kAnova = AnovaTableOf(Row(LabelCell({"方差分析（交叉的）", "ANOVA"}, kBold)), kReplicated.size());

constexpr ReportCell kCompareTitle[] = {LabelCell(0, 0, {"因素比较", "Factors Compare"}, kBold)};

// The parameters, the copy of the template, Summary 1 of the a b cells, the variance tests,
// Summary 2, the ANOVA table and the comparisons of each factor's levels.
std::vector<PlanEntry> Entries(const AnovaRows& anova) {
  const PlanEntry compare[] = {Below(BandTable(kBand, kCompareTitle))};
  return Blocks({TwoFactorStart(kTitle), TwoFactorSummary(true), VarianceTestsOfSummary(kSummary2Title), kFactorATable,
                 kFactorBTable, AnovaTableEntries(anova, kAnova), compare,
                 Comparison(1, "pairsA", 0, PairOfMeans(), PairOfLevels()),
                 Comparison(2, "pairsB", 1, PairOfMeans(), PairOfLevels())});
}

// The hooks of a factor's table: its level columns over the copied observations, its total.
void AddFactorHooks(std::vector<PlanHook>& hooks, const ReportNames& names, std::int32_t f, const FactorNames& n) {
  const Range descriptions = names.Cells(f == 0 ? "ADescriptions" : "BDescriptions");
  const Range labels = names.Cells(f == 0 ? "FactorA" : "FactorB"), values = names.Cells("ValueColumn");
  const Range counts = names.Cells(n.counts), sums = names.Cells(n.sums);
  hooks.push_back({.name = n.columns, .bind = [=](std::int32_t i, ReportNames& column) {
                     column.Cell("Desc", Nth(descriptions, i));
                     column.Cell("Labels", labels);
                     column.Cell("Values", values);
                   }});
  hooks.push_back({.name = n.total, .bind = [=](std::int32_t, ReportNames& column) {
                     column.Cell("LevelCounts", counts);
                     column.Cell("LevelSums", sums);
                   }});
}

}  // namespace Dorn_ANOVAFactorTwoCrossed_cpp

std::string AnovaTwoCrossedTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorTwoCrossed_cpp;
  const std::vector<PlanCount> counts = DesignCounts(o.design);
  return LayOutTemplate(Anchor, kTemplate.Plan(), counts, o.language, [&](ReportLayout& lay) {
    WriteTemplate(lay, 2, o.design.Replicates, LevelOf(o.design.LevelsB));
  });
}

bool AnovaTwoCrossed(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorTwoCrossed_cpp;
  return RunReport(o.output, [&](Report& r) {
    const TwoFactors d{o.design.LevelsA, o.design.LevelsB, o.design.Replicates};
    // Unequal counts leave the margins' sums of squares and the remainder interaction without
    // meaning (they may come out negative), and Summary 2 tells levels apart by their text.
    if (!TemplateUsable(r, DataRange, kTemplate.Plan(), o.design, d.r, 2)) return false;
    const AnovaRows anova(kAnovaShape, d.r > 1 ? std::span<const AnovaSource>(kReplicated) : kSingle);
    const std::vector<PlanEntry> entries = Entries(anova);
    std::optional<ReportLayout> lay = BeginDesignReport(r, DataRange, o, {kBands, entries}, kTemplate.Plan(), 2);
    if (!lay) return false;
    const ReportNames& names = r.Names();
    std::vector<PlanHook> hooks = {
        {"Copy", [&](const Range& at) { CopyTemplate(DataRange, at); }},
        {.name = "Cell", .bind = CellNames(names, o.design.Replicates, LevelOf(d.b))},
        {.name = "pairsA", .bind = PairNames(names, {.s = d.a, .values = "AAverages", .counts = "ACounts", .key = "A"})},
        {.name = "pairsB", .bind = PairNames(names, {.s = d.b, .values = "BAverages", .counts = "BCounts", .key = "B"})}};
    AddFactorHooks(hooks, names, 0, kA);
    AddFactorHooks(hooks, names, 1, kB);
    lay->Write(hooks);
    FillParameters(r, o.Alpha, o.design);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_ANOVA
