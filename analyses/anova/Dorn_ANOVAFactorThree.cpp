// Analysis of variance for three factors, crossed and nested: the input templates and the
// reports' shared blocks. The crossed template names the levels of A, B and C side by side;
// the nested one gives each level of A a band of b levels of B, each of them a band of c levels
// of C. Both take one observation a row (A outer, then B, then C, replicates innermost) beside
// its Levene transform, every label and transform relative to the block, so that a report's
// copy reads itself.

#include <algorithm>
#include <string>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "analyses/anova/anova_three.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "platform/common/xl_constants.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorThree_cpp {

using namespace Dorn_Func;

// ---- The reports' blocks ---------------------------------------------------------------

constexpr ReportCell kCounts[] = {
    LabelCell(3, 0, {"因素A水平数", "Levels of Factor A"}, kCentre),
    ValueCell(3, 1, "LevelsACell"),
    LabelCell(4, 0, {"因素B水平数", "Levels of Factor B"}, kCentre),
    ValueCell(4, 1, "LevelsBCell"),
    LabelCell(5, 0, {"因素C水平数", "Levels of Factor C"}, kCentre),
    ValueCell(5, 1, "LevelsCCell"),
    LabelCell(6, 0, {"重复次数", "Repeating Times"}, kCentre),
    ValueCell(6, 1, "ReplicatesCell"),
    GridFrame(2, 0, 5, 2),
};

constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}, kCentre),
    FormulaCell(1, 1, "TotalCount", "=Count({ValueColumn})"),
    LabelCell(2, 0, {"求和", "Sum"}, kCentre),
    FormulaCell(2, 1, "GrandSum", "=Sum({ValueColumn})"),
    LabelCell(3, 0, {"平均", "Average"}, kCentre),
    FormulaCell(3, 1, "GrandMean", "=Average({ValueColumn})"),
    GridFrame(1, 0, 3, 2),
};

constexpr ReportCell kSummary1Head[] = {
    LabelCell(0, 0, {"摘要1", "Summary 1"}, kBold),
    LabelCell(1, 0, {"因素A", "Factor  A"}, kBold | kCentre),
    LabelCell(1, 1, {"因素B", "Factor  B"}, kBold | kCentre),
    LabelCell(1, 2, {"因素C", "Factor  C"}, kBold | kCentre),
    LabelCell(1, 3, {"数据个数", "Count"}, kBold | kCentre),
    LabelCell(1, 4, {"自由度", "df"}, kBold | kCentre),
    LabelCell(1, 5, {"总和", "Sum"}, kBold | kCentre),
    LabelCell(1, 6, {"方差", "Variance"}, kBold | kCentre),
    LabelCell(1, 7, {"离差平方和", "SS of Dev."}, kBold | kCentre),
    LabelCell(1, 8, {"变换值均值", "Mean of Transform"}, kBold | kCentre),
    LabelCell(1, 9, {"变换值离差平方和", "SS of Transform"}, kBold | kCentre),
};
constexpr ReportCell kCellRow[] = {
    FormulaCell(0, 0, "", "={ADesc}", kCentre),      FormulaCell(0, 1, "", "={BDesc}", kCentre),
    FormulaCell(0, 2, "", "={CDesc}", kCentre),      FormulaCell(0, 3, "Cnt", "=Count({Values})"),
    FormulaCell(0, 4, "", "={Cnt}-1"),               FormulaCell(0, 5, "", "=Sum({Values})"),
    FormulaCell(0, 6, "", R"(=If({Cnt}<2,"",Var({Values})))"), FormulaCell(0, 7, "", "=DevSq({Values})"),
    FormulaCell(0, 8, "", "=Average({Transforms})"), FormulaCell(0, 9, "", "=DevSq({Transforms})"),
};
constexpr ReportCell kCellTotal[] = {
    FormulaCell(0, 4, "TotalDf", "=Sum({Dfs})"),
    FormulaCell(0, 7, "TotalDevSq", "=Sum({DevSqs})"),
};
constexpr ReportCell kTotalBold[] = {LabelCell(0, 0, {"总计", "Total"}, kBold | kCentre)};
constexpr ReportCell kTotalPlain[] = {LabelCell(0, 0, {"总计", "Total"}, kCentre)};

// ---- The templates ---------------------------------------------------------------------

// Crossed: the level table of three factors.
const DesignTemplate kCrossed(CrossedLevels(3), CrossedDataTitle(), 3);

// Nested: a level of A's band over its b c rows, a level of B's over its c rows, a level of C
// a row, each a label and a cyan description merged over its band (see WriteBands).
constexpr ReportCell kNestedLevelTable[] = {
    LabelCell(0, 0, {"水平描述", "Level Description"}, kBold),
    LabelCell(1, 0, {"因素A", "Factor A"}, kBold),
    LabelCell(1, 1, {"描述", "Description"}, kBold),
    LabelCell(1, 2, {"因素B", "Factor B"}, kBold),
    LabelCell(1, 3, {"描述", "Description"}, kBold),
    LabelCell(1, 4, {"因素C", "Factor C"}, kBold),
    LabelCell(1, 5, {"描述", "Description"}, kBold),
};
constexpr PlanEntry kNestedLevels[] = {
    BandTable(kBand, kNestedLevelTable),
    BandArea(kBand, "LevelTable", 1, 0, {"cells", 1}, 6),
    BandArea(kBand, "ADescriptions", 2, 1, "cells", 1),
    BandArea(kBand, "BDescriptions", 2, 3, "cells", 1),
    BandArea(kBand, "CDescriptions", 2, 5, "cells", 1),
    BandFrame(kBand, 1, 0, {"cells", 1}, 6),
};
const DesignTemplate kNested(kNestedLevels, NestedDataTitle(), 3);

