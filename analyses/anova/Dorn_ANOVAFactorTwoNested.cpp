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
#include "core/report_plan.h"
#include "core/report_style.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorTwoNested_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// ---- The template ----------------------------------------------------------------------

// The level table: a band of b rows per level of A, its label and cyan description merged
// over the band, beside the b levels of B of its own, numbered through the design.
constexpr ReportCell kLevelTable[] = {
    LabelCell(0, 0, {"水平描述", "Level Description"}, kBold),
    LabelCell(1, 0, {"因素A", "Factor A"}, kBold | kCentre),
    LabelCell(1, 1, {"描述", "Description"}, kBold | kCentre),
    LabelCell(1, 2, {"因素B", "Factor B"}, kBold | kCentre),
    LabelCell(1, 3, {"描述", "Description"}, kBold | kCentre),
};
constexpr ReportCell kLevelOfB[] = {
    LabelCell(0, 0, {"水平{i}", "Level {i}"}, kCentre),
    LabelCell(0, 1, {"描述{i}", "Desc. {i}"}, kCentre),
    InputCell(0, 1, ""),
};
constexpr PlanEntry kLevelEntries[] = {
    BandTable(kBand, kLevelTable),
    BandArea(kBand, "LevelsOfA", 2, 0, "cells", 2),
    BandCopies(kBand, kLevelOfB, {.count = "cells"}, 2, 2),
    BandArea(kBand, "ADescriptions", 2, 1, "cells", 1),
    BandArea(kBand, "BDescriptions", 2, 3, "cells", 1),
    BandFrame(kBand, 1, 0, {"cells", 1}, 4),
};
const DesignTemplate kTemplate(kLevelEntries, NestedDataTitle(), 2);

// The design's cell g is level g / b of A, described at the top of its
// band, and level g of B.
LevelRow LevelOf(std::int64_t b) {
  return [b](std::int32_t f, std::int64_t g) { return f == 0 ? g / b * b : g; };
}

// The bands of A's levels, b rows each: the label and the cyan description, each merged and
// centred over its band.
void WriteLevelsOfA(const Range& area, std::int64_t b, std::int32_t lang) {
  for (std::int64_t i = 0; i < area.rows().count() / b; ++i) {
    const Range band = RowsOf(area, i * b, b);
    const Range label = band.resize(band.rows().count(), 1), description = band.cells(1, 2).resize(band.rows().count(), 1);
    const std::string n = std::to_string(i + 1);
    PutText(label, "水平" + n, "Level " + n, lang);
    PutText(description, "描述" + n, "Desc. " + n, lang);
    description.interior().setColorIndex(InputCellColorIndex);
    for (const Range& cell : {label, description}) {
      cell.merge();
      cell.setHorizontalAlignment(platform::xl::xlCenter);
      cell.setVerticalAlignment(platform::xl::xlCenter);
    }
  }
}

// ---- The report ------------------------------------------------------------------------

constexpr ReportCell kTitle[] = {LabelCell(0, 0, {"双因素方差分析（嵌套的）", "Anova: Two-Factors and Nested"}, kBold)};

// Summary 2: a table of A's levels and one of the cells (levels of B), a level a column over its
// observations {D}, the Total over all.
constexpr ReportCell kFactorATitle[] = {LabelCell(0, 0, {"因素A", "Factor A"}, kCentre)};
constexpr ReportCell kFactorBTitle[] = {LabelCell(0, 0, {"因素B", "Factor B"}, kCentre)};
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
// A table of Summary 2 `gap` rows below the block before: its `levels` columns bound by the
// hook `columns`, their counts and means named for the ANOVA table.
constexpr std::array<PlanEntry, 7> Summary2Table(std::span<const ReportCell> title, std::int32_t gap, const char* levels,
                                                 std::string_view columns, std::string_view counts,
                                                 std::string_view means) {
  return {Below(BandTable(kBand, title), gap),
          Within(BandTable(kBand, kSummary2Labels)),
          Within(BandCopies(kBand, kSummary2Column, {.count = levels, .stepRows = 0, .stepCols = 1, .bind = columns}, 0, 1)),
          Within(BandTable(kBand, kSummary2Total, 0, 1), levels),
          Within(BandArea(kBand, counts, 1, 1, 1, levels)),
          Within(BandArea(kBand, means, 3, 1, 1, levels)),
          Within(BandFrame(kBand, 0, 0, 5, {levels, 2}))};
}
constexpr std::array<PlanEntry, 7> kFactorATable = Summary2Table(kFactorATitle, 0, "a", "ColumnsA", "ACounts", "AMeans");
constexpr std::array<PlanEntry, 7> kFactorBTable = Summary2Table(kFactorBTitle, 1, "cells", "ColumnsB", "BCounts", "BMeans");
// The grand mean, in the total column of A's table.
constexpr PlanEntry kGrandMean[] = {Within(BandArea(kBand, "GrandMean", 3, 1, 1, 1), "a")};

