// Analysis of variance for one factor: L levels of T trials each. The template names the
// levels and takes the trials one column per level; the report copies it and computes from the
// copy: the Summary of the levels, Bartlett's and Levene's tests, the ANOVA table
//   Between  SS = sum n_i (mean_i - grand mean)^2, df L - 1
//   Within   SS = Total - Between,                  df N - L
// and Scheffé's comparisons of the level means.

#include <algorithm>
#include <string>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorOne_cpp {

using namespace Dorn_Func;

// ---- The template ----------------------------------------------------------------------

// The level table: a row per level, its description cyan; below it the trials, a column per
// level under a heading that shows the level's description (relative, so that a copy follows).
constexpr ReportCell kLevelTable[] = {
    LabelCell(0, 0, {"水平描述", "Level Description"}, kBold),
    LabelCell(1, 0, {"水平", "Level"}, kBold | kCentre),
    LabelCell(1, 1, {"因素", "Factor"}, kBold | kCentre),
};
constexpr ReportCell kLevelLine[] = {
    LabelCell(0, 0, {"水平{i}", "Level {i}"}, kCentre),
    LabelCell(0, 1, {"描述{i}", "Desc. {i}"}, kCentre),
    InputCell(0, 1, ""),
};
constexpr ReportCell kTrialsTitle[] = {LabelCell(0, 0, {"试验数据表", "Testing Data"}, kBold)};
constexpr ReportCell kHeading[] = {FormulaCell(0, 0, "", "={~Desc}", kCentre)};

constexpr PlanEntry kTemplateEntries[] = {
    BandTable(kBand, kLevelTable),
    BandCopies(kBand, kLevelLine, {.count = "l"}, 2),
    BandArea(kBand, "Descriptions", 2, 1, "l", 1),
    BandFrame(kBand, 1, 0, {"l", 1}, 2),
    Below(BandTable(kBand, kTrialsTitle)),
    Within(BandCopies(kBand, kHeading, {.count = "l", .stepRows = 0, .stepCols = 1, .bind = "Heading"}, 1)),
    Within(BandFrame(kBand, 1, 0, {"t", 1}, "l")),
    Within(BandArea(kBand, "Trials", 2, 0, "t", "l")),
};
constexpr ReportPlan kTemplatePlan{kBands, kTemplateEntries};

// ---- The report ------------------------------------------------------------------------

constexpr ReportCell kTitle[] = {LabelCell(0, 0, {"单因素方差分析", "Anova: Single Factor"}, kBold)};
constexpr ReportCell kCounts[] = {
    LabelCell(3, 0, {"水平数", "Levels"}, kCentre),
    ValueCell(3, 1, "LevelsCell"),
    LabelCell(4, 0, {"试验次数", "Trials"}, kCentre),
    ValueCell(4, 1, "TrialsCell"),
    GridFrame(2, 0, 3, 2),
};

constexpr ReportCell kSummaryHead[] = {
    LabelCell(0, 0, {"摘要", "Summary"}, kBold),
    LabelCell(1, 0, {"水平", "Level"}, kBold | kCentre),
    LabelCell(1, 1, {"数据个数", "Count"}, kBold | kCentre),
    LabelCell(1, 2, {"总和", "Sum"}, kBold | kCentre),
    LabelCell(1, 3, {"平均值", "Average"}, kBold | kCentre),
    LabelCell(1, 4, {"方差", "Variance"}, kBold | kCentre),
    LabelCell(1, 5, {"离差平方和", "SS of Dev."}, kBold | kCentre),
    LabelCell(1, 6, {"变换值均值", "Mean of Transform"}, kBold | kCentre),
    LabelCell(1, 7, {"变换值离差平方和", "SS of Transform"}, kBold | kCentre),
};
// A level's row over its copied observations {D}. The transforms are the absolute deviations
// from the level's median of its numbers only: a blank cell is no observation. A deviation from
// the median is half the sum of those from the middle two numbers (one for an odd count): their
// average of readings like 123456789.0001 is rounded, which shifted every deviation.
#define TAVO_FROM_MEDIAN \
  "Abs(({D}-Small({D},Int((Count({D})+1)/2)))+({D}-Large({D},Int((Count({D})+1)/2))))/2"
