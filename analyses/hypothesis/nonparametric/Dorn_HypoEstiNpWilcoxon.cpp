// The Wilcoxon rank sum test: the two samples pooled, sorted and ranked in a data table, the
// rank sum T1 of the smaller sample standardised by its mean and standard error under the
// null hypothesis (no continuity or tie correction), and its p value of the chosen type.

#include <algorithm>
#include <vector>

#include "analyses/hypothesis/nonparametric/Dorn_HypoEstiNp.h"
#include "analyses/hypothesis/nonparametric/np_shared.h"
#include "analyses/hypothesis/shared/hypothesis.h"
#include "core/ordinal_table.h"
#include "core/report_plan.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiNpWilcoxon_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// The tables right of the data, from their first column; the options rows from "Test Type"
// are the family's hypothesis rows.
constexpr ReportCell kTitle[] = {
    LabelCell(0, 0, {"威尔科克逊秩和检验", "Wilcoxon Rank Sum Test"}, kBold),
    LabelCell(2, 0, {"选项", "Options"}, kBold),
    GridFrame(3, 0, 5, 2),
};
// The calculations: the samples' rank sums (kRankSums) under their head, and the test over
// them, in one grid with them (its rows left empty beside them). The upper- and lower-tailed p values compare sample 1 with sample 2: T1 is the rank
// sum of the smaller sample, so when that is sample 2 the tails change places.
constexpr auto kCalculationsHead = Rows(
    Row(LabelCell({"中间计算", "Intermediate Calculations"}, kBold)));
constexpr auto kTest = Rows(
    Framed(2,
           EmptyRows(6),
           Row(LabelCell({"样本总容量", "Total Sample Size"}), FormulaCell("Total", "={N1}+{N2}")),
           Row(LabelCell({"t1检验统计量", "t1-Test Statistic"}), FormulaCell("T1", "=If({N1}<={N2},{R1},{R2})")),
           Row(LabelCell({"t1均值", "t1 Mean"}), FormulaCell("Mean", "=If({N1}<={N2},{N1}*({Total}+1)/2,{N2}*({Total}+1)/2)")),
           Row(LabelCell({"t1标准误差", "Standard Error of T1"}), FormulaCell("SE", "=({N1}*{N2}*({Total}+1)/12)^0.5")),
           Row(LabelCell({"Z检验统计量", "Z Test Statistic"}), FormulaCell("Z", "=({T1}-{Mean})/{SE}"))),
    Row(),
    Row(LabelCell({"检验结果", "Result"}, kBold)),
    Framed(2,
           Row(LabelCell({"p值", "p-Value"}), FormulaCell("P", R"(=If(Left({TestType},1)="1",2*NormSDist(-Abs({Z})),If(Left({TestType},1)="2",If({N1}<={N2},NormSDist(-{Z}),NormSDist({Z})),If({N1}<={N2},NormSDist({Z}),NormSDist(-{Z})))))", kBold | kRedFont)),
           Row(LabelCell({"结论", "Conclusion"}, kYellowFill), FormulaCell("", kPValueConclusion, kBold | kRedFont | kYellowFill))));

// The pooled data table and right of a narrow gap the tables; the block is every column down
// to the tables' last row, and the data table's rows below it are a live part of their own.
constexpr ReportBand kBands[] = {{"Data"}, {.name = "Tables", .spaced = true}};
constexpr PlanPart kParts[] = {{.to = "Tables"}, {.band = "Data", .from = "Tables", .frozen = false}};

}  // namespace Dorn_HypoEstiNpWilcoxon_cpp

bool WriteWilcoxonRankSumTest(const Range& Sample1, const Range& Sample2, const NpOptions& o) {
  using namespace Dorn_HypoEstiNpWilcoxon_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<TwoSamples> samples = ReadTwoSamples(r, Sample1, Sample2, kOverlap1, kOverlap2);
    if (!samples) return false;
    const auto& [s1, s2] = *samples;
    const std::int32_t n = samples->PooledCount();
    ReportNames& names = r.Names();
    names.Text("Sample1", SampleRef(s1, r.Sheet()));
    names.Text("Sample2", SampleRef(s2, r.Sheet()));
    std::vector<PlanEntry> entries(PooledTableEntries().begin(), PooledTableEntries().end());
    entries.insert(entries.end(),
                   {BandTable("Tables", kTitle), BandTable("Tables", kHypothesisRows, 3),
                    Below(BandTable("Tables", kCalculationsHead)),
                    Below(BandTable("Tables", kRankSums), 0), Over(BandTable("Tables", kTest))});
    ReportLayout lay(r, {kBands, entries, {}, {}, kParts}, {{"n", n}});
    NameHypothesisRows(r, {"假设均值", "Hypothesized Mean"});
    if (!lay.Begin()) return false;

    lay.Write(PooledTableHooks(s1, s2, n));
    FillHypothesisRows(r, o.Direction, o.HypoDiff, o.ConfLevel);
    // The hypothesised difference takes only 0, as the dialog does.
    Range hypo = names.Cells("HypoValue");
    hypo.validation().remove();
    hypo.validation().add(sh::xlValidateWholeNumber, std::nullopt, sh::xlEqual, "0");
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_HypoEsti
