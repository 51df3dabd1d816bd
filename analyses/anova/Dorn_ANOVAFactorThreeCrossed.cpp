// Analysis of variance for three crossed factors: a, b and c levels, r replicates in each cell
// of the design. The report copies the filled template and computes from the copy: the overall
// statistics, Summary 1 by cell, Bartlett's and Levene's tests over the a b c cells, Summary 2
// with the A-B, B-C and C-A tables of counts and sums (levels told apart by their
// descriptions), the fixed-effects ANOVA table
//   SS(X) = sum n_x (mean_x - grand)^2 for a main effect, SS(XY) = sum n_xy (mean_xy - grand)^2
//   less SS(X) and SS(Y) for an interaction, SS(W) the cells' squared deviations pooled,
//   SS(ABC) the remainder (every sum from deviations, so that readings far from 0 keep their
//   digits)
// (with one replicate the three-way interaction is the error), and Scheffé's comparisons of
// the levels of each factor.

#include <algorithm>
#include <string>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "analyses/anova/anova_three.h"
#include "core/report_plan.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorThreeCrossed_cpp {

using namespace Dorn_Func;

constexpr std::uint32_t kMark = kBold | kRedFont | kCentre;

constexpr ReportCell kTitle[] = {LabelCell(0, 0, {"三因素方差分析（交叉的）", "Anova: Three-Factors and Crossed"}, kBold)};

// ---- Summary 2 -------------------------------------------------------------------------

// A two-way table of the row factor's p levels against the column factor's q levels: a block
// of counts and one of sums, each under its header row of the column levels' descriptions, a
// row per row level with the pair's count or sum over the factor columns of the copy and the
// row's total.
constexpr ReportCell kSubtitleAB[] = {LabelCell(0, 0, {"因素A-因素B", "Factor A vs Factor B"}, kBold)};
constexpr ReportCell kSubtitleBC[] = {LabelCell(0, 0, {"因素B-因素C", "Factor B vs Factor C"}, kBold)};
constexpr ReportCell kSubtitleCA[] = {LabelCell(0, 0, {"因素C-因素A", "Factor C vs Factor A"}, kBold)};
constexpr ReportCell kCountHead[] = {LabelCell(0, 0, {"数据个数", "Count"}, kCentre)};
constexpr ReportCell kSumHead[] = {LabelCell(0, 0, {"总和", "Sum"}, kCentre)};
constexpr ReportCell kTotalHead[] = {LabelCell(0, 0, {"总计", "Total"}, kCentre)};
constexpr ReportCell kHeadLevel[] = {FormulaCell(0, 0, "", "={Desc}", kCentre)};
constexpr ReportCell kPairCount[] = {
    FormulaCell(0, 0, "", R"(=SumProduct(({FR}={RL})*({FC}={CH})*({Y}<>"")))")};
constexpr ReportCell kPairSum[] = {FormulaCell(0, 0, "", "=SumProduct(({FR}={RL})*({FC}={CH})*({Y}))")};
constexpr ReportCell kRowTotal[] = {FormulaCell(0, 0, "", "=Sum({RowCells})")};

// A block's names: its cells (the hook that writes them), its row totals and the hook binding
// them, its row labels and its header row.
struct Block {
  std::span<const ReportCell> head;
  std::string_view cells, totals, rowTotals, labels, heads;
};
// A table's row and column factors (0 to 2 for A to C) and their counts of levels, its rows
// ("blocks": both blocks with their header rows), the hooks of its level labels, its blocks.
struct TwoWayTable {
  std::span<const ReportCell> subtitle;
  std::int32_t gap;
  std::int32_t rowFactor, colFactor;
  const char *p, *q, *rows;
  std::string_view headsHook, labelsHook;
  Block count, sum;
};
constexpr TwoWayTable kTableAB{kSubtitleAB, 0, 0, 1, "a", "b", "blocksA", "HeadsAB", "LabelsAB",
                          {kCountHead, "NAB", "NA", "RowTotalsNAB", "LabelsNAB", "HeadsNAB"},
                          {kSumHead, "TAB", "TA", "RowTotalsTAB", "LabelsTAB", "HeadsTAB"}};
constexpr TwoWayTable kTableBC{kSubtitleBC, 1, 1, 2, "b", "c", "blocksB", "HeadsBC", "LabelsBC",
                          {kCountHead, "NBC", "NB", "RowTotalsNBC", "LabelsNBC", "HeadsNBC"},
                          {kSumHead, "TBC", "TB", "RowTotalsTBC", "LabelsTBC", "HeadsTBC"}};
