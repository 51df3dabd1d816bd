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
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace Dorn_ANOVAFactorThreeCrossed_cpp {

using namespace Dorn_Func;

constexpr std::uint32_t kMark = kBold | kRedFont | kCentre;

// ---- The report ------------------------------------------------------------------------

// A two-way table's level descriptions (across its header rows, down its label column) and its
// cells: the pair's count or sum over the factor columns of the data sheet, the row's total.
constexpr ReportCell kHeadLevel[] = {FormulaCell(0, 0, "", "={Desc}", kCentre)};
constexpr ReportCell kPairCount[] = {
    FormulaCell(0, 0, "", R"(=SumProduct(({FR}={RL})*({FC}={CH})*({Y}<>"")))")};
constexpr ReportCell kPairSum[] = {FormulaCell(0, 0, "", "=SumProduct(({FR}={RL})*({FC}={CH})*({Y}))")};
constexpr ReportCell kRowTotal[] = {FormulaCell(0, 0, "", "=Sum({RowCells})")};

constexpr ReportCell kAnova[] = {
    LabelCell(0, 0, {"方差分析", "ANOVA"}, kBold),
    GridFrame(1, 0, 10, 8),
};
// The factors and their two-way interactions, each tested against the within row, and the
// total.
constexpr AnovaSource kA = WithinTested(2, {"因素A", "Factor A"}, "A",
                                        {"=Sum(({TA}/{NA}-{GrandMean})^2*{NA})", true}, {"={LevelsACell}-1"});
constexpr AnovaSource kB = WithinTested(3, {"因素B", "Factor B"}, "B",
                                        {"=Sum(({TB}/{NB}-{GrandMean})^2*{NB})", true}, {"={LevelsBCell}-1"});
constexpr AnovaSource kC = WithinTested(4, {"因素C", "Factor C"}, "C",
                                        {"=Sum(({TC}/{NC}-{GrandMean})^2*{NC})", true}, {"={LevelsCCell}-1"});
constexpr AnovaSource kAB = WithinTested(
    5, {"因素A×B", "Factor A vs B"}, "AB",
    {"=Sum(({TAB}/{NAB}-{GrandMean})^2*{NAB})-{SSA}-{SSB}", true},
    {"=({LevelsACell}-1)*({LevelsBCell}-1)"});
constexpr AnovaSource kBC = WithinTested(
    6, {"因素B×C", "Factor B vs C"}, "BC",
    {"=Sum(({TBC}/{NBC}-{GrandMean})^2*{NBC})-{SSB}-{SSC}", true},
    {"=({LevelsBCell}-1)*({LevelsCCell}-1)"});
constexpr AnovaSource kCA = WithinTested(
    7, {"因素C×A", "Factor C vs A"}, "CA",
    {"=Sum(({TCA}/{NCA}-{GrandMean})^2*{NCA})-{SSA}-{SSC}", true},
    {"=({LevelsCCell}-1)*({LevelsACell}-1)"});
constexpr AnovaSource kTotal = TotalRow(10, {"总计", "Total"}, "T", {"=DevSq({Observations})"}, {"={TotalCount}-1"});
constexpr Bilingual kThreeWay{"因素A×B×C", "Factor A vs B vs C"};
// With replicates: the error is the pooled within-cell SS, its df the observations less the
// cells (so that a missing observation leaves the df adding up), the three-way interaction
// the remainder.
constexpr AnovaSource kReplicated[] = {
    kA, kB, kC, kAB, kBC, kCA,
    WithinTested(8, kThreeWay, "ABC", {"={SST}-{SSW}-{SSCA}-{SSBC}-{SSAB}-{SSC}-{SSB}-{SSA}"},
                 {"=({LevelsACell}-1)*({LevelsBCell}-1)*({LevelsCCell}-1)"}),
    ErrorRow(9, {"组内", "Within"}, "W", {"={TotalDevSq}"},
             {"={TotalCount}-{Groups}"}),
    kTotal,
};
// One observation per cell: the remainder is the error, the three-way row keeps its label and
// the look of its mark only.
constexpr AnovaSource kSingle[] = {
    kA, kB, kC, kAB, kBC, kCA,
    TotalRow(8, kThreeWay, "", {}, {}),
    ErrorRow(9, {"组内", "Within"}, "W", {"={SST}-{SSA}-{SSB}-{SSC}-{SSAB}-{SSBC}-{SSCA}"},
             {"={DFT}-{DFA}-{DFB}-{DFC}-{DFAB}-{DFBC}-{DFCA}"}),
    kTotal,
};
constexpr ReportCell kSingleMark[] = {StyleArea(8, 7, 1, 1, kMark)};

// One table of Summary 2 with its subtitle at `at`: the row factor's p levels against the
// column factor's q levels, given by their description cells and their factor columns of the
// data sheet. Names the row totals "N" + key and "T" + key, and the blocks "N" + key + the
// column key, "T" likewise.
struct TableFactor {
  std::string key;
  std::int32_t levels;
  Range descriptions;  // one column
  Range labels;        // the factor column of the data sheet
};

void WriteTwoWayTable(Report& r, const Range& at, Bilingual subtitle, const TableFactor& row, const TableFactor& col,
                      const Range& values) {
  PutText(at, std::string(subtitle.zh), std::string(subtitle.en), r.Language());
  at.font().setBold(true);
  const std::int32_t p = row.levels, q = col.levels;
  ReportNames& names = r.Names();
  for (std::int32_t block = 0; block < 2; ++block) {
    const Range head = at.offset(1 + block * (p + 1), 0);
    PutText(head, block == 0 ? "数据个数" : "总和", block == 0 ? "Count" : "Sum", r.Language());
    head.setHorizontalAlignment(platform::xl::xlCenter);
    r.Write(kHeadLevel, head.offset(0, 1), {.count = q, .stepRows = 0, .stepCols = 1,
                                            .bind = [&](std::int32_t j, ReportNames& cell) {
                                              cell.Cell("Desc", col.descriptions.resize(1, 1).offset(j, 0));
                                            }});
    PutText(head.offset(0, q + 1), "总计", "Total", r.Language());
    head.offset(0, q + 1).setHorizontalAlignment(platform::xl::xlCenter);
    for (std::int32_t i = 0; i < p; ++i) {
      const Range line = head.offset(1 + i, 0);
      r.Write(kHeadLevel, line, {.count = 1, .bind = [&](std::int32_t, ReportNames& cell) {
                                   cell.Cell("Desc", row.descriptions.resize(1, 1).offset(i, 0));
                                 }});
      r.Write(block == 0 ? std::span<const ReportCell>(kPairCount) : kPairSum, line.offset(0, 1),
              {.count = q, .stepRows = 0, .stepCols = 1, .bind = [&](std::int32_t j, ReportNames& cell) {
                 cell.Cell("FR", row.labels);
                 cell.Cell("FC", col.labels);
                 cell.Cell("Y", values);
                 cell.Cell("RL", line);
                 cell.Cell("CH", head.offset(0, 1 + j));
               }});
      r.Write(kRowTotal, line.offset(0, q + 1),
              {.count = 1, .bind = [&](std::int32_t, ReportNames& cell) { cell.Cell("RowCells", line.offset(0, 1).resize(1, q)); }});
    }
    const std::string kind = block == 0 ? "N" : "T";
    names.Cell(kind + row.key, head.offset(1, q + 1).resize(p, 1));
    names.Cell(kind + row.key + col.key, head.offset(1, 1).resize(p, q));
  }
  DrawTableGrid(at.offset(1, 0).resize(2 * p + 2, q + 2), true, true);
}

}  // namespace Dorn_ANOVAFactorThreeCrossed_cpp