// The bands of the nested level table under its heads, then the whole table centred.
void WriteBands(const Range& table, const ThreeFactors& d, std::int32_t lang) {
  // The band of `rows` rows from row `row` (from 0) below the heads, in columns `col` and
  // `col` + 1: level `number`'s label and cyan description in its first row, each merged.
  const auto band = [&](std::int64_t row, std::int32_t col, std::int64_t rows, std::int64_t number) {
    const Range label = table.cells(static_cast<std::int32_t>(row) + 2, col + 1);
    const Range description = table.cells(static_cast<std::int32_t>(row) + 2, col + 2);
    const std::string n = std::to_string(number);
    PutText(label, "水平" + n, "Level " + n, lang);
    PutText(description, "描述" + n, "Desc. " + n, lang);
    description.interior().setColorIndex(InputCellColorIndex);
    label.resize(static_cast<std::int32_t>(rows), 1).merge();
    description.resize(static_cast<std::int32_t>(rows), 1).merge();
  };
  for (std::int64_t i = 0; i < d.a; ++i) {
    band(i * d.b * d.c, 0, d.b * d.c, i + 1);
    for (std::int64_t j = 0; j < d.b; ++j) band((i * d.b + j) * d.c, 2, d.c, i * d.b + j + 1);
  }
  for (std::int64_t q = 0; q < d.abc(); ++q) band(q, 4, 1, q + 1);
  table.setHorizontalAlignment(platform::xl::xlCenter);
  table.setVerticalAlignment(platform::xl::xlCenter);
}

}  // namespace Dorn_ANOVAFactorThree_cpp

std::array<PlanEntry, 5> ThreeFactorStart(std::span<const ReportCell> title) {
  using namespace Dorn_ANOVAFactorThree_cpp;
  return {BandTable(kBand, title), Over(BandTable(kBand, kSignificance)), Over(BandTable(kBand, kCounts)),
          Below(BandArea(kBand, "Copy", 0, 0, "rows", "cols")), Below(BandTable(kBand, kStatistics))};
}

std::vector<PlanEntry> ThreeFactorSummary(bool boldTotal) {
  using namespace Dorn_ANOVAFactorThree_cpp;
  return {
      Below(BandTable(kBand, kSummary1Head)),
      Within(BandCopies(kBand, kCellRow, {.count = "cells", .bind = "Cell"}, 2)),
      Within(BandArea(kBand, "Counts", 2, 3, "cells", 1)),
      Within(BandArea(kBand, "Dfs", 2, 4, "cells", 1)),
      Within(BandArea(kBand, "Sums", 2, 5, "cells", 1)),
      Within(BandArea(kBand, "Variances", 2, 6, "cells", 1)),
      Within(BandArea(kBand, "DevSqs", 2, 7, "cells", 1)),
      Within(BandArea(kBand, "TransMeans", 2, 8, "cells", 1)),
      Within(BandArea(kBand, "TransSS", 2, 9, "cells", 1)),
      Within(BandTable(kBand, boldTotal ? std::span<const ReportCell>(kTotalBold) : kTotalPlain, {"cells", 2})),
      Within(BandTable(kBand, kCellTotal, {"cells", 2})),
      Within(BandFrame(kBand, 1, 0, {"cells", 2}, 10)),
  };
}

const ReportPlan& ThreeCrossedTemplate() { return Dorn_ANOVAFactorThree_cpp::kCrossed.Plan(); }
const ReportPlan& ThreeNestedTemplate() { return Dorn_ANOVAFactorThree_cpp::kNested.Plan(); }

// Cell g (from 0) of the crossed design is level g / (b c) of A, (g / c) mod b of B and g mod c
// of C; of the nested design level g / (b c) of A, g / c of B and g of C, counted through the
// design and described at the top of their bands.
LevelRow ThreeCrossedLevel(std::int64_t b, std::int64_t c) {
  return [b, c](std::int32_t f, std::int64_t g) { return f == 0 ? g / (b * c) : f == 1 ? g / c % b : g % c; };
}
LevelRow ThreeNestedLevel(std::int64_t b, std::int64_t c) {
  return [b, c](std::int32_t f, std::int64_t g) { return f == 0 ? g / (b * c) * b * c : f == 1 ? g / c * c : g; };
}

std::string AnovaFactorThreeCrossedTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  const std::vector<PlanCount> counts = DesignCounts(o.design);
  return LayOutTemplate(Anchor, ThreeCrossedTemplate(), counts, o.language, [&](ReportLayout& lay) {
    WriteTemplate(lay, 3, o.design.Replicates, ThreeCrossedLevel(o.design.LevelsB, o.design.LevelsC));
  });
}

std::string AnovaFactorThreeNestedTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorThree_cpp;
  const std::vector<PlanCount> counts = DesignCounts(o.design);
  const ThreeFactors d{o.design.LevelsA, o.design.LevelsB, o.design.LevelsC, o.design.Replicates};
  return LayOutTemplate(Anchor, ThreeNestedTemplate(), counts, o.language, [&](ReportLayout& lay) {
    WriteTemplate(lay, 3, o.design.Replicates, ThreeNestedLevel(d.b, d.c),
                  {{"LevelTable", [&](const Range& at) { WriteBands(at, d, o.language); }}});
  });
}

}  // namespace Dorn_ANOVA