constexpr TwoWayTable kTableCA{kSubtitleCA, 1, 2, 0, "c", "a", "blocksC", "HeadsCA", "LabelsCA",
                          {kCountHead, "NCA", "NC", "RowTotalsNCA", "LabelsNCA", "HeadsNCA"},
                          {kSumHead, "TCA", "TC", "RowTotalsTCA", "LabelsTCA", "HeadsTCA"}};
constexpr TwoWayTable kTables[] = {kTableAB, kTableBC, kTableCA};

constexpr Sized Plus(Sized s, std::int32_t more) {
  s.fixed += more;
  return s;
}
// A block with its header row at `row` of its table.
constexpr std::array<PlanEntry, 9> BlockEntries(Sized row, const TwoWayTable& t, const Block& k) {
  const Sized first = Plus(row, 1);
  return {Within(BandTable(kBand, k.head, row)),
          Within(BandCopies(kBand, kHeadLevel, {.count = t.q, .stepRows = 0, .stepCols = 1, .bind = t.headsHook}, row, 1)),
          Within(BandArea(kBand, k.heads, row, 1, 1, t.q)),
          Within(BandTable(kBand, kTotalHead, row, 1), t.q),
          Within(BandCopies(kBand, kHeadLevel, {.count = t.p, .bind = t.labelsHook}, first)),
          Within(BandArea(kBand, k.labels, first, 0, t.p, 1)),
          Within(BandArea(kBand, k.cells, first, 1, t.p, t.q)),
          Within(BandCopies(kBand, kRowTotal, {.count = t.p, .bind = k.rowTotals}, first, 1), t.q),
          Within(BandArea(kBand, k.totals, first, 1, t.p, 1), t.q)};
}
std::vector<PlanEntry> TableEntries(const TwoWayTable& t) {
  const PlanEntry subtitle[] = {Below(BandTable(kBand, t.subtitle), t.gap)};
  const PlanEntry frame[] = {Within(BandFrame(kBand, 1, 0, t.rows, {t.q, 2}))};
  return Blocks({subtitle, BlockEntries(1, t, t.count), BlockEntries({t.p, 2}, t, t.sum), frame});
}

// The hooks of a table: its level labels, and each block's pair cells and row totals.
void AddTableHooks(std::vector<PlanHook>& hooks, Report& r, const TwoWayTable& t) {
  const ReportNames& names = r.Names();
  static constexpr std::string_view kDescriptions[] = {"ADescriptions", "BDescriptions", "CDescriptions"};
  static constexpr std::string_view kColumns[] = {"FactorA", "FactorB", "FactorC"};
  const Range rowDescriptions = names.Cells(kDescriptions[t.rowFactor]);
  const Range colDescriptions = names.Cells(kDescriptions[t.colFactor]);
  hooks.push_back({.name = t.headsHook, .bind = [=](std::int32_t j, ReportNames& cell) {
                     cell.Cell("Desc", Nth(colDescriptions, j));
                   }});
  hooks.push_back({.name = t.labelsHook, .bind = [=](std::int32_t i, ReportNames& cell) {
                     cell.Cell("Desc", Nth(rowDescriptions, i));
                   }});
  const Range rowLabels = names.Cells(kColumns[t.rowFactor]), colLabels = names.Cells(kColumns[t.colFactor]);
  const Range values = names.Cells("ValueColumn");
  for (const Block* k : {&t.count, &t.sum}) {
    const Range labels = names.Cells(k->labels), heads = names.Cells(k->heads), cells = names.Cells(k->cells);
    const std::span<const ReportCell> pair = k == &t.count ? std::span<const ReportCell>(kPairCount) : kPairSum;
    hooks.push_back({k->cells, [=, &r](const Range& at) {
                       for (std::int32_t i = 0; i < at.rows().count(); ++i)
                         r.Write(pair, RowsOf(at, i, 1),
                                 {.count = static_cast<std::int32_t>(at.columns().count()), .stepRows = 0, .stepCols = 1,
                                  .bind = [&, i](std::int32_t j, ReportNames& cell) {
                                    cell.Cell("FR", rowLabels);
                                    cell.Cell("FC", colLabels);
                                    cell.Cell("Y", values);
                                    cell.Cell("RL", Nth(labels, i));
                                    cell.Cell("CH", Nth(heads, j));
                                  }});
                     }});
    hooks.push_back({.name = k->rowTotals, .bind = [=](std::int32_t i, ReportNames& cell) {
                       cell.Cell("RowCells", RowsOf(cells, i, 1));
                     }});
  }
}

// ---- The ANOVA table and the comparisons -----------------------------------------------

