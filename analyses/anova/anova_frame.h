#pragma once
// What the analysis-of-variance commands share: the dialog with its Design and OK passes,
// the refusals of a filled template before anything is written, and the pieces of the
// templates' and reports' plans: the parameter block, Bartlett's and Levene's tests over a
// summary of groups, the ANOVA table's header, Scheffé's comparisons of a factor's levels, the
// templates' data sheet and the two-factor Summary 1.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/anova/Dorn_ANOVA.h"
#include "core/dialog_wiring.h"
#include "core/ordinal_table.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_layout.h"
#include "core/report_names.h"
#include "core/report_plan.h"
#include "core/report_rows.h"

// The readings of {ValueColumn} less {GrandMean} (a blank as 0), taken less their own mean too:
// the grand mean's cell holds it rounded, which for readings like 123456789.0130 adds n·δ² to
// every sum of squares formed from the deviations. A fragment of the designs' formula templates.
#define TAVO_ANOVA_DEVIATIONS                                  \
  R"(If({ValueColumn}="",0,{ValueColumn}-{GrandMean}-)"        \
  R"(Sum(If({ValueColumn}="",0,{ValueColumn}-{GrandMean}))/)" \
  R"(Count({ValueColumn})))"

namespace Dorn_ANOVA {

using Dorn_Func::Bilingual;
using Dorn_Func::PlanCount;
using Dorn_Func::PlanEntry;
using Dorn_Func::PlanHook;
using Dorn_Func::ReportPlan;
using Dorn_Func::Report;
using Dorn_Func::ReportCell;
using Dorn_Func::ReportLayout;
using Dorn_Func::ReportNames;

// ---- The dialogs ----------------------------------------------------------------------

// A count box: its least value, its activation text, the message under the least value (when
// the focus leaves it, and at Design and OK, since restored entries skip the leave check) and
// Design's message for 0 or less.
struct CountBox {
  std::string_view box;
  std::int32_t least;
  std::string_view reset;
  Bilingual below;
  Bilingual zero;
};

using Counts = std::vector<std::int32_t>;

struct AnovaDialog {
  std::span<const Dorn_Func::DialogDefault> defaults;
  std::span<const CountBox> counts;
  // Lays out the template at `anchor`: its address, or "" when nothing was laid out.
  std::string (*design)(const Range& anchor, const AnovaTemplateOptions& o);
  // The template's rows and columns (the shape OK asks of the data range).
  std::int64_t (*rows)(const Counts& counts);
  std::int64_t (*columns)(const Counts& counts);
  bool (*run)(const Range& data, const AnovaOptions& o);
};

class AnovaDialogForm : public Dorn_Func::RangeDialogForm {
 protected:
  // The dialog `name` of `layout`, wired by `dialog`: activation (set-up, defaults, the data
  // and target boxes from the selection), the leave checks of the range, count and
  // significance boxes, Design and OK.
  AnovaDialogForm(std::string name, const platform::forms::FormLayout* layout, const AnovaDialog& dialog);

