// The discrete probability tables: binomial, Poisson and hypergeometric. Each writes its
// parameters as input cells, one row per outcome with the probabilities as live formulas over
// those cells, the sheet-level names XAxes and ProbVal over the X and P(X) columns (their
// height follows the input cells, so a later n lengthens them) and the probability histogram.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "analyses/distributions/Dorn_DistProb.h"
#include "core/report_layout.h"
#include "core/report_plan.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DistProb {

namespace Dorn_DistProbTables_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace ch = platform::chart;

// The five probabilities of an outcome row, {~X} its X cell: P(X) and P(<=X) from the host's
// function (`exactly`, `atMost`), P(<X) from those two, and the upper tails P(>X) and P(>=X)
// as tails themselves (`above`, `atLeast`), which keep their digits where 1 - P(<=X) is 0.
constexpr std::array<ReportCell, 6> OutcomeRowOf(std::string_view exactly, std::string_view atMost,
                                                 std::string_view above, std::string_view atLeast) {
  return {
      NameArea(0, 0, 1, 1, "X"),
      FormulaCell(0, 1, "PX", exactly),
      FormulaCell(0, 2, "AtMost", atMost),
      FormulaCell(0, 3, "Below", "={~AtMost}-{~PX}"),
      FormulaCell(0, 4, "", above),
      FormulaCell(0, 5, "", atLeast),
  };
}
// The binomial's upper tail P(X >= k) is the regularised beta I_p(k, n - k + 1), the Poisson's
// the regularised gamma P(k, λ).
constexpr auto kBinomialRow =
    OutcomeRowOf("=BINOMDIST({~X},{N},{P},False)", "=BINOMDIST({~X},{N},{P},True)",
                 "=If({~X}={N},0,BetaDist({P},{~X}+1,{N}-{~X}))", "=If({~X}=0,1,BetaDist({P},{~X},{N}-{~X}+1))");
constexpr auto kPoissonRow =
    OutcomeRowOf("=POISSON({~X},{Lambda},False)", "=POISSON({~X},{Lambda},True)",
                 "=GammaDist({Lambda},{~X}+1,1,True)", "=If({~X}=0,1,GammaDist({Lambda},{~X},1,True))");