// The factors and their two-way interactions, each tested against the within row, and the
// total. A level's (or a pair's) nᵢ·(x̄ᵢ − x̄)² is (Σ of its x − x̄)² / nᵢ, the sums of deviations
// taken by matrix products with the 0/1 tables of which reading has which level: the sums'
// cells hold rounded totals, and of readings like 123456789.0130 their means' differences keep
// four digits. The deviations are taken less their own mean too: the grand mean's cell holds it
// rounded, which adds n·δ² to every such sum and leaves it, with the wrong sign, in each
// interaction found by subtraction.
#define TAVO_LEVEL_SUMS(F, LEVELS) "MMult(Transpose(({" F "}=Transpose({" LEVELS "}))*1)," TAVO_ANOVA_DEVIATIONS ")"
#define TAVO_PAIR_SUMS(FR, ROWS, FC, COLS) \
  "MMult(Transpose(({" FR "}=Transpose({" ROWS "}))*" TAVO_ANOVA_DEVIATIONS "),({" FC "}={" COLS "})*1)"
constexpr AnovaSource kA = WithinTested({"因素A", "Factor A"}, "A",
                                        {"=Sum(" TAVO_LEVEL_SUMS("FactorA", "LabelsNAB") "^2/{NA})", true},
                                        {"={LevelsACell}-1"});
constexpr AnovaSource kB = WithinTested({"因素B", "Factor B"}, "B",
                                        {"=Sum(" TAVO_LEVEL_SUMS("FactorB", "LabelsNBC") "^2/{NB})", true},
                                        {"={LevelsBCell}-1"});
constexpr AnovaSource kC = WithinTested({"因素C", "Factor C"}, "C",
                                        {"=Sum(" TAVO_LEVEL_SUMS("FactorC", "LabelsNCA") "^2/{NC})", true},
                                        {"={LevelsCCell}-1"});
constexpr AnovaSource kAB = WithinTested(
    {"因素A×B", "Factor A vs B"}, "AB",
    Remainder("=Sum(" TAVO_PAIR_SUMS("FactorA", "LabelsNAB", "FactorB", "HeadsNAB") "^2/{NAB})-{SSA}-{SSB}", true),
    {"=({LevelsACell}-1)*({LevelsBCell}-1)"});
constexpr AnovaSource kBC = WithinTested(
    {"因素B×C", "Factor B vs C"}, "BC",
    Remainder("=Sum(" TAVO_PAIR_SUMS("FactorB", "LabelsNBC", "FactorC", "HeadsNBC") "^2/{NBC})-{SSB}-{SSC}", true),
    {"=({LevelsBCell}-1)*({LevelsCCell}-1)"});
constexpr AnovaSource kCA = WithinTested(
    {"因素C×A", "Factor C vs A"}, "CA",
    Remainder("=Sum(" TAVO_PAIR_SUMS("FactorC", "LabelsNCA", "FactorA", "HeadsNCA") "^2/{NCA})-{SSA}-{SSC}", true),
    {"=({LevelsCCell}-1)*({LevelsACell}-1)"});
#undef TAVO_PAIR_SUMS
#undef TAVO_LEVEL_SUMS
constexpr AnovaSource kTotal = TotalRow({"总计", "Total"}, "T", {"=DevSq({ValueColumn})"}, {"={TotalCount}-1"});
constexpr Bilingual kThreeWay{"因素A×B×C", "Factor A vs B vs C"};
// With replicates: the error is the pooled within-cell SS, its df the observations less the
// cells (so that a missing observation leaves the df adding up), the three-way interaction
// the remainder.
constexpr auto kReplicated = SourceRows(
    kA, kB, kC, kAB, kBC, kCA,
    WithinTested(kThreeWay, "ABC", Remainder("={SST}-{SSW}-{SSCA}-{SSBC}-{SSAB}-{SSC}-{SSB}-{SSA}"),
                 {"=({LevelsACell}-1)*({LevelsBCell}-1)*({LevelsCCell}-1)"}),
    ErrorRow({"组内", "Within"}, "W", {"={TotalDevSq}"}, {"={TotalCount}-{Groups}"}), kTotal);
// One observation per cell: the remainder is the error, the three-way row keeps its label and
// the look of its mark only.
constexpr auto kSingle = SourceRows(
    kA, kB, kC, kAB, kBC, kCA, TotalRow(kThreeWay, "", {}, {}),
    ErrorRow({"组内", "Within"}, "W", Remainder("={SST}-{SSA}-{SSB}-{SSC}-{SSAB}-{SSBC}-{SSCA}"),
             {"={DFT}-{DFA}-{DFB}-{DFC}-{DFAB}-{DFBC}-{DFCA}"}),
    kTotal);
