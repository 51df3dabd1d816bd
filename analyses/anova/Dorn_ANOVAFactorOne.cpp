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
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorOne_cpp {

using namespace Dorn_Func;
using platform::formula::Value;

// ---- The report ------------------------------------------------------------------------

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
// from the level's median of its numbers only: a blank cell is no observation.
constexpr ReportCell kLevelRow[] = {
    FormulaCell(0, 0, "", "={Desc}", kCentre),
    FormulaCell(0, 1, "", "=Count({D})"),
    FormulaCell(0, 2, "", "=Sum({D})"),
    FormulaCell(0, 3, "", "=Average({D})"),
    FormulaCell(0, 4, "", "=Var({D})"),
    FormulaCell(0, 5, "", "=DevSq({D})"),
    ArrayCell(0, 6, "", "=Average(If(IsNumber({D}),Abs({D}-Median({D}))))"),
    ArrayCell(0, 7, "", "=DevSq(If(IsNumber({D}),Abs({D}-Median({D}))))"),
};
constexpr ReportCell kSummaryTotal[] = {
    LabelCell(0, 0, {"总计", "Total"}, kCentre),
    FormulaCell(0, 1, "TotalCount", "=Sum({Counts})"),
    FormulaCell(0, 2, "", "=Sum({Sums})"),
    FormulaCell(0, 3, "GrandAverage", "=Average({DataBlock})"),
    FormulaCell(0, 5, "TotalDevSq", "=Sum({DevSqs})"),
    FormulaCell(0, 7, "", "=Sum({TransSS})"),
};

constexpr ReportCell kAnova[] = {
    LabelCell(0, 0, {"方差分析", "ANOVA"}, kBold),
    GridFrame(1, 0, 4, 8),
};
// The one-factor table marks a p value at the significance level too.
constexpr AnovaShape kOneFactorShape{.columns = kAnovaColumns,
                                     .naming = kAnovaNaming,
                                     .alpha = "AlphaCell",
                                     .mark = MarkRule::AtMost,
                                     .emptyWhereUndefined = true};
constexpr AnovaSource kSources[] = {
    EffectRow(2, {"组间", "Between Groups"}, "B", {"=Sum({Counts}*({Averages}-{GrandAverage})^2)", true},
              {"={LevelsCell}-1"}, "{MSW}", "{DFW}"),
    ErrorRow(3, {"组内", "Within Groups"}, "W", {"={SST}-{SSB}", true}, {"={DFT}-{DFB}"}),
    TotalRow(4, {"总和", "Total"}, "T", {"=DevSq({DataBlock})"}, {"={TotalCount}-1"}),
};

// A pair's label joins the two copied descriptions, so a renamed level renames its pairs.
constexpr Bilingual kPairLabel{R"(={Di}&"和"&{Dj})", R"(={Di}&" vs "&{Dj})"};

}  // namespace Dorn_ANOVAFactorOne_cpp

std::string AnovaOneTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorOne_cpp;
  const std::int32_t Levels = o.design.LevelsA, Trials = o.design.Replicates;
  const std::int64_t L = Levels, T = Trials;
  // The level table takes two columns even for one level.
  const std::int64_t columns = std::max<std::int64_t>(L, 2);
  return LayOutTemplate(Anchor, L + T + 5, columns, o.language, [&](Report& r, const Range& at) {
    const std::int32_t lang = r.Language();
    const std::int32_t l = Levels, t = Trials;
    PutText(at, "水平描述", "Level Description", lang);
    PutText(at.offset(1, 0), "水平", "Level", lang);
    PutText(at.offset(1, 1), "因素", "Factor", lang);
    at.offset(1, 0).resize(1, 2).font().setBold(true);
    at.font().setBold(true);
    for (std::int32_t i = 1; i <= l; ++i) {
      const std::string n = std::to_string(i);
      PutText(at.offset(1 + i, 0), "水平" + n, "Level " + n, lang);
      PutText(at.offset(1 + i, 1), "描述" + n, "Desc. " + n, lang);
    }
    at.offset(1, 0).resize(l + 1, 2).setHorizontalAlignment(platform::xl::xlCenter);
    at.offset(2, 1).resize(l, 1).interior().setColorIndex(InputCellColorIndex);
    DrawTableGrid(at.offset(1, 0).resize(l + 1, 2), true, true);
    PutText(at.offset(l + 3, 0), "试验数据表", "Testing Data", lang);
    at.offset(l + 3, 0).font().setBold(true);
    // Each column's heading shows its level's description, relative so that a copy follows.
    static constexpr ReportCell kHeading[] = {FormulaCell(0, 0, "", "={~Desc}", kCentre)};
    r.Write(kHeading, at.offset(l + 4, 0),
            {.count = l, .stepRows = 0, .stepCols = 1, .bind = [&](std::int32_t i, ReportNames& row) {
               row.Cell("Desc", at.offset(2 + i, 1));
             }});
    DrawTableGrid(at.offset(l + 4, 0).resize(t + 1, l), true, true);
    at.offset(l + 5, 0).resize(t, l).interior().setColorIndex(InputCellColorIndex);
  });
}