constexpr ReportCell kBinomial[] = {
    LabelCell(0, 0, {"二项分布概率", "Binomial Probabilities"}, kBold),
    LabelCell(1, 0, {"数据", "Data"}, kBold),
    LabelCell(2, 0, {"样本规模", "Sample Size"}),
    InputCell(2, 1, "N", kPlain, {sh::xlValidateWholeNumber, sh::xlGreaterEqual, "1"}),
    LabelCell(3, 0, {"成功概率", "Probability of Success"}),
    InputCell(3, 1, "P", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    LabelCell(4, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(5, 0, {"平均值", "Mean"}),
    FormulaCell(5, 1, "Mean", "={N}*{P}"),
    LabelCell(6, 0, {"方差", "Variance"}),
    FormulaCell(6, 1, "Variance", "={N}*{P}*(1-{P})"),
    LabelCell(7, 0, {"标准偏差", "Standard Deviation"}),
    FormulaCell(7, 1, "StDev", "=({N}*{P}*(1-{P}))^0.5"),
    LabelCell(8, 0, {"二项概率表", "Binomial Probabilities Table"}, kBold),
    GridFrame(2, 0, 2, 2),
    GridFrame(5, 0, 3, 2),
};

constexpr ReportCell kPoisson[] = {
    LabelCell(0, 0, {"泊松分布概率", "Poisson Probabilities"}, kBold),
    LabelCell(1, 0, {"数据", "Data"}, kBold),
    LabelCell(2, 0, {"成功的预期数（λ）", "Average/Expected No. of Success (λ)"}),
    InputCell(2, 1, "Lambda", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "0"}),
    LabelCell(3, 0, {"从", "From"}),
    InputCell(3, 1, "From", kPlain, {sh::xlValidateWholeNumber, sh::xlBetween, "0", "={To}"}),
    LabelCell(4, 0, {"到", "To"}),
    InputCell(4, 1, "To", kPlain, {sh::xlValidateWholeNumber, sh::xlGreaterEqual, "={From}"}),
    LabelCell(6, 0, {"泊松分布概率表", "Poission Probabilities Table"}, kBold),
    GridFrame(2, 0, 3, 2),
};

// The header of the six-column tables, the same in both languages.
constexpr ReportCell kHeader[] = {
    LabelCell(0, 0, "X"),      LabelCell(0, 1, "P(X)"),  LabelCell(0, 2, "P(<=X)"),
    LabelCell(0, 3, "P(<X)"),  LabelCell(0, 4, "P(>X)"), LabelCell(0, 5, "P(>=X)"),
};

constexpr ReportCell kHGeometric[] = {
    LabelCell(0, 0, {"超几何分布概率", "Hypergeometric Probabilities"}, kBold),
    LabelCell(1, 0, {"数据", "Data"}, kBold),
    LabelCell(2, 0, {"样本规模", "Sample Size"}),
    InputCell(2, 1, "N", kPlain, {sh::xlValidateWholeNumber, sh::xlBetween, "1", "={Pop}"}),
    LabelCell(3, 0, {"总体中的成功数", "Number of sucesses in population"}),
    InputCell(3, 1, "K", kPlain, {sh::xlValidateWholeNumber, sh::xlBetween, "0", "={Pop}"}),
    LabelCell(4, 0, {"总体规模", "Population Size"}),
    InputCell(4, 1, "Pop", kPlain),
    LabelCell(5, 0, {"超几何概率表", "Hypergeometric Probabilities Table"}, kBold),
    LabelCell(6, 0, "X"),
    LabelCell(6, 1, "P(X)"),
    GridFrame(2, 0, 3, 2),
};

// The guard shows the empty text where the host's function has no value: an x outside
// max(0, n-N+K) ... min(n, K).
constexpr ReportCell kHGeometricRow[] = {
    NameArea(0, 0, 1, 1, "X"),
    FormulaCell(0, 1, "", R"(=If(IsError(HYPGEOMDIST({~X},{N},{K},{Pop})),"",HYPGEOMDIST({~X},{N},{K},{Pop})))"),
};

constexpr SeriesSpec kHistogramSeries[] = {{"=\"P(X)\"", "={ProbVal}", "={XAxes}"}};

// Each table: its parameters and statistics, the header of its outcome rows (row `head`), the
// k outcomes X from the first (XFirst, PFirst its first X and P(X)) with the cells of `row`
// filled down beside them, and the frame over the rows.
constexpr std::array<PlanEntry, 7> TableEntries(std::span<const ReportCell> top, std::span<const ReportCell> header,
                                                std::int32_t head, std::span<const ReportCell> row, std::int32_t cols) {
  return {BandTable("Table", top),
          BandTable("Table", header, head),
          BandArea("Table", "Outcomes", head + 1, 0, "k", 1),
          BandArea("Table", "XFirst", head + 1, 0, 1, 1),
          BandArea("Table", "PFirst", head + 1, 1, 1, 1),
          BandCopies("Table", row, {.count = "k", .filled = true}, head + 1),
          BandFrame("Table", head, 0, {"k", 1}, cols)};
}
constexpr ReportBand kBands[] = {{"Table"}};
constexpr auto kBinomialEntries = TableEntries(kBinomial, kHeader, 9, kBinomialRow, 6);
constexpr auto kPoissonEntries = TableEntries(kPoisson, kHeader, 7, kPoissonRow, 6);
constexpr auto kHGeometricEntries = TableEntries(kHGeometric, {}, 6, kHGeometricRow, 2);

// The outcomes first, first + 1, ... as numbers at `at`.
void WriteOutcomes(const Range& at, std::int32_t first) {
  const std::int32_t count = at.rows().count();
  platform::formula::Array xs(count, 1);
  for (std::int32_t i = 0; i < count; ++i) xs.at(i, 0) = platform::formula::Value(double(first) + i);
  Range(at).setValue(xs);
}

// The probability histogram of P(X) over X at `at`, right of the table and level with its top;
// the sheet's earlier add-in charts go whether it is drawn or not.
void DrawHistogram(Report& r, const TableOptions& o, Bilingual title, const Range& at, bool freeFloating) {
  if (!o.DrawHistogram) {
    r.ClearCharts();
    return;
  }
  const Range& A = r.Anchor();
  const ChartSpec spec{.name = "TavoxStat_Histogram",
                       .type = ch::xlColumnClustered,
                       .series = kHistogramSeries,
                       .title = title,
                       .legend = ch::xlLegendPositionTop};
  ch::Chart& cht = r.Draw(spec, ChartAt(at, 22 * A.height()));
  cht.ChartGroups(1).GapWidth(0);
  if (!freeFloating) r.Sheet().chartObjects().Item("TavoxStat_Histogram").Placement(ch::xlMoveAndSize);
}

// What sets one probability table apart: its plan's entries, the rows of its block beyond
// the outcome rows and its columns (for the fit check), the number of outcomes over its
// parameter cells (the height of the names XAxes and ProbVal), and its histogram's title and
// placement.
struct TableKind {
  std::span<const PlanEntry> entries;
  std::int64_t rowsBeyond, cols;
  // The histogram's names: the outcomes and their probabilities, as many as the table has.
  std::string_view xAxes, probValues;
  Bilingual title;
  bool freeFloating;
};
constexpr TableKind kBinomialTable{.entries = kBinomialEntries,
                                   .rowsBeyond = 10,
                                   .cols = 6,
                                   .xAxes = "=Offset({XFirst},,,{N}+1)",
                                   .probValues = "=Offset({PFirst},,,{N}+1)",
                                   .title = {"二项分布概率", "Binomial Distribution Probability"},
                                   .freeFloating = false};
constexpr TableKind kPoissonTable{.entries = kPoissonEntries,
                                  .rowsBeyond = 8,
                                  .cols = 6,
                                  .xAxes = "=Offset({XFirst},,,{To}-{From}+1)",
                                  .probValues = "=Offset({PFirst},,,{To}-{From}+1)",
                                  .title = {"泊松分布概率", "Poisson Distribution Probability"},
                                  .freeFloating = true};
constexpr TableKind kHGeometricTable{
    .entries = kHGeometricEntries,
    .rowsBeyond = 7,
    .cols = 2,
    .xAxes = "=Offset({XFirst},,,{N}+1)",
    .probValues = "=Offset({PFirst},,,{N}+1)",
    .title = {"超几何分布概率", "Hypergeometric Distribution Probability"},
    .freeFloating = false};

// The table of `kind` with the `outcomes` outcomes first, first + 1, ...: refused when it does
// not fit, its names over the outcome columns, `fill` filling its parameter cells, the
// outcomes written and the histogram drawn beside it.
bool WriteTable(const TableKind& kind, std::int64_t outcomes, std::int32_t first, const TableOptions& o,
                const std::function<void(Report&)>& fill) {
  return RunReport(o.output, [&](Report& r) {
    if (!ReportFits(r, o.output, outcomes + kind.rowsBeyond, kind.cols)) return false;
    ReportLayout lay(r, {kBands, kind.entries}, {{"k", outcomes}});
    r.DefineName("XAxes", kind.xAxes);
    r.DefineName("ProbVal", kind.probValues);
    r.DrawsChartsOn();
    if (!lay.Begin()) return false;
    fill(r);
    lay.Write({{"Outcomes", [&](const Range& at) { WriteOutcomes(at, first); }}});
    r.Finish();
    DrawHistogram(r, o, kind.title, lay.Beside(), kind.freeFloating);
    return true;
  });
}

}  // namespace Dorn_DistProbTables_cpp