// B within A weighs each cell by its own count, so a missing observation does not skew it; A's
// error term follows the first character of the list cell.
//
// A level's nᵢ·(x̄ᵢ − x̄)² is (Σ of its x − x̄)² / nᵢ, the sums of deviations taken by a matrix
// product with the 0/1 table of which reading lies in which level's run of rows (a level of A
// holds b·r rows, a cell r): the means' cells hold them rounded, and of readings like
// 123456789.0001 their differences keep five digits. The deviations are taken less their own
// mean, since the grand mean's cell holds it rounded too.
#define TAVO_RUN_SUMS(RUN, COUNTS)                                                     \
  "MMult(Transpose(" TAVO_ANOVA_DEVIATIONS "),(Int((Row({ValueColumn})-Min(Row({ValueColumn})))/(" RUN \
  "))=Column({" COUNTS "})-Min(Column({" COUNTS "})))*1)"
constexpr auto kSources = SourceRows(
    EffectRow({"因素A", "Factor A"}, "A",
              {"=Sum(" TAVO_RUN_SUMS("{LevelsBCell}*{ReplicatesCell}", "ACounts") "^2/{ACounts})", true},
              {"={LevelsACell}-1"}, R"(If(Left({EffectCell},1)="1",{MSW},{MSB}))",
              R"(If(Left({EffectCell},1)="1",{DFW},{DFB}))"),
    WithinTested({"因素B", "Factor B"}, "B",
                 Remainder("=Sum(" TAVO_RUN_SUMS("{ReplicatesCell}", "BCounts") "^2/{BCounts})-{SSA}", true),
                 {"={LevelsACell}*{LevelsBCell}-{LevelsACell}"}),
    ErrorRow({"组内", "Within"}, "W", {"={TotalDevSq}"}, {"={DFT}-{LevelsACell}*{LevelsBCell}+1"}),
    TotalRow({"总计", "Total"}, "T", {"=DevSq({ValueColumn})"}, {"=Count({ValueColumn})-1"}));
#undef TAVO_RUN_SUMS
constexpr auto kAnova = AnovaTableOf(kNestedAnovaTitle, kSources.size());

// The parameters, the copy of the template, Summary 1 of the a b cells, the variance tests,
// Summary 2 and the ANOVA table with its choice of B's effect.
std::vector<PlanEntry> Entries(const AnovaRows& anova) {
  return Blocks({TwoFactorStart(kTitle), TwoFactorSummary(false), VarianceTestsOfSummary(kSummary2Title), kFactorATable,
                 kGrandMean, kFactorBTable, AnovaTableEntries(anova, kAnova)});
}

}  // namespace Dorn_ANOVAFactorTwoNested_cpp

std::string AnovaTwoNestedTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorTwoNested_cpp;
  const std::vector<PlanCount> counts = DesignCounts(o.design);
  const std::int64_t b = o.design.LevelsB;
  return LayOutTemplate(Anchor, kTemplate.Plan(), counts, o.language, [&](ReportLayout& lay) {
    WriteTemplate(lay, 2, o.design.Replicates, LevelOf(b),
                  {{"LevelsOfA", [&](const Range& at) { WriteLevelsOfA(at, b, o.language); }}});
  });
}

bool AnovaTwoNested(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorTwoNested_cpp;
  return RunReport(o.output, [&](Report& r) {
    const TwoFactors d{o.design.LevelsA, o.design.LevelsB, o.design.Replicates};
    // A group of one observation has no variance and adds no degree of freedom within.
    if (!TemplateUsable(r, DataRange, kTemplate.Plan(), o.design, 2, 0)) return false;
    const AnovaRows anova(kAnovaShape, kSources);
    const std::vector<PlanEntry> entries = Entries(anova);
    NameEffectChoices(r.Names(), r.Language());
    std::optional<ReportLayout> lay = BeginDesignReport(r, DataRange, o, {kBands, entries}, kTemplate.Plan(), 2);
    if (!lay) return false;
    const ReportNames& names = r.Names();
    const Range values = names.Cells("ValueColumn"), aDescriptions = names.Cells("ADescriptions"),
                bDescriptions = names.Cells("BDescriptions");
    const std::int64_t b = d.b, rep = d.r;
    lay->Write({{"Copy", [&](const Range& at) { CopyTemplate(DataRange, at); }},
               {.name = "Cell", .bind = CellNames(names, o.design.Replicates, LevelOf(b))},
               {.name = "ColumnsA",
                .bind = [&](std::int32_t i, ReportNames& column) {
                  column.Cell("Desc", Nth(aDescriptions, b * i));
                  column.Cell("D", RowsOf(values, b * rep * i, b * rep));
                }},
               {.name = "ColumnsB", .bind = [&](std::int32_t g, ReportNames& column) {
                  column.Cell("Desc", Nth(bDescriptions, g));
                  column.Cell("D", RowsOf(values, rep * g, rep));
                }}});
    FinishNested(r, o);
    return true;
  });
}

}  // namespace Dorn_ANOVA