bool AnovaOneFactor(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorOne_cpp;
  const std::int32_t Levels = o.design.LevelsA, Trials = o.design.Replicates;
  return RunReport(o.output, [&](Report& r) {
    const std::int64_t L = Levels, T = Trials;
    if (!r.Data(DataRange, Holds::Anything)) return false;
    const Range observations = DataRange.offset(Levels + 5, 0).resize(Trials, Levels);
    std::vector<Range> groups;
    for (std::int32_t i = 1; i <= Levels; ++i) groups.push_back(observations.columns(i));
    // A group of one observation has no variance and adds no degree of freedom within.
    if (!ObservationsUsable(r, observations, groups, 2)) return false;
    const std::int64_t rows = Pairs(L) + 2 * L + T + 36, cols = std::max<std::int64_t>(8, L);
    if (!ReportFits(r, o.output, rows, cols)) return false;

    const Range at = r.Anchor();
    const std::int32_t l = Levels, t = Trials;
    const std::int32_t H = l + t + 13, V = 2 * l + t + 16;
    ReportNames& names = r.Names();
    const Range dataBlock = at.offset(l + 11, 0).resize(t, l);
    names.Cell("DataBlock", dataBlock);
    names.Cell("Counts", at.offset(H + 1, 1).resize(l, 1));
    names.Cell("Sums", at.offset(H + 1, 2).resize(l, 1));
    names.Cell("Averages", at.offset(H + 1, 3).resize(l, 1));
    names.Cell("Variances", at.offset(H + 1, 4).resize(l, 1));
    names.Cell("DevSqs", at.offset(H + 1, 5).resize(l, 1));
    names.Cell("TransMeans", at.offset(H + 1, 6).resize(l, 1));
    names.Cell("TransSS", at.offset(H + 1, 7).resize(l, 1));
    r.Place(kSummaryTotal, at.offset(H + l + 1, 0));
    const AnovaRows anova(kOneFactorShape, kSources);
    r.Place(anova.Cells(), at.offset(V + 12, 0));
    if (!r.Begin(static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols))) return false;
    r.Block().unMerge();

    const Parameter counts[] = {{{"水平数", "Levels"}, "LevelsCell", double(Levels)},
                                {{"试验次数", "Trials"}, "TrialsCell", double(Trials)}};
    WriteParameters(r, {"单因素方差分析", "Anova: Single Factor"}, o.alpha, counts);
    names.Text("Groups", names.Cells("LevelsCell").address());
    DataRange.copy(at.offset(6, 0));
    DrawOutline(at.offset(6, 0).resize(DataRange.rows().count(), DataRange.columns().count()));

    r.Write(kSummaryHead, at.offset(H - 1, 0));
    r.Write(kLevelRow, at.offset(H + 1, 0), {.count = l, .bind = [&](std::int32_t i, ReportNames& row) {
                                               row.Cell("Desc", at.offset(8 + i, 1));
                                               row.Cell("D", dataBlock.columns(i + 1));
                                             }});
    r.Write(kSummaryTotal, at.offset(H + l + 1, 0));
    DrawTableGrid(at.offset(H, 0).resize(l + 2, 8), true, true);

    WriteVarianceTests(r, at.offset(V, 0), false);
    r.Write(anova.Cells(), at.offset(V + 12, 0));
    r.Write(kAnova, at.offset(V + 12, 0));
    WriteAnovaHeader(r, at.offset(V + 13, 0));

    PutText(at.offset(V + 18, 0), "水平比较", "Levels Compare", r.Language());
    at.offset(V + 18, 0).font().setBold(true);
    const Bilingual pairLabel = kPairLabel;
    WriteComparisons(r, at.offset(V + 19, 0),
                     {.header = {"水平", "Levels"}, .s = L, .values = names.Cells("Averages"),
                      .counts = names.Cells("Counts"), .errorMs = "MSW", .factorDf = "DFB", .factorFCrit = "FCritB",
                      .label = [&](const Range& cell, std::int64_t i, std::int64_t j) {
                        ReportNames pair(&names);
                        pair.Cell("Di", at.offset(7 + static_cast<std::int32_t>(i), 1));
                        pair.Cell("Dj", at.offset(7 + static_cast<std::int32_t>(j), 1));
                        Range(cell).setFormula(pair.Fill(pairLabel.in(r.Language())));
                      }});
    r.Finish();
    at.columns().autoFit();
    return true;
  });
}

}  // namespace Dorn_ANOVA