constexpr ReportCell kLevelRow[] = {
    FormulaCell(0, 0, "", "={Desc}", kCentre),
    FormulaCell(0, 1, "", "=Count({D})"),
    FormulaCell(0, 2, "", "=Sum({D})"),
    FormulaCell(0, 3, "", "=Average({D})"),
    FormulaCell(0, 4, "", "=Var({D})"),
    FormulaCell(0, 5, "", "=DevSq({D})"),
    ArrayCell(0, 6, "", "=Average(If(IsNumber({D})," TAVO_FROM_MEDIAN "))"),
    ArrayCell(0, 7, "", "=DevSq(If(IsNumber({D})," TAVO_FROM_MEDIAN "))"),
};
#undef TAVO_FROM_MEDIAN
constexpr ReportCell kSummaryTotal[] = {
    LabelCell(0, 0, {"总计", "Total"}, kCentre),
    FormulaCell(0, 1, "TotalCount", "=Sum({Counts})"),
    FormulaCell(0, 2, "", "=Sum({Sums})"),
    FormulaCell(0, 3, "GrandAverage", "=Average({DataBlock})"),
    FormulaCell(0, 5, "TotalDevSq", "=Sum({DevSqs})"),
    FormulaCell(0, 7, "", "=Sum({TransSS})"),
};

// The one-factor table marks a p value at the significance level too.
constexpr AnovaShape kOneFactorShape{.columns = kAnovaColumns,
                                     .naming = kAnovaNaming,
                                     .alpha = "Alpha",
                                     .mark = MarkRule::AtMost,
                                     .emptyWhereUndefined = true};
// Between groups: Σ nᵢ·(x̄ᵢ − x̄)² as the total less the levels' own sums of squares, which it
// equals. The averages' cells hold the means rounded, and of readings like 123456789.0551 the
// differences of those rounded means keep five digits.
constexpr auto kSources = SourceRows(
    WithinTested({"组间", "Between Groups"}, "B", Remainder("={SST}-{TotalDevSq}"), {"={LevelsCell}-1"}),
    ErrorRow({"组内", "Within Groups"}, "W", Remainder("={SST}-{SSB}", true), {"={DFT}-{DFB}"}),
    TotalRow({"总和", "Total"}, "T", {"=DevSq({DataBlock})"}, {"={TotalCount}-1"}));
constexpr auto kAnova = AnovaTableOf(Row(LabelCell({"方差分析", "ANOVA"}, kBold)), kSources.size());

constexpr ReportCell kCompareTitle[] = {LabelCell(0, 0, {"水平比较", "Levels Compare"}, kBold)};

// The report's blocks: the parameters, the copy of the template (rows x cols), the Summary of the l levels, the variance tests, the
// ANOVA table and the comparisons of the pairs of levels.
std::vector<PlanEntry> Entries(const AnovaRows& anova) {
  const PlanEntry summary[] = {
      BandTable(kBand, kTitle),
      Over(BandTable(kBand, kSignificance)),
      Over(BandTable(kBand, kCounts)),
      Below(BandArea(kBand, "Copy", 0, 0, "rows", "cols")),
      Below(BandTable(kBand, kSummaryHead)),
      Within(BandCopies(kBand, kLevelRow, {.count = "l", .bind = "Level"}, 2)),
      Within(BandArea(kBand, "Counts", 2, 1, "l", 1)),
      Within(BandArea(kBand, "Sums", 2, 2, "l", 1)),
      Within(BandArea(kBand, "Averages", 2, 3, "l", 1)),
      Within(BandArea(kBand, "Variances", 2, 4, "l", 1)),
      Within(BandArea(kBand, "DevSqs", 2, 5, "l", 1)),
      Within(BandArea(kBand, "TransMeans", 2, 6, "l", 1)),
      Within(BandArea(kBand, "TransSS", 2, 7, "l", 1)),
      Within(BandTable(kBand, kSummaryTotal, {"l", 2})),
      Within(BandFrame(kBand, 1, 0, {"l", 2}, 8)),
      Below(BandTable(kBand, BartlettOfCounts())),
      Within(BandTable(kBand, VarianceTests())),
  };
  const PlanEntry compare[] = {
      Below(BandTable(kBand, kCompareTitle)),
      Within(BandTable(kBand, ComparisonHead(0), 1)),
      Within(BandCopies(kBand, PairOfMeans(), {.count = "pairs", .bind = "Pairs"}, 2)),
      Within(BandCopies(kBand, PairOfDescriptions(), {.count = "pairs", .bind = "Pairs"}, 2)),
      Within(BandFrame(kBand, 1, 0, {"pairs", 1}, 4)),
  };
  return Blocks({summary, AnovaTableEntries(anova, kAnova), compare});
}

}  // namespace Dorn_ANOVAFactorOne_cpp