bool AnovaFactorThreeCrossed(const Range& DataRange, const AnovaOptions& o) {
  using namespace Dorn_ANOVAFactorThreeCrossed_cpp;
  const std::int32_t LevelsA = o.design.LevelsA, LevelsB = o.design.LevelsB,
                     LevelsC = o.design.LevelsC, RepeatTimes = o.design.Replicates;
  return RunReport(o.output, [&](Report& r) {
    const ThreeFactors d{LevelsA, LevelsB, LevelsC, RepeatTimes};
    if (!r.Data(DataRange, Holds::Anything)) return false;
    const std::int32_t a = LevelsA, b = LevelsB, c = LevelsC, rep = RepeatTimes, L = std::max({a, b, c});
    const std::int64_t N = d.N(), abc = d.abc();
    // The data sheet's observations in column 3, L + 5 rows below the template's top.
    const Range observations = DataRange.offset(L + 5, 3).resize(static_cast<std::int32_t>(N), 1);
    std::vector<Range> cells, descs[3];
    for (std::int64_t t = 0; t < abc; ++t)
      cells.push_back(observations.offset(static_cast<std::int32_t>(t * rep), 0).resize(rep, 1));
    const std::int32_t levels[] = {a, b, c};
    for (std::int32_t f = 0; f < 3; ++f)
      for (std::int32_t i = 0; i < levels[f]; ++i) descs[f].push_back(DataRange.offset(2 + i, 1 + f).resize(1, 1));
    // The interaction sums of squares hold for equal counts only, and Summary 2 tells levels
    // apart by their text.
    if (!ObservationsUsable(r, observations, cells, rep) || !DescriptionsDistinct(r, descs[0]) ||
        !DescriptionsDistinct(r, descs[1]) || !DescriptionsDistinct(r, descs[2]))
      return false;
    const std::int64_t T = N + L + abc + 19, U = T + 2 * (a + b + c) + 30;
    const std::int64_t rows = U + 19 + Pairs(a) + Pairs(b) + Pairs(c);
    const std::int64_t cols = std::max<std::int64_t>({10, a + 2, b + 2, c + 2});
    if (!ReportFits(r, o.output, rows, cols)) return false;

    const Range at = r.Anchor();
    const std::int32_t n = static_cast<std::int32_t>(N), t = static_cast<std::int32_t>(T),
                       u = static_cast<std::int32_t>(U);
    ReportNames& names = r.Names();
    const Range values = at.offset(L + 13, 3).resize(n, 1);
    const AnovaRows anova(kAnovaShape, rep > 1 ? std::span<const AnovaSource>(kReplicated) : kSingle);
    r.Place(anova.Cells(), at.offset(u - 1, 0));
    if (!r.Begin(static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols))) return false;
    r.Block().unMerge();

    WriteThreeFactorFrame(r, {"三因素方差分析（交叉的）", "Anova: Three-Factors and Crossed"}, o.alpha, d, DataRange,
                          n + L + 14, values);
    const auto desc = [&](std::int32_t f, std::int32_t level) { return at.offset(10 + level, 1 + f); };
    WriteCellSummaries(
        r, at.offset(n + L + 19, 0), d, values,
        [&](std::int32_t f, std::int32_t g) {
          const std::int32_t level = f == 0 ? g / (b * c) : f == 1 ? g / c % b : g % c;
          return desc(f, level);
        },
        true);
    WriteVarianceTests(r, at.offset(t + 4, 0), true);

    PutText(at.offset(t + 16, 0), "摘要2", "Summary 2", r.Language());
    at.offset(t + 16, 0).font().setBold(true);
    const TableFactor A{"A", a, at.offset(10, 1).resize(a, 1), values.offset(0, -3)};
    const TableFactor B{"B", b, at.offset(10, 2).resize(b, 1), values.offset(0, -2)};
    const TableFactor C{"C", c, at.offset(10, 3).resize(c, 1), values.offset(0, -1)};
    WriteTwoWayTable(r, at.offset(t + 17, 0), {"因素A-因素B", "Factor A vs Factor B"}, A, B, values);
    WriteTwoWayTable(r, at.offset(t + 2 * a + 21, 0), {"因素B-因素C", "Factor B vs Factor C"}, B, C, values);
    WriteTwoWayTable(r, at.offset(t + 2 * a + 2 * b + 25, 0), {"因素C-因素A", "Factor C vs Factor A"}, C, A, values);

    r.Write(anova.Cells(), at.offset(u - 1, 0));
    if (rep == 1) r.Write(kSingleMark, at.offset(u - 1, 0));
    r.Write(kAnova, at.offset(u - 1, 0));
    WriteAnovaHeader(r, at.offset(u, 0));

    const std::int32_t lang = r.Language();
    PutText(at.offset(u + 11, 0), "因素比较", "Factors Compare", lang);
    at.offset(u + 11, 0).font().setBold(true);
    const char* const join = lang == kLangChinese ? "&\"和\"&" : "&\" vs \"&";
    std::int32_t h = u + 12;
    const TableFactor* const factors[] = {&A, &B, &C};
    static constexpr Bilingual kHeads[] = {{"因素A", "Factor A"}, {"因素B", "Factor B"}, {"因素C", "Factor C"}};
    for (std::int32_t f = 0; f < 3; ++f) {
      const TableFactor& x = *factors[f];
      const std::string df = "DF" + x.key;
      WriteComparisons(r, at.offset(h, 0),
                       {.header = kHeads[f], .s = x.levels, .values = names.Cells("T" + x.key),
                        .counts = names.Cells("N" + x.key), .errorMs = "MSW", .factorDf = df,
                        .factorFCrit = "FCrit" + x.key,
                        .label = [&](const Range& cell, std::int64_t i, std::int64_t j) {
                          Range(cell).setFormula("=" + Nth(x.descriptions, i - 1).address() + join +
                                                 Nth(x.descriptions, j - 1).address());
                        },
                        .ofSums = true});
      h += static_cast<std::int32_t>(Pairs(x.levels)) + 2;
    }
    r.Finish();
    at.setColumnWidth(20);
    return true;
  });
}

}  // namespace Dorn_ANOVA