bool WriteBinomialTable(std::int32_t SampleSize, double Probability, const TableOptions& o) {
  using namespace Dorn_DistProbTables_cpp;
  return WriteTable(kBinomialTable, std::int64_t{SampleSize} + 1, 0, o, [&](Report& r) {
    r.Fill("N", SampleSize);
    r.Fill("P", Probability);
  });
}

bool WritePoissonTable(double Lambda, std::int32_t FromX, std::int32_t ToX, const TableOptions& o) {
  using namespace Dorn_DistProbTables_cpp;
  return WriteTable(kPoissonTable, std::int64_t{ToX} - FromX + 1, FromX, o, [&](Report& r) {
    r.Fill("Lambda", Lambda);
    r.Fill("From", FromX);
    r.Fill("To", ToX);
  });
}

bool WriteHGeometricTable(std::int32_t SampleSize, std::int32_t Successes, std::int32_t PopulationSize,
                          const TableOptions& o) {
  using namespace Dorn_DistProbTables_cpp;
  return WriteTable(kHGeometricTable, std::int64_t{SampleSize} + 1, 0, o, [&](Report& r) {
    r.Fill("N", SampleSize);
    r.Fill("K", Successes);
    r.Fill("Pop", PopulationSize);
  });
}

}  // namespace Dorn_DistProb