 private:
  void WireAnovaDialog(const AnovaDialog& dialog);
  bool ReadCounts(Counts& counts, bool design);
  void cmdDesign_Click();
  void cmdOK_Click();
  AnovaDialog dialog_;
};

// ---- Templates and reports ------------------------------------------------------------

// A product of design counts that stops at kTooManyCells, far past any sheet, so that counts
// whose product would overflow are refused as a design that does not fit.
inline constexpr std::int64_t kTooManyCells = std::int64_t{1} << 40;
inline std::int64_t CountTimes(std::int64_t x, std::int64_t y) {
  return x > 0 && y > kTooManyCells / x ? kTooManyCells : x * y;
}

// The three counts of a two-factor design and what follows from them.
struct TwoFactors {
  std::int64_t a, b, r;
  std::int64_t m() const { return a > b ? a : b; }
  std::int64_t ab() const { return CountTimes(a, b); }
  std::int64_t N() const { return CountTimes(ab(), r); }
};

// C(s, 2), the pairs of s levels.
inline std::int64_t Pairs(std::int64_t s) { return s * (s - 1) / 2; }

// The ANOVA tables of the family: the source, SS, df, MS, F, p, F critical and the mark from
// column 0, a source's cells named SSA, DFA, MSA, FA, PA and FCritA for its key "A", the mark
// where p is below the significance level "Alpha"; no F, p or mark where the error mean
// square is within round-off of 0.
inline constexpr Dorn_Func::AnovaColumns kAnovaColumns{.ss = 1, .df = 2, .ms = 3, .f = 4, .p = 5, .fcrit = 6, .mark = 7};
inline constexpr Dorn_Func::AnovaNaming kAnovaNaming{"SS", "DF", "MS", "F", "P", "FCrit"};
inline constexpr Dorn_Func::AnovaShape kAnovaShape{.columns = kAnovaColumns,
                                                   .naming = kAnovaNaming,
                                                   .alpha = "Alpha",
                                                   .mark = Dorn_Func::MarkRule::Below,
                                                   .emptyWhereUndefined = true};

// An effect tested against the within row ("MSW", "DFW"), a row of a table of sources
// (SourceRows).
constexpr Dorn_Func::AnovaSource WithinTested(Bilingual label, std::string_view key, Dorn_Func::AnovaSum ss,
                                              Dorn_Func::AnovaSum df) {
  return Dorn_Func::EffectRow(label, key, ss, df, "{MSW}", "{DFW}");
}

// The refusals of a filled template before anything is written: a text among the
// observations, a group without a number, a group with fewer than `least` observations
// (0: none asked). Each names its cell(s); false when refused.
bool ObservationsUsable(Report& r, const Range& observations, std::span<const Range> groups, std::int64_t least);
// The level descriptions of a factor told apart by their text: one that is empty, or equal to
// another ignoring case, is refused naming its cell.
bool DescriptionsDistinct(Report& r, std::span<const Range> descriptions);

// Writes the text of the language into a cell (a value).
void PutText(const Range& cell, const std::string& zh, const std::string& en, std::int32_t lang);

// The k-th cell (from 0) of a range of one row or one column.
Range Nth(const Range& line, std::int64_t k);

// ---- The reports' plans ----------------------------------------------------------------
// Each report is one band of blocks one below the other, each an empty row below the one
// before; a block's parts stand Within it.

inline constexpr std::string_view kBand = "Report";
inline constexpr Dorn_Func::ReportBand kBands[] = {{kBand}};

// The counts of a design as the plans read them: the levels "a", "b", "c", the longest level
// table "m", the design's "cells" and observations "N" (their products stop as CountTimes
// does); a report's adds the rows and columns of the template it copies and the pairs of
// levels of each factor ("pairsA" ...).
std::vector<PlanCount> DesignCounts(const AnovaDesign& design);
std::vector<PlanCount> ReportCounts(const AnovaDesign& design, const Range& data);

// The parameter block: the report's title in its first cell, the significance level (an input
// cell "Alpha" taking 0 to 1) from row 2 and below it the count cells of the design, framed
// with it (the family's count tables).
inline constexpr Dorn_Func::Rule kAlphaRule{platform::sheet::xlValidateDecimal, platform::sheet::xlBetween, "0", "1",
                                            platform::sheet::xlValidAlertStop};
inline constexpr ReportCell kSignificance[] = {
    Dorn_Func::LabelCell(2, 0, {"显著性水平", "Level of Significance"}, Dorn_Func::kCentre),
    Dorn_Func::InputCell(2, 1, "Alpha", Dorn_Func::kPlain, kAlphaRule),
};
// The copy of the filled template `data` at `at`, its formulas reading the copy, outlined.
void CopyTemplate(const Range& data, const Range& at);
// The significance level and the counts of the design into the cells the report has of them.
void FillParameters(Report& r, Dorn_Func::Significance alpha, const AnovaDesign& design);

// Bartlett's and Levene's tests of equal variances: Bartlett's of one factor (over the counts)
// or of a summary of two or three factors (over its df column: "TotalDf" and "Dfs"), and the
// rest of both tables Within them, 11 rows, over the names "Alpha", "Groups" (the text
// standing for the number of groups), "TotalCount", "TotalDevSq", "Counts", "Variances",
// "TransMeans" and "TransSS". Levene's centre is the counts' weighted mean of the groups'
// transform means.
std::span<const ReportCell> BartlettOfCounts();
std::span<const ReportCell> BartlettOfDfs();
std::span<const ReportCell> VarianceTests();
// An ANOVA table under its title row `title`: the header row ("Source of Variation" to
// "Significance", centred) and `sources` rows, the first named "AnovaSources", framed over
// the eight columns. Its sources' cells stand at the row of that name (AnovaTableEntries).
template <std::size_t N>
constexpr auto AnovaTableOf(const Dorn_Func::TableRows<N>& title, std::size_t sources) {
  using namespace Dorn_Func;
  return Rows(title,
              Framed(8,
                     Row(LabelCell({"方差来源", "Source of Variation"}, kCentre),
                         LabelCell({"平方和", "Sum of Squares"}, kCentre), LabelCell({"自由度", "df"}, kCentre),
                         LabelCell({"均方", "Mean Square"}, kCentre), LabelCell({"F统计量", "F Statistic"}, kCentre),
                         LabelCell({"p值", "p-Value"}, kCentre), LabelCell({"F临界值", "F Critical"}, kCentre),
                         LabelCell({"显著性", "Significance"}, kCentre)),
                     Row(Over(NameArea("AnovaSources", 1, 8))), EmptyRows(static_cast<std::int32_t>(sources) - 1)));
}

// Scheffé's comparisons of one factor's levels: the header row (the factor's label bold in its
// first cell), and a pair of levels a row below it: its label (`PairOfDescriptions` or
// `PairOfLevels`), d, the critical d and the mark, bound by `PairNames`.
std::span<const ReportCell> ComparisonHead(std::int32_t factor);  // 0: the levels of one factor, 1 to 3: A to C
std::span<const ReportCell> PairOfMeans();
std::span<const ReportCell> PairOfSums();
// The pair's label: its two descriptions joined ({Di} and {Dj}), or "A1 vs A2" ({F}, {I}, {J}).
std::span<const ReportCell> PairOfDescriptions();
std::span<const ReportCell> PairOfLevels();

// The names of pair p (from 0) of the s levels of a factor, pairs (i, j) with i < j in order:
// the level statistics Nth of `values` and `counts` (cells of the report's names), the
// factor's cells of the ANOVA table ("F", "DF", "FCrit" + `key`) and the error mean square
// `errorMs`, and the label's names (the cells Nth of `descriptions` where given, else the
// factor's letter and the level numbers).
struct PairNaming {
  std::int64_t s;
  std::string_view values;
  std::string_view counts;
  std::string_view key;
  std::string_view errorMs = "MSW";
  std::string_view descriptions = {};
};
std::function<void(std::int32_t p, ReportNames& pair)> PairNames(const ReportNames& names,
                                                                           const PairNaming& n);

// The entries of a plan, block after block.
std::vector<PlanEntry> Blocks(std::initializer_list<std::span<const PlanEntry>> blocks);

// Under Summary 1 of two or three factors: Bartlett's test over its df column with Levene's
// within it (BartlettOfDfs, VarianceTests), then `next`, the title of the summary after them.
std::array<PlanEntry, 3> VarianceTestsOfSummary(std::span<const ReportCell> next);
// The title of Summary 2 of a crossed or nested design.
inline constexpr ReportCell kSummary2Title[] = {Dorn_Func::LabelCell(0, 0, {"摘要2", "Summary 2"}, Dorn_Func::kBold)};
// The title row of a nested design's ANOVA table (see AnovaTableOf): its title and the list
// cell "EffectCell" right of it that chooses the effect of factor B (from {Choices}).
inline constexpr auto kNestedAnovaTitle = [] {
  using namespace Dorn_Func;
  return Row(LabelCell({"方差分析", "ANOVA"}, kBold), Skip(5),
             LabelCell({"请选择因素B的效应", "Please Select The Effect of Factor B"}, kRight),
             ValueCell("EffectCell", kCentre, Rule{platform::sheet::xlValidateList, 0, "{Choices}"}));
}();
// An ANOVA table below the block before (`table`, see AnovaTableOf), the cells of its sources
// at the row of its "AnovaSources".
std::array<PlanEntry, 2> AnovaTableEntries(const Dorn_Func::AnovaRows& anova, std::span<const ReportCell> table);

// The comparisons of one factor `gap` rows below the block before: the header row of `factor`
// (see ComparisonHead), and below it `pairs` rows, each a `pair` with its `label`, bound by the
// hook named `pairs` (see PairNames), framed.
std::array<PlanEntry, 4> Comparison(std::int32_t factor, const char* pairs, std::int32_t gap,
                                               std::span<const ReportCell> pair, std::span<const ReportCell> label);

// `count` cells of `range` from its cell `first` (from 0) down, as wide as it is.
Range RowsOf(const Range& range, std::int64_t first, std::int64_t count);
// The cells of a line (one row or one column), and a column's runs of `size` cells.
std::vector<Range> CellsOf(const Range& line);
std::vector<Range> RunsOf(const Range& column, std::int64_t size);

// ---- The templates' observation rows ---------------------------------------------------
// Below a template's level table, the data sheet: its title, the column heads, and one row per
// observation n (from 0) of the "N": a column per factor f showing the description of its
// level in the observation's cell of the design (named "FactorA" to "FactorC"), the cyan
// "Observations" and their Levene transforms ("Transforms"), each the absolute deviation from
// its cell's median; all relative, so that a copy reads itself.
std::vector<PlanEntry> ObservationRows(std::span<const ReportCell> title, std::int32_t factors);
// The level table of a crossed design of `factors` factors (2 or 3): the heads "Level" and
// "Factor A" to "Factor C", the numbers of the most levels of a factor ("m") and below each
// factor's head the cyan descriptions of its levels ("a" to "c"), named "ADescriptions" to
// "CDescriptions", framed.
std::vector<PlanEntry> CrossedLevels(std::int32_t factors);
// A template's plan: the entries of its level table, then its data sheet.
class DesignTemplate {
 public:
  DesignTemplate(std::span<const PlanEntry> levels, std::span<const ReportCell> title, std::int32_t factors);
  DesignTemplate(const DesignTemplate&) = delete;
  DesignTemplate& operator=(const DesignTemplate&) = delete;
  const ReportPlan& Plan() const { return plan_; }