// Both tables take the rows of one.
static_assert(kSingle.size() == kReplicated.size());
constexpr auto kAnova = AnovaTableOf(Row(LabelCell({"方差分析", "ANOVA"}, kBold)), kReplicated.size());
// The three-way row among the sources of one observation per cell: its mark cell keeps the look
// of a mark.
constexpr std::int32_t kThreeWayRow = [] {
  for (const AnovaSource& s : kSingle)
    if (s.label.en == kThreeWay.en) return s.row;
  throw ReportError("no three-way row among the sources");
}();

constexpr ReportCell kCompareTitle[] = {LabelCell(0, 0, {"因素比较", "Factors Compare"}, kBold)};

// The block keeps two empty rows below the last comparison.
constexpr PlanEntry kKeptRows[] = {Below(BandArea(kBand, "", 0, 0, 2, 1), 0)};

// The parameters, the copy and its statistics, Summary 1, the variance tests, Summary 2, the
// ANOVA table and the comparisons of each factor's levels by their sums.
std::vector<PlanEntry> Entries(const AnovaRows& anova, bool single) {
  const PlanEntry mark[] = {
      AtRowOf(BandStyle(kBand, kThreeWayRow, kAnovaColumns.mark, 1, 1, kMark), "AnovaSources")};
  const PlanEntry compare[] = {Below(BandTable(kBand, kCompareTitle))};
  return Blocks({ThreeFactorStart(kTitle), ThreeFactorSummary(true), VarianceTestsOfSummary(kSummary2Title),
                 TableEntries(kTableAB), TableEntries(kTableBC), TableEntries(kTableCA),
                 AnovaTableEntries(anova, kAnova), single ? std::span<const PlanEntry>(mark) : std::span<const PlanEntry>(),
                 compare, Comparison(1, "pairsA", 0, PairOfSums(), PairOfDescriptions()),
                 Comparison(2, "pairsB", 1, PairOfSums(), PairOfDescriptions()),
                 Comparison(3, "pairsC", 1, PairOfSums(), PairOfDescriptions()), kKeptRows});
}

}  // namespace Dorn_ANOVAFactorThreeCrossed_cpp

bool AnovaFactorThreeCrossed(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorThreeCrossed_cpp;
  return RunReport(o.output, [&](Report& r) {
    const ThreeFactors d{o.design.LevelsA, o.design.LevelsB, o.design.LevelsC, o.design.Replicates};
    // The interaction sums of squares hold for equal counts only, and Summary 2 tells levels
    // apart by their text.
    if (!TemplateUsable(r, DataRange, ThreeCrossedTemplate(), o.design, d.r, 3)) return false;
    const AnovaRows anova(kAnovaShape, d.r > 1 ? std::span<const AnovaSource>(kReplicated) : kSingle);
    const std::vector<PlanEntry> entries = Entries(anova, d.r == 1);
    std::optional<ReportLayout> lay =
        BeginDesignReport(r, DataRange, o, {kBands, entries}, ThreeCrossedTemplate(), 3,
                          {{"blocksA", 2 * d.a + 2}, {"blocksB", 2 * d.b + 2}, {"blocksC", 2 * d.c + 2}});
    if (!lay) return false;
    const ReportNames& names = r.Names();
    std::vector<PlanHook> hooks = {
        {"Copy", [&](const Range& at) { CopyTemplate(DataRange, at); }},
        {.name = "Cell", .bind = CellNames(names, o.design.Replicates, ThreeCrossedLevel(d.b, d.c))}};
    for (const TwoWayTable& t : kTables) AddTableHooks(hooks, r, t);
    static constexpr const char* kKeys[] = {"A", "B", "C"};
    static constexpr const char* kPairs[] = {"pairsA", "pairsB", "pairsC"};
    static constexpr const char* kDescriptions[] = {"ADescriptions", "BDescriptions", "CDescriptions"};
    const std::int64_t levels[] = {d.a, d.b, d.c};
    for (std::int32_t f = 0; f < 3; ++f) {
      const std::string key = kKeys[f], sums = "T" + key, counted = "N" + key;
      hooks.push_back({.name = kPairs[f],
                       .bind = PairNames(names, {.s = levels[f], .values = sums, .counts = counted, .key = key,
                                                 .descriptions = kDescriptions[f]})});
    }
    lay->Write(hooks);
    FillParameters(r, o.Alpha, o.design);
    r.Finish();
    r.Anchor().setColumnWidth(20);
    return true;
  });
}

}  // namespace Dorn_ANOVA
