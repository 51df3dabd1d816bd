// Analysis of variance for three factors, crossed and nested: the input templates. The crossed
// template names the levels of A, B and C side by side; the nested one gives each level of A a
// band of b levels of B, each of them a band of c levels of C. Both take one observation a row
// (A outer, then B, then C, replicates innermost) beside its Levene transform, every label and
// transform relative to the block, so that a report's copy reads itself.

#include <algorithm>
#include <string>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "analyses/anova/anova_three.h"
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorThree_cpp {

using namespace Dorn_Func;

constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}, kCentre),
    FormulaCell(1, 1, "TotalCount", "=Count({Observations})"),
    LabelCell(2, 0, {"求和", "Sum"}, kCentre),
    FormulaCell(2, 1, "GrandSum", "=Sum({Observations})"),
    LabelCell(3, 0, {"平均", "Average"}, kCentre),
    FormulaCell(3, 1, "GrandMean", "=Average({Observations})"),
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

}  // namespace Dorn_ANOVAFactorThree_cpp

void WriteThreeFactorFrame(Report& r, Bilingual title, double alpha, const ThreeFactors& d, const Range& data,
                           std::int32_t stats, const Range& observations) {
  using namespace Dorn_ANOVAFactorThree_cpp;
  const Range& at = r.Anchor();
  const Parameter counts[] = {{{"因素A水平数", "Levels of Factor A"}, "LevelsACell", double(d.a)},
                              {{"因素B水平数", "Levels of Factor B"}, "LevelsBCell", double(d.b)},
                              {{"因素C水平数", "Levels of Factor C"}, "LevelsCCell", double(d.c)},
                              {{"重复次数", "Repeating Times"}, "ReplicatesCell", double(d.r)}};
  WriteParameters(r, title, alpha, counts);
  ReportNames& names = r.Names();
  names.Text("Groups", names.Fill("{LevelsACell}*{LevelsBCell}*{LevelsCCell}"));
  data.copy(at.offset(8, 0));
  DrawOutline(at.offset(8, 0).resize(data.rows().count(), data.columns().count()));
  names.Cell("Observations", observations);
  r.Write(kStatistics, at.offset(stats, 0));
}

void WriteCellSummaries(Report& r, const Range& at, const ThreeFactors& d, const Range& observations,
                        const std::function<Range(std::int32_t f, std::int32_t t)>& desc, bool boldTotal) {
  using namespace Dorn_ANOVAFactorThree_cpp;
  const std::int32_t cells = static_cast<std::int32_t>(d.abc()), rep = static_cast<std::int32_t>(d.r);
  ReportNames& names = r.Names();
  const Range rows = at.offset(2, 0).resize(cells, 10);
  static constexpr std::string_view kColumns[] = {"Counts", "Dfs",        "Sums",      "Variances",
                                                  "DevSqs", "TransMeans", "TransSS"};
  for (std::int32_t k = 0; k < 7; ++k) names.Cell(kColumns[k], rows.columns(4 + k));
  r.Write(kSummary1Head, at);
  r.Write(kCellRow, at.offset(2, 0), {.count = cells, .bind = [&](std::int32_t t, ReportNames& row) {
                                         row.Cell("ADesc", desc(0, t));
                                         row.Cell("BDesc", desc(1, t));
                                         row.Cell("CDesc", desc(2, t));
                                         row.Cell("Values", observations.offset(t * rep, 0).resize(rep, 1));
                                         row.Cell("Transforms", observations.offset(t * rep, 1).resize(rep, 1));
                                       }});
  r.Write(boldTotal ? std::span<const ReportCell>(kTotalBold) : kTotalPlain, at.offset(cells + 2, 0));
  r.Write(kCellTotal, at.offset(cells + 2, 0));
  DrawTableGrid(at.offset(1, 0).resize(cells + 2, 10), true, true);
}

std::string AnovaFactorThreeCrossedTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorThree_cpp;
  const std::int32_t LevelsA = o.design.LevelsA, LevelsB = o.design.LevelsB,
                     LevelsC = o.design.LevelsC, RepeatTimes = o.design.Replicates;
  const ThreeFactors d{LevelsA, LevelsB, LevelsC, RepeatTimes};
  const std::int64_t L = std::max({d.a, d.b, d.c});
  return LayOutTemplate(Anchor, L + d.N() + 5, 5, o.language, [&](Report& r, const Range& at) {
    const std::int32_t lang = r.Language(), l = static_cast<std::int32_t>(L);
    const std::int32_t counts[] = {LevelsA, LevelsB, LevelsC}, b = LevelsB, c = LevelsC;
    PutText(at, "水平描述", "Level Description", lang);
    at.font().setBold(true);
    PutText(at.offset(1, 0), "水平", "Level", lang);
    PutText(at.offset(1, 1), "因素A", "Factor A", lang);
    PutText(at.offset(1, 2), "因素B", "Factor B", lang);
    PutText(at.offset(1, 3), "因素C", "Factor C", lang);
    at.offset(1, 0).resize(1, 4).font().setBold(true);
    for (std::int32_t i = 1; i <= l; ++i) {
      const std::string n = std::to_string(i);
      PutText(at.offset(1 + i, 0), "水平" + n, "Level " + n, lang);
      for (std::int32_t f = 0; f < 3; ++f)
        if (i <= counts[f]) PutText(at.offset(1 + i, 1 + f), "描述" + n, "Desc. " + n, lang);
    }
    at.offset(1, 0).resize(l + 1, 4).setHorizontalAlignment(platform::xl::xlCenter);
    for (std::int32_t f = 0; f < 3; ++f)
      at.offset(2, 1 + f).resize(counts[f], 1).interior().setColorIndex(InputCellColorIndex);
    DrawTableGrid(at.offset(1, 0).resize(l + 1, 4), true, true);
    // Cell g (from 0) is level g / (b c) of A, (g / c) mod b of B and g mod c of C.
    const FactorColumn factors[] = {
        {{"因素A", "Factor A"}, [&](std::int32_t g) { return at.offset(2 + g / (b * c), 1); }},
        {{"因素B", "Factor B"}, [&](std::int32_t g) { return at.offset(2 + g / c % b, 2); }},
        {{"因素C", "Factor C"}, [&](std::int32_t g) { return at.offset(2 + g % c, 3); }}};
    WriteObservationRows(r, at.offset(l + 3, 0), {"试验数据表", "ANAVA Data Sheet"}, static_cast<std::int32_t>(d.N()),
                         RepeatTimes, factors);
  });
}

std::string AnovaFactorThreeNestedTemplate(const Range& Anchor, const AnovaTemplateOptions& o) {
  using namespace Dorn_ANOVAFactorThree_cpp;
  const std::int32_t LevelsA = o.design.LevelsA, LevelsB = o.design.LevelsB,
                     LevelsC = o.design.LevelsC, RepeatTimes = o.design.Replicates;
  const ThreeFactors d{LevelsA, LevelsB, LevelsC, RepeatTimes};
  const std::int64_t L = d.abc();
  return LayOutTemplate(Anchor, L + d.N() + 5, 6, o.language, [&](Report& r, const Range& at) {
    const std::int32_t lang = r.Language(), l = static_cast<std::int32_t>(L);
    const std::int32_t a = LevelsA, b = LevelsB, c = LevelsC;
    PutText(at, "水平描述", "Level Description", lang);
    at.font().setBold(true);
    const char* const heads[][2] = {{"因素A", "Factor A"}, {"描述", "Description"}, {"因素B", "Factor B"},
                                    {"描述", "Description"}, {"因素C", "Factor C"}, {"描述", "Description"}};
    for (std::int32_t k = 0; k < 6; ++k) PutText(at.offset(1, k), heads[k][0], heads[k][1], lang);
    at.offset(1, 0).resize(1, 6).font().setBold(true);
    // A level's band over its b c rows, a level of B's over its c rows: a label and a cyan
    // description, each merged over the band.
    auto band = [&](const Range& top, std::int32_t rows, std::int32_t number) {
      const std::string n = std::to_string(number);
      PutText(top, "水平" + n, "Level " + n, lang);
      PutText(top.offset(0, 1), "描述" + n, "Desc. " + n, lang);
      top.offset(0, 1).interior().setColorIndex(InputCellColorIndex);
      top.resize(rows, 1).merge();
      top.offset(0, 1).resize(rows, 1).merge();
    };
    for (std::int32_t i = 0; i < a; ++i) {
      band(at.offset(2 + i * b * c, 0), b * c, i + 1);
      for (std::int32_t j = 0; j < b; ++j)
        band(at.offset(2 + (i * b + j) * c, 2), c, i * b + j + 1);
    }
    for (std::int32_t q = 0; q < l; ++q) band(at.offset(2 + q, 4), 1, q + 1);
    at.offset(1, 0).resize(l + 1, 6).setHorizontalAlignment(platform::xl::xlCenter);
    at.offset(1, 0).resize(l + 1, 6).setVerticalAlignment(platform::xl::xlCenter);
    DrawTableGrid(at.offset(1, 0).resize(l + 1, 6), true, true);
    // Cell g (from 0) is level g / (b c) of A, g / c of B and g of C, counted through the design;
    // the C labels relative like the others, so that a copy shows its own descriptions.
    const FactorColumn factors[] = {
        {{"因素A", "Factor A"}, [&](std::int32_t g) { return at.offset(2 + g / (b * c) * b * c, 1); }},
        {{"因素B", "Factor B"}, [&](std::int32_t g) { return at.offset(2 + g / c * c, 3); }},
        {{"因素C", "Factor C"}, [&](std::int32_t g) { return at.offset(2 + g, 5); }}};
    WriteObservationRows(r, at.offset(l + 3, 0), {"试验数据表", "Testing Data"}, static_cast<std::int32_t>(d.N()),
                         RepeatTimes, factors);
  });
}

}  // namespace Dorn_ANOVA