 private:
  std::vector<PlanEntry> entries_;
  ReportPlan plan_;
};
// The data sheets' titles.
std::span<const ReportCell> CrossedDataTitle();
std::span<const ReportCell> NestedDataTitle();
// Where the level of factor f (0 to 2 for A to C) of the design's cell g (from 0) is described:
// its row in the factor's descriptions ("ADescriptions" to "CDescriptions", of the template
// and of its copy in the report).
using LevelRow = std::function<std::int64_t(std::int32_t f, std::int64_t g)>;
// The description cell of that level.
Range Description(const ReportNames& names, const LevelRow& level, std::int32_t f, std::int64_t g);
// Writes a template of `factors` factors and `rep` observations per cell of the design; `more`
// are the template's own hooks.
void WriteTemplate(ReportLayout& lay, std::int32_t factors, std::int32_t rep, const LevelRow& level,
                   std::initializer_list<PlanHook> more = {});

// ---- Two factors ---------------------------------------------------------------------------
// A two-factor report's opening: `title`, the significance level and the count rows over it,
// and the copy of the template below them.
std::array<PlanEntry, 4> TwoFactorStart(std::span<const ReportCell> title);
// The three count rows of a two-factor report's parameters, framed with the significance level.
std::span<const ReportCell> TwoFactorCounts();
// Summary 1 of a two-factor report: a row for each of the design's "cells" with its levels'
// descriptions and the statistics of its observations and their transforms (bound by the hook
// "Cell", see CellNames), then the Total row naming "TotalCount", "TotalDf" and "TotalDevSq";
// its columns named for the tests of equal variances. The crossed report writes the df and
// totals with relative references, the nested one with absolute ones.
std::vector<PlanEntry> TwoFactorSummary(bool relative);
// The names of Summary 1's row g: the descriptions of its levels and its rep observations and
// their transforms in the copy ("ValueColumn", "TransformColumn").
std::function<void(std::int32_t g, ReportNames& row)> CellNames(const ReportNames& names, std::int32_t rep,
                                                                 const LevelRow& level);
// A filled template of a design of two or three factors, checked before anything is written:
// the data range, its observations (ObservationsUsable, runs of r, at least `least` each) and,
// for the first `distinct` factors, their descriptions (DescriptionsDistinct). False when
// refused.
bool TemplateUsable(Report& r, const Range& data, const ReportPlan& input, const AnovaDesign& design, std::int64_t least,
                    std::int32_t distinct);
// The report's plan laid out and its block taken, refused when it does not fit (the design's
// and the report's counts and `more`): the copy's places named (NameCopy) and "Groups" standing
// for the product of the level cells. Nothing when the run stops.
std::optional<ReportLayout> BeginDesignReport(Report& r, const Range& data, const AnovaOptions& o, const ReportPlan& plan,
                                              const ReportPlan& input, std::int32_t factors,
                                              std::initializer_list<PlanCount> more = {});
// The nested reports' list cell of B's effect, fixed or stochastic: its list ("Choices") and
// its choice ("EffectCell").
void NameEffectChoices(ReportNames& names, std::int32_t lang);
void FillEffect(Report& r, bool stochastic);
// The nested reports' last step: the level and the design's counts, the choice of B's effect,
// the report finished and its anchor column 20 wide.
void FinishNested(Report& r, const AnovaOptions& o);
// Names the places of the copied template in the report: the factors' descriptions and columns
// ("FactorA" ...), the observations ("ValueColumn") and their transforms ("TransformColumn").
void NameCopy(ReportNames& names, const ReportPlan& templatePlan, std::span<const PlanCount> design,
              std::int32_t factors);

}  // namespace Dorn_ANOVA