std::string AnovaOneTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorOne_cpp;
  const PlanCount counts[] = {{"l", o.design.LevelsA}, {"t", o.design.Replicates}};
  return LayOutTemplate(Anchor, kTemplatePlan, counts, o.language, [](ReportLayout& lay) {
    lay.Write({{"Trials", [](const Range& at) { at.interior().setColorIndex(InputCellColorIndex); }},
               {.name = "Heading", .bind = [](std::int32_t i, ReportNames& column) {
                  column.Cell("Desc", Nth(column.Cells("Descriptions"), i));
                }}});
  });
}

bool AnovaOneFactor(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorOne_cpp;
  const std::int64_t L = o.design.LevelsA;
  return RunReport(o.output, [&](Report& r) {
    if (!r.Data(DataRange, Holds::Anything)) return false;
    const PlanCount design[] = {{"l", L}, {"t", o.design.Replicates}};
    const Range observations = PlanArea(kTemplatePlan, design, DataRange, "Trials");
    std::vector<Range> groups;
    for (std::int32_t i = 1; i <= L; ++i) groups.push_back(observations.columns(i));
    // A group of one observation has no variance and adds no degree of freedom within.
    if (!ObservationsUsable(r, observations, groups, 2)) return false;
    const AnovaRows anova(kOneFactorShape, kSources);
    const std::vector<PlanEntry> entries = Entries(anova);
    const ReportPlan plan{kBands, entries};
    const PlanCount counts[] = {design[0], design[1], {"rows", DataRange.rows().count()},
                                {"cols", DataRange.columns().count()}, {"pairs", Pairs(L)}};
    if (!ReportFits(r, o.output, plan, counts)) return false;

    ReportLayout lay(r, plan, counts);
    ReportNames& names = r.Names();
    const Range copy = names.Cells("Copy");
    names.Cell("DataBlock", PlanArea(kTemplatePlan, design, copy, "Trials"));
    names.Cell("CopiedDescriptions", PlanArea(kTemplatePlan, design, copy, "Descriptions"));
    names.Text("Groups", names.Cells("LevelsCell").address());
    if (!lay.Begin()) return false;
    r.Block().unMerge();
    lay.Write({{"Copy", [&](const Range& at) { CopyTemplate(DataRange, at); }},
               {.name = "Level",
                .bind = [&](std::int32_t i, ReportNames& row) {
                  row.Cell("Desc", Nth(names.Cells("CopiedDescriptions"), i));
                  row.Cell("D", names.Cells("DataBlock").columns(i + 1));
                }},
               {.name = "Pairs",
                .bind = PairNames(names, {.s = L, .values = "Averages", .counts = "Counts", .key = "B",
                                          .descriptions = "CopiedDescriptions"})}});
    FillParameters(r, o.Alpha, o.design);
    r.Finish();
    r.FitColumns(r.Anchor());
    return true;
  });
}

}  // namespace Dorn_ANOVA
